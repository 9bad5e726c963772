// The quick-cashier screen's revoke (消单 or 退出) with its right, its
// question and both ways on from a revoked bill, the right a hung bill ("S")
// needs before its lines go to the kitchen, the remark of a secondary card's
// settlement, and the card panel's own reads while it is open.
#include "view/QuickCashierFixture.h"

#include "component/TitleTextInput.h"
#include "support/WaitFor.h"
#include "ruvo/component/List.h"
#include "view/orderview/OrderViewTableHeader.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/tableselectview/pages/TableSelectViewBillView.h"

namespace {

class QuickRevoke : public QuickScreenFixture {
protected:
    void SetUp() override
    {
        QuickScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        service.setCardPushOnly(true);
    }
    void revoke() { press(screen->revokeButton()); }
    // Revokes the open bill through both questions, up to the second one.
    void revokeUpToTheChoice()
    {
        revoke();
        ASSERT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_EQ(boxes().at(0).text, "是否确认消单?");
        EXPECT_EQ(boxes().at(0).title, "提示");
        EXPECT_EQ(boxes().at(0).buttons, (QStringList{"是", "否"}));
        ASSERT_TRUE(answer("是"));
        settle();
        ASSERT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_EQ(boxes().at(0).text, "消单成功,选择确定继续收银,选择取消结束收银?");
        EXPECT_EQ(boxes().at(0).title, "提示");
    }
    void tapStrip()
    {
        ASSERT_TRUE(ui->click(screen->header()));
        ui->stepFrames(2);
        ui->advance(600);
        settle();
    }
    // The conversation of whoever took the reader last is the one open.
    void readerReady()
    {
        testsupport::waitFor([] { return false; }, 60);
        settle();
        ASSERT_TRUE(until([&] {
            return IntSocketUtilForAutoVipReadUtil::connected("208") && service.openConnectionsFor("208") == 1;
        }, 3000));
    }
    // The home screen's rail position (the highlight).
    int railIndex() const
    {
        auto* home = ui->find<views::TableSelectView>().get();
        return home && home->operationList ? home->operationList->selectedIndex() : -2;
    }
};

const QString kRevokeRefused = QStringLiteral("您的权限不足！\n权限代码：pos!posCashier!revoke 权限描述：消单");

} // namespace

// Without the right nothing is asked; "否" sends nothing; "是" voids the bill
// on the server, and 确定 opens the next bill.
TEST_F(QuickRevoke, TheRevokeNeedsItsRightAndGoesOnWithANewBill)
{
    for (const QString mode : {"T", "F"}) {
        auto* s = openScreen(mode);
        ASSERT_TRUE(s) << mode.toStdString();
        tapDish("0101");
        const QString bill = s->accnt;
        server->clearRecords();

        withdraw("ADMIN", "pos!posCashier!revoke");
        revoke();
        EXPECT_EQ(boxes(), onlyBox(kRevokeRefused, "提示信息:")) << mode.toStdString();
        ui->answerAll("确定");
        grant("ADMIN", "pos!posCashier!revoke");
        revoke();
        ASSERT_TRUE(answer("否"));
        settle();
        EXPECT_EQ(calls("updateMasterRevoke"), 0);
        EXPECT_EQ(calls("deletePosOrder"), 0);

        revokeUpToTheChoice();
        ASSERT_EQ(calls("updateMasterRevoke"), 1);
        const auto call = server->callsTo("updateMasterRevoke").at(0);
        EXPECT_EQ(call.arg(1).toString(), bill);
        EXPECT_EQ(call.arg(5).toString(), "KC-消单");
        EXPECT_EQ(calls("deletePosOrder"), 1);
        EXPECT_EQ(billCell(bill, "sta"), "X");
        if (mode == "T")
            shot("quick_screen_revoke_choice");
        ASSERT_TRUE(answer("确定"));
        settle();
        EXPECT_NE(s->accnt, bill);
        EXPECT_EQ(calls("savePosMaster"), 1);
        EXPECT_EQ(LoginView::viewNavigator()->currentView(), s);
        frame->homeClick();
        settle();
    }
}

