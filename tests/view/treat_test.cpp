// The treat payment form ModeTreatView in a form navigator as the checkout
// screen hosts it: the reason list, the treat form, and the quota of the
// operator's role with the supervisor check, against the test server.
#include "DiscountFixture.h"

#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "component/SQLListPanel.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "event/CheckOutEvent.h"
#include "runtime/display/Graphics.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/ModeTreatView.h"
#include "view/checkoutview/ModeTreatViewOne.h"
#include "view/checkoutview/ModeTreatViewTwo.h"
#include "view/dialogs/FunctionPasswordView.h"

namespace {

using views::ModeTreatView;
using views::ModeTreatViewOne;
using views::ModeTreatViewTwo;

class Treat : public DiscountFixture {
protected:
    void SetUp() override
    {
        DiscountFixture::SetUp();
        // the treat reasons of these tests: the two of the treat seed only
        server->db().exec("DELETE FROM code_base WHERE parent_code = 'pos_dsc_reason' AND id NOT IN (7000, 7001)");
    }
    void TearDown() override
    {
        if (area)
            ruvo::PopUpManager::removePopUp(area.get());
        host.reset();
        area.reset();
        DiscountFixture::TearDown();
    }
    // The navigator shows the treat form of a code for a bill, its fields set
    // in the order of a navigator form, amount last.
    ModeTreatView* prepare(const QString& accnts, const QString& amount, const QString& code = "9700",
                           const QString& category = "ENT", const QString& descript = "款待")
    {
        if (!host) {
            // the checkout screen's white form area
            area = rt::make<ruvo::UIComponent>();
            area->setWidth(420);
            area->setHeight(330);
            area->graphics().beginFill(0xFFFFFF, 1);
            area->graphics().drawRoundRect(0, 0, 420, 330, 0, 0);
            area->graphics().endFill();
            ruvo::PopUpManager::addPopUp(area, nullptr, false, false);
            ruvo::PopUpManager::centerPopUp(area.get());
            host = rt::make<views::CheckOutViewModeView>();
            host->setWidth(420);
            host->setHeight(330);
            area->addChild(host);
        }
        auto* form = dynamic_cast<ModeTreatView*>(host->show(ScreenRegistry::find("ModeTreatView")));
        EXPECT_TRUE(form);
        if (!form)
            return nullptr;
        if (!listening) {
            form->addEventListener("checkOutEvent", [this](rt::Event& e) {
                raised << "checkOutEvent:" + dynamic_cast<model::CheckOutEvent&>(e).billNo;
            });
            listening = true;
        }
        const QString accnt = accnts.section(',', 0, 0);
        auto pm = std::make_shared<model::PosMaster>();
        pm->setAccnt(accnt);
        pm->setHotelGroupId("1");
        pm->setHotelId("11");
        auto ta = std::make_shared<model::CodeTransaction>();
        ta->setCode(code);
        ta->setDescript(descript);
        ta->setCatPosting(category);
        form->setAccnts(accnts);
        form->setAccnt(accnt);
        form->setTableNo("T1");
        form->setPm(pm);
        form->setTa(ta);
        form->setAmount(amount);
        settle();
        return form;
    }
    ModeTreatViewTwo* treatForm(ModeTreatView* f) { return dynamic_cast<ModeTreatViewTwo*>(f->current()); }
    // "入账" of the checkout screen.
    void post()
    {
        host->ok();
        settle();
    }
    void amount(ModeTreatView* f, const QString& text)
    {
        treatForm(f)->amountRow()->textinput->setText(text);
    }
    // Earlier payment lines: (accnt, code, credit, sta, number).
    void pay(const QString& accnt, const QString& code, const QString& credit, const QString& sta = "I",
             const QString& number = "2")
    {
        server->db().exec("INSERT INTO pos_account (hotel_group_id, hotel_id, accnt, paycode, credit, sta, number) "
                          "VALUES (1, 11, ?, ?, ?, ?, ?)",
                          {rt::Value(accnt), rt::Value(code), rt::Value(credit), rt::Value(sta), rt::Value(number)});
    }
    // The postings the server received: coi, table, accounts, code, amount,
    // reason, reason text, card, remark, balance.
    QList<QStringList> postings()
    {
        QList<QStringList> out;
        for (auto a : argsOf("updateCheckOut")) {
            a.removeAt(1);   // the bill header
            out << a;
        }
        return out;
    }
    std::shared_ptr<ruvo::UIComponent> area;
    std::shared_ptr<views::CheckOutViewModeView> host;
    bool listening = false;
};

// Role discounts off: the reasons in list order; "入账" on the list posts
// nothing; a reason opens the form, which posts with it and settles the bill.
TEST_F(Treat, AReasonThenThePosting)
{
    auto* f = prepare("P2612270001", "68.00");
    ASSERT_TRUE(f);
    auto* list = dynamic_cast<ModeTreatViewOne*>(f->current());
    ASSERT_TRUE(list);
    EXPECT_EQ(server->callsTo("getDataBySql").size(), 1);
    EXPECT_EQ(server->callsTo("getDataBySql")[0].arg(0).toString(), ModeTreatViewOne::reasonSql());
    ASSERT_EQ(list->reasonList()->dataProvider()->length(), 2u);
    EXPECT_TRUE(ui->findByText("熟客优惠", list));
    EXPECT_EQ(list->reasonList()->dataProvider()->at(0).get("descript").toString(), "熟客优惠");
    EXPECT_FALSE(ui->savePng("treat_reasons").isEmpty());
    post();
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());

