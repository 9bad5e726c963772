// Paying a bill with a deposit of its reservation, inside the checkout
// screen: the chooser's list of the open deposits as the server answers it,
// the deposit form it fills, and the payment line the server kept from
// "入账".

#include "PayrestFixture.h"

#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "component/PageBar.h"
#include "entity/PosPay.h"
#include "renderer/PosPayHeaderRenderer.h"
#include "renderer/PosPayListRenderer.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/IItemRenderer.h"
#include "ruvo/component/Image.h"
#include "view/checkoutview/ModePosPayView.h"
#include "view/checkoutview/PosPayChooseView.h"
#include "service/PosPluFacade.h"

#include <algorithm>

namespace {

using views::ModePosPayView;
using views::PosPayChooseView;

const QString kRes = QStringLiteral("R2612272101");
const QString kDepositCode = QStringLiteral("预订订金");

class DepositTest : public PayrestFixture {
protected:
    std::shared_ptr<PosPayChooseView> chooser() const { return shownPopUp<PosPayChooseView>(); }

    // The rows the chooser shows on its page, top to bottom (empty places left out).
    static std::vector<QStringList> rows(PosPayChooseView* c)
    {
        std::vector<std::pair<int, QStringList>> found;
        for (const auto& cell : *c->list()->helper().usedItemRenderers) {
            auto* r = dynamic_cast<widgets::PosPayListRenderer*>(cell.get());
            if (!r || !testsupport::UiDriver::isShown(r) || r->texts().join("").isEmpty())
                continue;
            found.emplace_back(int(r->y()), r->texts());
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<QStringList> out;
        for (auto& f : found)
            out.push_back(f.second);
        return out;
    }
    // Chooses the row showing that voucher number and confirms it.
    void confirm(PosPayChooseView* c, const QString& foliono)
    {
        for (const auto& cell : *c->list()->helper().usedItemRenderers) {
            auto* r = dynamic_cast<widgets::PosPayListRenderer*>(cell.get());
            if (r && testsupport::UiDriver::isShown(r) && r->texts().value(3) == foliono) {
                ASSERT_TRUE(ui->click(cell));
                ui->stepFrames(2);
                press(c->okButton());
                return;
            }
        }
        FAIL() << "no deposit " << foliono.toStdString();
    }
    // The deposit queries the server received: (operation, hotel group,
    // hotel, reservation, state).
    std::vector<QStringList> queries() const
    {
        std::vector<QStringList> out;
        for (const auto& c : server->calls())
            if (c.operation == "getResPayList" || c.operation == "getResPayRemoteList") {
                const rt::Value f = c.arg(0);
                out.push_back({c.operation, text(f.get("hotelGroupId")), text(f.get("hotelId")), text(f.get("accnt")),
                               text(f.get("sta"))});
            }
        return out;
    }
};

TEST_F(DepositTest, TheChooserListsTheReservationsOpenDepositsInTheServersOrderAcrossPages)
{
    addBill("P2612272101", "300.00", kRes);
    auto* page = openForCheckout("P2612272101");
    ASSERT_TRUE(page);
    chooseCode(page, "转账", kDepositCode);
    auto c = chooser();
    ASSERT_TRUE(c);
    // the form area as the tab left it (its first code may show a form)
    auto* before = page->modeView()->currentDisplayObject();
    EXPECT_EQ(c->title(), "请选择需要使用的预付金");
    EXPECT_EQ(queries(), (std::vector<QStringList>{{"getResPayRemoteList", "1", "11", kRes, "I"}}));
    EXPECT_EQ(c->header()->texts(), QStringList({"序号", "预付方式", "预付金额", "定金单号", "备注信息"}));
    // the cancelled deposit and the other reservation's are not listed; an
    // absent remark is an empty cell
    EXPECT_EQ(rows(c.get()), (std::vector<QStringList>{{"1", "人民币现金", "300.00", "D2101", "晚宴订金"},
                                                       {"2", "微信支付", "150.00", "D2102", ""},
                                                       {"3", "支付宝", "50.00", "D2103", ""},
                                                       {"4", "国内银行卡", "80.00", "D2104", "加菜"},
                                                       {"5", "人民币现金", "20.00", "D2106", "酒水"}}));
    EXPECT_FALSE(ui->savePng("deposit_chooser").isEmpty());
    press(c->pager()->nextArrow());
    EXPECT_EQ(rows(c.get()), (std::vector<QStringList>{{"6", "支票", "60.00", "D2107", "补交"}}))
        << "the numbers go on counting on the second page";
    EXPECT_FALSE(ui->savePng("deposit_chooser_page2").isEmpty());

    // 确定 without a row chosen stays open
    press(c->okButton());
    EXPECT_EQ(boxes(), onlyBox(PosPayChooseView::NONE_CHOSEN, "提示"));
    answer();
    EXPECT_TRUE(chooser());
    // 取消 closes it and leaves the form area as it was
    press(c->cancelButton());
    EXPECT_FALSE(chooser());
    EXPECT_EQ(page->modeView()->currentDisplayObject(), before);
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());