// A revoke the server does not confirm tells so and keeps the bill.
TEST_F(QuickRevoke, ARevokeNotConfirmedTellsSo)
{
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    const QString bill = s->accnt;
    server->scriptAnswer("updateMasterRevoke", rt::Value(QStringLiteral("0")));
    revoke();
    ASSERT_TRUE(answer("是"));
    settle();
    EXPECT_EQ(boxes(), onlyBox("消单失败!", "提示"));
    EXPECT_EQ(s->accnt, bill);
}

// 取消 after a revoke ends the quick cashier: the home screen on the rail's
// first entry with the table map (the bill list outside hotel mode) as it
// was, loaded again by nothing; only the revoked bill is read once more.
TEST_F(QuickRevoke, CancelShowsHomeWithoutAReload)
{
    for (const QString hotel : {"T", "F"}) {
        LoadConfig::isHotel = hotel;
        if (hotel == "F") {
            // the bill list as the operator saw it last
            tapRail("账单");
            ui->advance(350);
            settle();
        }
        auto* s = openScreen("T");
        ASSERT_TRUE(s) << hotel.toStdString();
        revokeUpToTheChoice();
        const QString bill = s->accnt;
        server->clearRecords();
        ASSERT_TRUE(answer("取消"));
        settle();
        EXPECT_TRUE(boxes().empty()) << boxesText();
        EXPECT_TRUE(testsupport::UiDriver::isShown(ui->find<views::TableSelectView>().get()));
        EXPECT_EQ(railIndex(), 0);
        auto* shown = views::TableSelectView::viewNavigator()->currentView();
        if (hotel == "T")
            EXPECT_NE(dynamic_cast<views::TableSelectViewTableView*>(shown), nullptr) << hotel.toStdString();
        else
            EXPECT_NE(dynamic_cast<views::TableSelectViewBillView*>(shown), nullptr) << hotel.toStdString();
        QStringList sent;
        for (const auto& c : server->calls())
            sent << c.operation;
        EXPECT_EQ(sent.join(", "), "getPosMasterDtoByAccnt") << hotel.toStdString();
        EXPECT_EQ(server->callsTo("getPosMasterDtoByAccnt").at(0).arg(0).toString(), bill);
        if (hotel == "T")
            shot("quick_revoke_cancel_home");
    }
}