    tapText("老板请客", list);
    auto* form = treatForm(f);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->codeRow()->text(), "款待");
    EXPECT_EQ(form->reasonRow()->text(), "老板请客");
    EXPECT_EQ(form->amountRow()->text(), "68.00");
    form->remarkRow()->textinput->setText("生日宴");
    EXPECT_FALSE(ui->savePng("treat_form").isEmpty());
    amount(f, "68");
    post();
    EXPECT_EQ(postings(), (QList<QStringList>{{"0", "T1", "P2612270001", "9700", "68", "D01", "老板请客", "", "生日宴", ""}}));
    EXPECT_EQ(raised, (QStringList{"checkOutEvent:B2612270001"}));
    EXPECT_EQ(db("SELECT paycode, credit, reason, info1, info2, number, sta FROM pos_account"),
              (std::vector<QStringList>{{"9700", "68.00", "D01", "老板请客", "生日宴", "2", "O"}}));

    // the same form again for another bill: the remark cleared, the amount reset;
    // its reason row leads back to the list, which is not read again
    f = prepare("P2612270002", "12.00");
    tapText("熟客优惠", f->current());
    form = treatForm(f);
    EXPECT_EQ(form->remarkRow()->text(), "");
    EXPECT_EQ(form->amountRow()->text(), "12.00");
    press(form->reasonRow());
    EXPECT_TRUE(dynamic_cast<ModeTreatViewOne*>(f->current()));
    EXPECT_EQ(server->callsTo("getDataBySql").size(), 1);
}

// Amounts that are refused and amounts that pass, with the flag of a part payment.
TEST_F(Treat, TheAmountTest)
{
    struct Case {
        QString typed;
        QString coi;   // "" refused
    };
    const Case cases[] = {{"abc", ""}, {"", ""}, {"1.2.3", ""}, {"12.", "1"}, {"1.5", "1"}, {"68.00", "0"}, {"80", "1"}};
    auto* f = prepare("P2612270001", "68.00");
    tapText("熟客优惠", f->current());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        server->clearRecords();
        amount(f, c.typed);
        post();
        if (c.coi.isEmpty()) {
            EXPECT_EQ(boxes(), onlyBox(ModeTreatViewTwo::kBadAmount, "提示"));
            answer();
            EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
        } else {
            ASSERT_EQ(postings().size(), 1);
            EXPECT_EQ(postings()[0].mid(0, 5), (QStringList{c.coi, "T1", "P2612270001", "9700", c.typed}));
            server->db().exec("DELETE FROM pos_account");
            server->db().exec("UPDATE pos_master SET sta = 'I', billno = NULL WHERE accnt = 'P2612270001'");
        }
    }
}

