// The combined query of the bill list: the choices of its pop-up narrow the
// current tab once, as the server answers the narrowed list.
#include "view/BillListFixture.h"

#include "component/CusDropDownList2.h"
#include "component/CusDropDownList3.h"
#include "component/DropDownListPanel2.h"
#include "component/NoButton.h"
#include "entity/CodeTransaction.h"
#include "ruvo/component/IItemRenderer.h"
#include "view/PopUpParts.h"
#include "view/tableselectview/pages/GroupQueryBillView.h"

namespace {

class BillGroupQuery : public BillListFixture {
protected:
    void SetUp() override
    {
        BillListFixture::SetUp();
        cachePaymentCodes();
    }
    // The payment codes as a login brings them into the local cache; with
    // `only`, the other codes are taken out of it again.
    void cachePaymentCodes(const QStringList& only = {})
    {
        const auto r = server->db().query("SELECT * FROM code_transaction ORDER BY id");
        for (std::size_t i = 0; i < r.rows.size(); ++i) {
            model::CodeTransaction c;
            for (int k = 0; k < r.columns.size(); ++k)
                if (!r.rows[i][std::size_t(k)].isNullOrUndefined())
                    c.set(fake::PosDatabase::fieldOf(r.columns[k]), rt::Value(r.rows[i][std::size_t(k)].toString()));
            if (only.isEmpty())
                EntityManager::getInstance().save(c);
            else if (!only.contains(c.code()))
                EntityManager::getInstance().remove(c);
            else
                EntityManager::getInstance().saveOrReplace(c);
        }
    }

    void toggle(ruvo::ButtonGroup* g, const QString& label)
    {
        auto* cell = cellWith(label, g);
        ASSERT_TRUE(cell) << label.toStdString();
        press(cell);
        ui->stepFrames(1);
    }
    QString lastList() { return server->callsTo("getMasterList").last().arg(0).toString(); }
};

} // namespace

// Outlets and shifts are toggles, users and payment codes come from their
// pickers; "确定" reloads the current tab with each chosen row as a
// condition, and the pop-up opens next time with nothing chosen.
TEST_F(BillGroupQuery, TheChoicesNarrowTheCurrentTabOnce)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    auto* query = openQuery();
    ASSERT_TRUE(query);
    settle();
    ui->stepFrames(2);
    EXPECT_TRUE(ui->findByText("请选择查询条件"));
    EXPECT_TRUE(ui->findByText("中餐厅", query->outlets()));
    EXPECT_TRUE(ui->findByText("晚班", query->shifts()));
    EXPECT_FALSE(ui->savePng("bill_group_query").isEmpty());

    toggle(query->outlets(), "大堂吧");
    server->clearRecords();
    press(query->okButton());
    settle();
    ASSERT_EQ(server->callsTo("getMasterList").size(), 1);
    EXPECT_TRUE(lastList().contains("info2,create_user from pos_account where hotel_group_id = 1"));
    EXPECT_TRUE(lastList().endsWith(
        "INSTR(b.pccodes,a.pccode)>0  and INSTR(CONCAT(',','200,',','),CONCAT(',',a.pccode,',')) > 0 "))
        << lastList().toStdString();
    EXPECT_EQ(accounts(), (QStringList{"P2612273403", "合计："}));
    EXPECT_EQ(rowTexts("合计：")[3], "36.00");
    EXPECT_FALSE(query->parent());
    EXPECT_EQ(query->pccode, "");

    // the user WANG settled two bills; with 中班 of outlet 100 only one is left
    ASSERT_EQ(openQuery(), query);
    EXPECT_TRUE(query->outlets()->selectedIndices()->empty());
    pick(query->userField(), {"王小二"});
    EXPECT_EQ(query->userField()->text(), "王小二");
    toggle(query->shifts(), "中班");
    EXPECT_FALSE(ui->savePng("bill_group_query_chosen").isEmpty());
    server->clearRecords();
    press(query->okButton());
    settle();
    EXPECT_TRUE(lastList().contains(" and INSTR(CONCAT(',','2,',','),CONCAT(',',a.shift,',')) > 0 "));
    EXPECT_TRUE(lastList().contains(" and exists (select 1 from pos_account p where p.hotel_group_id = "
                                    "a.hotel_group_id and p.hotel_id = a.hotel_id and p.accnt = a.accnt and p.number "
                                    "= 2 and p.sta = 'O' and INSTR(CONCAT(',','WANG,',','),CONCAT(',',p.create_user,"
                                    "',')) > 0) "))
        << lastList().right(260).toStdString();
    EXPECT_EQ(accounts(), (QStringList{"P2612273402", "P2612273403", "合计："}));
    EXPECT_EQ(query->userField()->text(), "");
    EXPECT_EQ(query->users(), "");

    // a tab press lists the tab without the conditions; nothing chosen lists it whole
    tab("已结");
    EXPECT_EQ(accounts().size(), 6);
    openQuery();
    server->clearRecords();
    press(query->okButton());
    settle();
    EXPECT_FALSE(lastList().contains("INSTR(CONCAT"));
    EXPECT_EQ(accounts().size(), 6);

    // "取消" loads nothing
    openQuery();
    toggle(query->outlets(), "中餐厅");
    server->clearRecords();
    press(query->cancelButton());
    settle();
    EXPECT_TRUE(server->callsTo("getMasterList").isEmpty());
    EXPECT_FALSE(query->parent());
}