// A hung bill ("S") sends its lines to the kitchen only for a holder of the
// right to change it; a dish it takes with the order right alone.
TEST_F(QuickRevoke, AHungBillNeedsTheRightToChangeIt)
{
    openBills({{"K2612270091", "100", "S"}});
    EncryptedLocalStoreUtil::setItem("AUTO_READ_CARD_MODE", "T");
    tapRail("快捷收银");
    ui->advance(350);
    settle();
    auto* l = list();
    ASSERT_TRUE(l);
    pickOutlet(l, 0);
    clickTile(l, "K2612270091");
    pressBar(l, "结账");
    screen = l->screen();
    ASSERT_TRUE(screen);
    fillMenu();
    settle();
    ASSERT_EQ(screen->accnt, "K2612270091");
    ASSERT_TRUE(screen->posMaster());
    EXPECT_EQ(screen->posMaster()->sta(), "S");

    withdraw("ADMIN", "pos!posCashier!SstaChange");
    tapDish("0101");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(calls("savePosOrderNew"), 1);
    tapType("人民币现金");
    EXPECT_EQ(boxes(), onlyBox("您的权限不足！\n权限代码：pos!posCashier!SstaChange 权限描述：S单操作", "提示信息:"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateOrderToDetail"), 0);
    EXPECT_EQ(calls("updateGetPosMasterDtoForCo"), 0);

    grant("ADMIN", "pos!posCashier!SstaChange");
    tapType("人民币现金");
    if (selectedType().isEmpty())
        tapType("人民币现金");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(calls("updateOrderToDetail"), 1);
    EXPECT_EQ(screen->checkOutAmount(), "38.00");
}

// A secondary card settles with a remark ending in "#副卡"; the polled
// screen's reason text carries no temporary card.
TEST_F(QuickRevoke, ASecondaryCardsSettlementSaysSo)
{
    struct Case {
        QString mode, card, reason, remark;
    };
    for (const Case& c : {Case{"T", "VC2303", "[VC2303]王五", "G1/金卡#GOLD/金卡计划#副卡"},
                          Case{"F", "VC2301", "[VC2301]张三", "G1/金卡#GOLD/金卡计划#主卡"}}) {
        auto* s = openScreen(c.mode);
        ASSERT_TRUE(s) << c.mode.toStdString();
        if (c.mode == "T") {
            ASSERT_TRUE(layCard(c.card));
        } else {
            service.answer("208", "208|SUCCESS|读卡成功|" + c.card);
            ui->advance(2000);
            ASSERT_TRUE(until([&] { return !s->cardNoNow.isEmpty() && s->isSaveMasterMode(); })) << boxesText();
            settle();
        }
        ASSERT_EQ(s->cardNoNow, c.card) << boxesText();
        tapDish("0101");
        tapType("快餐储值卡");
        server->clearRecords();
        ok();
        ASSERT_EQ(calls("updateCheckOut"), 1) << boxesText();
        const auto post = server->callsTo("updateCheckOut").at(0);
        EXPECT_EQ(post.arg(7).toString(), c.reason);
        EXPECT_EQ(post.arg(9).toString(), c.remark);
        settle();
        frame->homeClick();
        settle();
    }
}

// While the card panel is open the pushed reads reach it, and its own 读卡
// reads through the interface service; once it slid out the screen takes
// the pushed reads again.
TEST_F(QuickRevoke, ThePanelReadsWhileOpen)
{
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    auto* pushed = dynamic_cast<views::FastFoodViewAuto*>(s);
    ASSERT_TRUE(pushed);
    tapStrip();
    ASSERT_TRUE(s->cardPanelOpen());
    auto* p = s->cardPanel();
    const auto question = box("是否替换为新卡结账?", "提示", {"确定", "取消"});
    // a card laid on the reader goes to the open panel, which asks
    const int pushedBefore = pushed->pushedReads;
    readerReady();
    ASSERT_TRUE(service.pushCard("208|SUCCESS|读卡成功|VC2301"));
    ASSERT_TRUE(until([&] { return p->cardNoNow == "VC2301"; }))
        << boxesText() << " pushed " << pushed->pushedReads - pushedBefore << " "
        << service.bodies().join(" / ").toStdString() << " lookups " << calls("getCardFkWithPccodeList");
    settle();
    EXPECT_EQ(pushed->pushedReads, pushedBefore);
    EXPECT_EQ(p->keyword(), "VC2301");
    EXPECT_EQ(boxes(), std::vector<testsupport::Box>{question}) << boxesText();
    ASSERT_TRUE(answer("取消"));
    settle();
    EXPECT_EQ(s->cardNoNow, "");
    // 读卡 in the panel: one read of the interface-service client
    service.answer("208", "208|SUCCESS|读卡成功|VC2303");
    const int before = service.readsReceived();
    press(p->readButton());
    ASSERT_TRUE(until([&] { return p->cardNoNow == "VC2303"; })) << boxesText();
    settle();
    EXPECT_EQ(service.readsReceived(), before + 1);
    EXPECT_EQ(p->keyword(), "VC2303");
    EXPECT_EQ(boxes(), std::vector<testsupport::Box>{question}) << boxesText();
    ASSERT_TRUE(answer("确定"));
    ui->advance(600);
    settle();
    EXPECT_FALSE(s->cardPanelOpen());
    EXPECT_EQ(s->cardNoNow, "VC2303");
    EXPECT_EQ(billCell(s->accnt, "cardno"), "VC2303");
    // slid out: the screen holds the reader again, one reader conversation open
    readerReady();
    EXPECT_LE(service.openConnections(), 2);
    EXPECT_TRUE(service.pushCard("208|SUCCESS|读卡成功|VC2306"));
    ASSERT_TRUE(until([&] { return pushed->pushedReads > pushedBefore; }, 3000));
}