    // a cloud deployment asks the server itself
    StaticVar::isCloud = true;
    chooseCode(page, "转账", kDepositCode);
    ASSERT_TRUE(chooser());
    EXPECT_EQ(queries().back(), (QStringList{"getResPayList", "1", "11", kRes, "I"}));
    EXPECT_EQ(rows(chooser().get()).size(), 5u);
    press(chooser()->cancelButton());
}

TEST_F(DepositTest, ABillWithoutAReservationListsNothing)
{
    addBill("P2612272102", "80.00");
    auto* page = openForCheckout("P2612272102");
    ASSERT_TRUE(page);
    chooseCode(page, "转账", kDepositCode);
    auto c = chooser();
    ASSERT_TRUE(c);
    EXPECT_TRUE(queries().empty());
    EXPECT_TRUE(rows(c.get()).empty());
    press(c->okButton());
    EXPECT_EQ(boxes(), onlyBox(PosPayChooseView::NONE_CHOSEN, "提示"));
    answer();
    press(c->cancelButton());
}

TEST_F(DepositTest, AFaultOnTheQueryLeavesTheChooserOpenWithoutRows)
{
    addBill("P2612272103", "80.00", kRes);
    auto* page = openForCheckout("P2612272103");
    ASSERT_TRUE(page);
    server->scriptFault("getResPayRemoteList", "Server.Processing", "酒店系统连接失败");
    chooseCode(page, "转账", kDepositCode);
    EXPECT_TRUE(dismissFault()) << "the general fault routing tells the cashier";
    auto c = chooser();
    ASSERT_TRUE(c);
    EXPECT_TRUE(rows(c.get()).empty());
    press(c->okButton());
    EXPECT_EQ(boxes(), onlyBox(PosPayChooseView::NONE_CHOSEN, "提示"));
    answer();
    press(c->cancelButton());
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
}

// A deposit is posted whole, whatever the amount due: the flag says whether
// it covers the bill exactly.
TEST_F(DepositTest, TheChosenDepositIsPostedWholeWithItsVoucherAsReasonText)
{
    struct Case {
        const char* accnt;
        const char* due;
        const char* coi;
        const char* state;   // of the bill afterwards
        bool settled;
    };
    const Case cases[] = {{"P2612272111", "300.00", "0", "O", true},
                          {"P2612272112", "450.00", "1", "I", false},
                          {"P2612272113", "200.00", "1", "I", false}};
    bool pictured = false;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.due);
        // each case posts the same deposit of the reservation, open again
        server->db().exec("UPDATE pos_pay SET sta = 'I' WHERE foliono = 'D2101'");
        addBill(k.accnt, k.due, kRes);
        auto* page = openForCheckout(k.accnt);
        ASSERT_TRUE(page);
        chooseCode(page, "转账", kDepositCode);
        auto c = chooser();
        ASSERT_TRUE(c);
        confirm(c.get(), "D2101");
        EXPECT_FALSE(chooser());
        auto* form = shownForm<ModePosPayView>(page);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->captionRow()->text(), kDepositCode);
        EXPECT_EQ(form->amountRow()->text(), "300.00");
        EXPECT_FALSE(form->amountRow()->editable()) << "a deposit is posted whole";
        EXPECT_EQ(form->remarkRow()->text(), "定金单号:D2101 备注:晚宴订金");
        if (!pictured) {
            EXPECT_FALSE(ui->savePng("deposit_form").isEmpty());
            pictured = true;
        }
        pressPost(page);
        EXPECT_TRUE(boxes().empty()) << boxesText();
        EXPECT_EQ(payments(k.accnt), (std::vector<QStringList>{{"9851", "300.00", "CDJ", kRes + ",D2101,300.00", "",
                                                                "定金单号:D2101 备注:晚宴订金", k.coi}}));
        const auto call = server->callsTo("updateCheckOut").back();
        EXPECT_EQ(call.arg(5).toString(), "300.00");
        EXPECT_EQ(call.arg(1).get("accnt").toString(), k.accnt);
        EXPECT_EQ(state(k.accnt), k.state);
        EXPECT_EQ(page->lowerLabel(), k.settled ? "撤销" : "入账");
        // the form is emptied: a second 入账 on it posts nothing
        EXPECT_EQ(form->amountRow()->text(), "");
        EXPECT_EQ(form->remarkRow()->text(), "");
        const int sent = server->callsTo("updateCheckOut").size();
        form->doOk();
        ui->stepFrames(2);
        EXPECT_EQ(boxes(), onlyBox(ModePosPayView::ILLEGAL_AMOUNT, "提示"));
        answer();
        settle();
        EXPECT_EQ(server->callsTo("updateCheckOut").size(), sent);
    }
}