// A bill passes a payment or user condition when any one of its settled
// payment lines has a chosen code or user, whatever the order of picking:
// the bill paid 20.00 微信支付 by WANG and 16.00 人民币 by ADMIN passes 人民币,
// both codes picked either way round, and ADMIN. A bill without settled
// payment lines never passes. In 所有 the conditions hold over every state.
TEST_F(BillGroupQuery, ABillPassesWhenAnyOfItsSettledLinesMatches)
{
    // the codes the day's bills were paid with, offered at this workstation,
    // alone in the picker (a second code is named 人民币 too)
    server->db().exec("UPDATE code_transaction SET arrange_code = '98', app_scope = 'P', is_halt = 'F' "
                      "WHERE code IN ('9000', '9200')");
    cachePaymentCodes({"9000", "9110", "9200"});
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    tab("所有");
    struct Case {
        QStringList pays, users; // payment codes, user names
        QStringList accounts;
        const char* credit;
    };
    const QStringList cash{"P2612273401", "P2612273403", "P2612273405", "合计："};
    // 9000 人民币, 9110 国内银行卡, 9200 微信支付
    const Case cases[] = {
        {{"9110"}, {}, {"P2612273402", "合计："}, "88.25"},
        {{"9000"}, {}, cash, "194.50"},
        {{"9200", "9000"}, {}, cash, "194.50"},
        {{"9000", "9200"}, {}, cash, "194.50"},
        {{"9200"}, {}, {"P2612273403", "合计："}, "36.00"},
        {{}, {"管理员"}, cash, "194.50"},
        {{"9200"}, {"管理员"}, {"P2612273403", "合计："}, "36.00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE((k.pays + k.users).join(",").toStdString());
        auto* query = openQuery();
        ASSERT_TRUE(query);
        settle();
        if (!k.pays.isEmpty())
            pickCodes(query->payField(), k.pays);
        if (!k.users.isEmpty())
            pick(query->userField(), k.users);
        press(query->okButton());
        settle();
        EXPECT_FALSE(lastList().contains("c.paycode")) << lastList().right(200).toStdString();
        // bills without settled payment lines (the open ones, the voided one) never pass
        EXPECT_EQ(accounts(), k.accounts);
        EXPECT_EQ(rowTexts("合计：").value(4), k.credit);
    }
}