// Under role discounts the form opens at once with the operator as reason;
// the earlier live payments of the same category on the linked bills count
// against the quota; within it the payment posts, over it (or with no
// limits) the supervisor check opens.
TEST_F(Treat, TheQuota)
{
    pay("P2612270003", "9700", "200.00");
    pay("P2612270004", "9700", "100.00");
    pay("P2612270003", "9710", "50.00");
    pay("P2612270003", "9700", "100.00", "X");   // cancelled
    pay("P2612270004", "9700", "100.00", "I", "1");
    const QString kLinked = "P2612270003,P2612270004";
    struct Case {
        QString quotaEnt, quotaDsc;   // quotaEnt null: no limits loaded
        QString code, category, typed;
        QString outcome;   // "post", "check:<earlier>", or a box text
    };
    const Case cases[] = {
        {"500", "100", "9700", "ENT", "200", "post"},
        {"500", "100", "9700", "ENT", "200.01", "check:300"},
        {"500", "100", "9710", "DSC", "50", "post"},
        {"500", "100", "9710", "DSC", "50.01", "check:50"},
        {"500", "", "9710", "DSC", "0.01", "check:50"},
        {QString(), "", "9700", "ENT", "1", "check:300"},
        {"500", "100", "9000", "RMB", "1", ModeTreatViewTwo::kBadCode},
    };
    const int before = int(db("SELECT id FROM pos_account").size());
    const QString lastId = db("SELECT MAX(id) FROM pos_account")[0][0];
    for (const auto& c : cases) {
        SCOPED_TRACE((c.category + " " + c.typed).toStdString());
        server->clearRecords();
        raised.clear();
        roleLimits(c.quotaEnt.isNull() ? QString() : QStringLiteral("0.50"), "M01", c.quotaEnt, c.quotaDsc);
        auto* f = prepare(kLinked, "150.00", c.code, c.category);
        auto* form = treatForm(f);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->reasonRow()->text(), "ADMIN");
        amount(f, c.typed);
        post();
        ASSERT_EQ(server->callsTo("getDataBySql").size(), 1);
        EXPECT_EQ(server->callsTo("getDataBySql")[0].arg(0).toString(),
                  ModeTreatViewTwo::earlierSql({"P2612270003", "P2612270004"}, c.category));
        if (c.outcome == "post") {
            EXPECT_EQ(postings(), (QList<QStringList>{{"1", "T1", kLinked, c.code, c.typed, "", "ADMIN", "", "", ""}}));
            EXPECT_EQ(raised, (QStringList{"checkOutEvent:"}));
            server->db().exec("DELETE FROM pos_account WHERE id > ?", {rt::Value(lastId)});
        } else if (c.outcome.startsWith("check:")) {
            auto* check = form->supervisorCheck();
            ASSERT_TRUE(check);
            EXPECT_TRUE(shown(check));
            EXPECT_EQ(check->checkFlag, "3");
            EXPECT_EQ(check->posMaster->amount(), c.outcome.mid(6));
            EXPECT_EQ(check->amount5, c.category);
            EXPECT_EQ(check->dsc, c.typed);
            EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
            ruvo::PopUpManager::removePopUp(check);
        } else {
            EXPECT_EQ(boxes(), onlyBox(c.outcome, "提示"));
            answer();
            EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
        }
        settle();
    }
    EXPECT_EQ(int(db("SELECT id FROM pos_account").size()), before);
}

// Over the quota: a shift leader's refusal (a text with a comma) posts
// nothing; a manager's approval posts the amount of the moment "入账" was
// pressed, with his code as the reason text. The reason row does nothing
// under role discounts.
TEST_F(Treat, ASupervisorApprovesATreatOverTheQuota)
{
    roleLimits("0.50", "M01", "100", "100");
    auto* f = prepare("P2612270001", "68.00");
    auto* form = treatForm(f);
    press(form->reasonRow());
    EXPECT_EQ(f->current(), form);
    amount(f, "350");
    post();
    auto* check = form->supervisorCheck();
    ASSERT_TRUE(check);
    EXPECT_FALSE(ui->savePng("treat_supervisor").isEmpty());
    byPassword(*check, "lead", "lead-88");
    EXPECT_EQ(boxes(), onlyBox("授权人款待额度不足,剩余额度:300.00", "提示"));
    answer();
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
    EXPECT_TRUE(raised.isEmpty());
    EXPECT_TRUE(shown(check));

    amount(f, "10");   // edited while the check is open
    byCard(*check, "CARD-7000");
    EXPECT_EQ(postings(), (QList<QStringList>{{"1", "T1", "P2612270001", "9700", "350", "", "BOSS", "", "", ""}}));
    EXPECT_EQ(raised, (QStringList{"checkOutEvent:"}));   // a part payment leaves the bill open
    EXPECT_FALSE(shown(check));
}

} // namespace