TEST_F(DepositTest, TheCashierMayAddToTheRemarkAndADepositKeepsItsOwnAmountText)
{
    addBill("P2612272121", "120.00", kRes);
    // a deposit whose amount the server sends as a whole number, without a
    // voucher remark
    auto deposit = std::make_shared<model::PosPay>();
    deposit->setHotelGroupId("1");
    deposit->setHotelId("11");
    deposit->setAccnt(kRes);
    deposit->setDescript("人民币现金");
    deposit->setCredit("120");
    deposit->setFoliono("D2109");
    deposit->setSta("I");
    server->scriptAnswer("getResPayRemoteList", rt::Value::array({rt::Value(deposit)}));
    auto* page = openForCheckout("P2612272121");
    ASSERT_TRUE(page);
    chooseCode(page, "转账", kDepositCode);
    auto c = chooser();
    ASSERT_TRUE(c);
    EXPECT_EQ(rows(c.get()), (std::vector<QStringList>{{"1", "人民币现金", "120", "D2109", ""}}));
    confirm(c.get(), "D2109");
    auto* form = shownForm<ModePosPayView>(page);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->amountRow()->text(), "120.00");
    EXPECT_EQ(form->remarkRow()->text(), "定金单号:D2109 备注:");
    form->remarkRow()->textinput->setText("定金单号:D2109 备注:王总宴请");
    pressPost(page);
    EXPECT_EQ(payments("P2612272121"), (std::vector<QStringList>{{"9851", "120.00", "CDJ", kRes + ",D2109,120", "",
                                                                  "定金单号:D2109 备注:王总宴请", "0"}}));
    EXPECT_EQ(state("P2612272121"), "O");
}

TEST_F(DepositTest, AServerFaultOnThePostingKeepsTheForm)
{
    addBill("P2612272131", "300.00", kRes);
    auto* page = openForCheckout("P2612272131");
    ASSERT_TRUE(page);
    chooseCode(page, "转账", kDepositCode);
    ASSERT_TRUE(chooser());
    confirm(chooser().get(), "D2104");
    auto* form = shownForm<ModePosPayView>(page);
    ASSERT_TRUE(form);
    server->scriptFault("updateCheckOut", "Server.Processing", "账单正在结账");
    pressPost(page);
    EXPECT_TRUE(dismissFault()) << "the general fault routing tells the cashier";
    EXPECT_TRUE(payments("P2612272131").empty());
    EXPECT_EQ(shownForm<ModePosPayView>(page), form);
    EXPECT_EQ(form->amountRow()->text(), "80.00");
    EXPECT_EQ(form->remarkRow()->text(), "定金单号:D2104 备注:加菜");
    // the retry posts it
    pressPost(page);
    EXPECT_EQ(payments("P2612272131"),
              (std::vector<QStringList>{{"9851", "80.00", "CDJ", kRes + ",D2104,80.00", "", "定金单号:D2104 备注:加菜", "1"}}));
}

// A deposit posted on one bill is used: the next bill of the reservation is
// not offered it, and a posting of it again (a second station that still
// shows it) is refused by the server and keeps no line.
TEST_F(DepositTest, APostedDepositIsUsedAndOfferedNoMore)
{
    addBill("P2612272141", "300.00", kRes);
    addBill("P2612272142", "300.00", kRes);
    auto* page = openForCheckout("P2612272141");
    ASSERT_TRUE(page);
    chooseCode(page, "转账", kDepositCode);
    ASSERT_TRUE(chooser());
    confirm(chooser().get(), "D2101");
    pressPost(page);
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(state("P2612272141"), "O");
    EXPECT_EQ(db("SELECT sta FROM pos_pay WHERE foliono = 'D2101'"), (std::vector<QStringList>{{"O"}}));

    page = openForCheckout("P2612272142");
    ASSERT_TRUE(page);
    chooseCode(page, "转账", kDepositCode);
    ASSERT_TRUE(chooser());
    std::vector<QStringList> folionos;
    for (const QStringList& r : rows(chooser().get()))
        folionos.push_back({r.value(3)});
    EXPECT_EQ(folionos, (std::vector<QStringList>{{"D2102"}, {"D2103"}, {"D2104"}, {"D2106"}, {"D2107"}}))
        << "D2101 is used";
    press(chooser()->cancelButton());

    // posted again as a station that still listed it would
    const int sent = server->callsTo("updateCheckOut").size();
    ASSERT_TRUE(page->posMaster());
    service::PosPluFacade::updateCheckOut("0", page->posMaster(), "A09", "P2612272142", "9851", "300.00", "CDJ",
                                          kRes + ",D2101,300.00", "", "", "", [](rt::ResultEvent&) {});
    ui->stepFrames(2);
    EXPECT_TRUE(dismissFault()) << "the refusal is shown";
    EXPECT_EQ(server->callsTo("updateCheckOut").size(), sent + 1);
    EXPECT_TRUE(payments("P2612272142").empty());
    EXPECT_EQ(state("P2612272142"), "I");
}

} // namespace
