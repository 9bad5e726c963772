// Member coupons at the checkout: the coupon code (VC243, "会员抵价券") opens
// the coupon navigator, whose search lists the coupons of a member card and
// whose posting page pays with the chosen one, against the test server's
// coupons (card VC24010: VC24C001 worth 50, VC24C002 worth 100, VC24C003
// for outlet 300 only).
#include "view/MemberPayFixture.h"

#include "interfaceservice/InterfaceService.h"
#include "posInterface/IntSocketUtil.h"
#include "runtime/core/Trace.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include "component/CusTextArea.h"
#include "component/FillGroup.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeSearchTextInput.h"
#include "component/YesButton.h"
#include "ruvo/component/PageList.h"
#include "view/checkoutview/IPmsAddPanel.h"
#include "view/checkoutview/member/CahListHeaderRenderer.h"
#include "view/checkoutview/member/CahListRenderer.h"
#include "view/checkoutview/member/ModeCahViewOne.h"
#include "view/checkoutview/member/ModeCahViewTwo.h"

namespace {

using views::ModeCahViewOne;
using views::ModeCahViewTwo;

// Drives the coupon path against the test server and a card reader running inside the test:
// openCoupons() reaches the search page, searchCard() fills its list, choose() goes on to the
// posting page and post() pays. Helpers that return a page give null when a step on the way fails,
// so the tests assert the pointer before they use it.
class MemberCoupon : public MemberPayFixture {
protected:
    void SetUp() override
    {
        MemberPayFixture::SetUp();
        // A fatal assertion in the base SetUp() returns from that function alone, so without this
        // check the setup would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        // The reader listens before its host text is stored. Both server settings get the same
        // address, so a lookup through either one ends at this reader.
        ASSERT_TRUE(reader.listen());
        for (const QString& key : {IntSocketUtil::SYS_MEMBERCARD_SERVER, IntSocketUtil::SYS_CARD_SERVER})
            EncryptedLocalStoreUtil::setItem(key, reader.hostText());
    }
    void TearDown() override
    {
        // The reverse of SetUp(): the base is torn down while the reader still listens, and the
        // reader closes last.
        MemberPayFixture::TearDown();
        reader.close();
    }
    // The bill's checkout with the coupon code chosen: the search page shown.
    ModeCahViewOne* openCoupons(const QString& due)
    {
        // The bill has to be on the server before the checkout is opened for it.
        bill(kBill, due);
        if (!openForCheckout(kBill))
            return nullptr;
        clickTab("现付");
        clickCode("会员抵价券");
        return step<ModeCahViewOne>();
    }
    // Types the card number into the key field and presses Enter.
    void searchCard(ModeCahViewOne* one, const QString& card)
    {
        retype(one->keyRow(), card);
        enter();
    }
    // The texts of the list's rows with a coupon, top to bottom.
    std::vector<QStringList> rows(ModeCahViewOne* one) const
    {
        std::vector<QStringList> out;
        // Renderers without text are skipped, so the size of the result counts coupons and not
        // list cells.
        for (auto& cell : ui->findAll<views::CahListRenderer>(one->list()))
            if (!cell->shownTexts().join("").isEmpty())
                out.push_back(cell->shownTexts());
        return out;
    }
    void tapRow(ModeCahViewOne* one, int index) { clickCell(one->list(), index); }
    // Goes on with the row at `index`: the posting page.
    ModeCahViewTwo* choose(ModeCahViewOne* one, int index)
    {
        // A tap on a row that is already chosen clears the choice, so the row at `index` must not
        // be selected when this is called.
        tapRow(one, index);
        if (!ui->click(one->okButton()))
            return nullptr;
        ui->stepFrames(2);
        return step<ModeCahViewTwo>();
    }
    void typeRemark(widgets::ModeTitleTextArea* area, const QString& text)
    {
        // ASSERT_TRUE needs a void function and leaves just this helper; the calling test runs on
        // and would miss the remark in its later expectations.
        ASSERT_TRUE(area && area->textinput);
        ASSERT_TRUE(ui->click(area->textinput));
        ui->stepFrame();
        ui->type(text);
        ui->stepFrame();
    }
    static views::IPmsAddPanel* panel()
    {
        // Null when no panel is set or when it is of another type, hence the check in the test
        // before the facts are read.
        return dynamic_cast<views::IPmsAddPanel*>(views::OrderViewCheckOutView::pmsAdd());
    }
    fake::InterfaceService reader;

    static bool panelShown()
    {
        // A group that does not exist counts as hidden, so EXPECT_FALSE(panelShown()) also holds
        // before one is created.
        auto* g = views::OrderViewCheckOutView::fillGroup1();
        return g && testsupport::UiDriver::isShown(g);
    }
};

TEST_F(MemberCoupon, TheSearchListsTheCardsCouponsForTheOutletAndTheTappedOneFillsTheInfoPanel)
{
    auto* one = openCoupons("80");
    ASSERT_TRUE(one) << ui->visibleTexts().join(",").toStdString();
    EXPECT_EQ(ui->findAll<views::CahListHeaderRenderer>(one).at(0)->shownTitles(),
              (QStringList{"券名", "券号", "状态", "抵用金额"}));

    // no key: Enter and the find icon say so in their own words, and nothing is searched
    ASSERT_TRUE(ui->click(one->keyRow()->textinput));
    enter();
    EXPECT_EQ(shownBoxes(), QStringList{"提示|请输入要查询的关键字！"});
    answer();
    // the find icon sits at the row's right, before "读卡"
    const QRectF key = rectOf(one->keyRow());
    ui->clickAt(key.right() - 70, key.center().y());
    ui->stepFrames(2);
    EXPECT_EQ(shownBoxes(), QStringList{"提示|请输入会员卡号查询"});
    answer();
    // Both prompts were raised before any request went out.
    EXPECT_TRUE(server->callsTo("getCahFkList").isEmpty());

    searchCard(one, "VC24010");
    ASSERT_EQ(server->callsTo("getCahFkList").size(), 1);
    EXPECT_EQ(server->callsTo("getCahFkList").at(0).arg(0).toString(), "VC24010");
    EXPECT_EQ(server->callsTo("getCahFkList").at(0).arg(1).toString(), "100");
    // The search was sent for outlet 100, so VC24C003, which is bound to outlet 300, must be
    // missing from the card's coupons.
    EXPECT_EQ(rows(one), (std::vector<QStringList>{{"五十元券", "VC24C001", "I", "50.00"},
                                                    {"百元券", "VC24C002", "I", "100.00"}}));
    // Filling the list does not open the panel; that takes a tap on a row.
    EXPECT_FALSE(panelShown());

    tapRow(one, 1);
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->addType(), "CAH");
    EXPECT_EQ(panel()->fact("descript"), "陈静");
    EXPECT_EQ(panel()->fact("cardNo"), "VC24010");
    // the server's moments in the workstation's zone
    const auto local = [](const char* wall) {
        // The wall time is converted to the local zone just as the panel's value is expected to
        // be, so the comparison does not depend on the zone of the machine running the test.
        return fake::PosDatabase::fromWallTime(wall).toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    };
    EXPECT_EQ(panel()->fact("beginDate"), local("2026-12-01 00:00:00"));
    EXPECT_EQ(panel()->fact("endDate"), local("2027-01-31 23:59:59"));
    EXPECT_EQ(panel()->fact("mobile"), "13800024010");
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(ui->findByText("陈静"));
    EXPECT_FALSE(ui->savePng("member_coupon_search").isEmpty());

    // "入账" on the search page posts nothing
    post();
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
    // a tap on the chosen row clears the choice and hides the panel
    tapRow(one, 1);
    EXPECT_FALSE(panelShown());
    // a card without coupons lists nothing and says nothing
    searchCard(one, "VC24999");
    EXPECT_TRUE(rows(one).empty());
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// Follows one coupon of 50 on a bill of 80: the proposed 80.00 is refused, 50 is posted and leaves
// 30.00 due, and a second use of the same coupon fails at the server.
TEST_F(MemberCoupon, ACouponPaysAtMostItsValueAndIsSpent)
{
    auto* one = openCoupons("80");
    ASSERT_TRUE(one);
    searchCard(one, "VC24010");
    auto* two = choose(one, 0);
    ASSERT_TRUE(two);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(two->captionRow()->text(), "会员抵价券");
    EXPECT_EQ(two->couponRow()->text(), "VC24C001");
    // The page proposes the amount due, not the coupon's value, which is why posting it unchanged
    // is refused below.
    EXPECT_EQ(two->amountRow()->text(), "80.00");
    EXPECT_FALSE(ui->savePng("member_coupon_posting").isEmpty());

    // the amount due is above the coupon's 50: refused with its value
    post();
    EXPECT_EQ(shownBoxes(), QStringList{"提示|可抵用的费用为50.00,抵用金额不能大余它"});
    answer();
    // The value check runs in the form, so the refused amount never reaches the server.
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());

    retype(two->amountRow(), "50");
    typeRemark(two->remarkRow(), "生日券");
    post();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(server->callsTo("updateCheckOut").size(), 1);
    const auto call = server->callsTo("updateCheckOut").at(0);
    // "1" marks a part payment, since 50 does not cover the 80 due; the stored row carries the
    // same flag.
    EXPECT_EQ(call.arg(0).toString(), "1");
    EXPECT_EQ(call.arg(4).toString(), "VC243");
    // The amount travels as it was typed; the two decimals of "50.00" appear in the stored
    // payment.
    EXPECT_EQ(call.arg(5).toString(), "50");
    EXPECT_EQ(call.arg(6).toString(), "");
    EXPECT_EQ(call.arg(7).toString(), "VC24C001");
    EXPECT_EQ(call.arg(8).toString(), "VC24010");
    EXPECT_EQ(call.arg(9).toString(), "生日券");
    EXPECT_EQ(call.arg(10).toString(), "");
    // paycode, credit, reason, reason text, card number, remark, partial flag, state
    EXPECT_EQ(payments(), (std::vector<QStringList>{{"VC243", "50.00", "", "VC24C001", "VC24010", "生日券", "1", "I"}}));
    // Posting also marks the coupon "X" and records the bill that used it.
    EXPECT_EQ(db("SELECT sta, used_accnt FROM member_coupon WHERE coupon_no = 'VC24C001'").at(0),
              (QStringList{"X", kBill}));
    EXPECT_EQ(state(), "I");
    EXPECT_EQ(page->rowText("应收："), "30.00");
    // the checkout routes the code again: the search page, emptied
    auto* again = step<ModeCahViewOne>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->keyRow()->text(), "");
    EXPECT_TRUE(rows(again).empty());

    // the spent coupon is listed as spent, and the server refuses it again
    searchCard(again, "VC24010");
    EXPECT_EQ(rows(again).at(0), (QStringList{"五十元券", "VC24C001", "X", "50.00"}));
    auto* spent = choose(again, 0);
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->amountRow()->text(), "30.00");
    // 30 is within the coupon's 50, so the form lets it pass and the refusal that follows has to
    // come from the server.
    retype(spent->amountRow(), "30");
    post();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes().at(0).text.contains("抵价券已使用或已失效")) << boxesText();
    answer();
    // Still the one payment of the first posting, so the refused attempt left nothing behind.
    EXPECT_EQ(payments().size(), 1u);
    EXPECT_EQ(db("SELECT sta FROM member_coupon WHERE coupon_no = 'VC24C001'").at(0).at(0), "X");
}

// The coupon is worth 100 and the bill 80. Both 80.00 and 100 pass, which shows that the form
// compares the amount with the coupon's value and not with the amount due.
TEST_F(MemberCoupon, ACouponWorthMoreThanTheBillSettlesItAndOnlyItsValueBoundsTheAmount)
{
    struct Case {
        const char* typed;
        const char* coi;
        const char* sta;
    };
    // the amount due as proposed closes the bill; a typed 100 is a part payment the coupon covers
    const Case cases[] = {{"", "0", "O"}, {"100", "1", "I"}};
    int n = 0;
    for (const Case& c : cases) {
        // The last digit of kBill is replaced by 5, then 6, so the rounds work on separate bills
        // and payments(accnt) finds a single row in either.
        const QString accnt = kBill.left(kBill.size() - 1) + QString::number(5 + n++);
        bill(accnt, "80");
        // The first round spends VC24C002; it is set back to "I" so that the next round can pay
        // with it again.
        server->db().exec("UPDATE member_coupon SET sta = 'I' WHERE coupon_no = 'VC24C002'");
        ASSERT_TRUE(openForCheckout(accnt));
        clickTab("现付");
        clickCode("会员抵价券");
        auto* one = step<ModeCahViewOne>();
        ASSERT_TRUE(one);
        searchCard(one, "VC24010");
        auto* two = choose(one, 1);
        ASSERT_TRUE(two);
        EXPECT_EQ(two->couponRow()->text(), "VC24C002");
        // An empty `typed` leaves the proposed 80.00 in the field instead of clearing it.
        if (*c.typed)
            retype(two->amountRow(), c.typed);
        post();
        EXPECT_TRUE(boxes().empty()) << boxesText();
        const auto rows = payments(accnt);
        ASSERT_EQ(rows.size(), 1u) << c.typed;
        EXPECT_EQ(rows[0][1], *c.typed ? QString(c.typed) + ".00" : QString("80.00"));
        EXPECT_EQ(rows[0][6], c.coi) << c.typed;
        EXPECT_EQ(state(accnt), c.sta) << c.typed;
    }
}

TEST_F(MemberCoupon, AnAmountThatIsNoUnsignedDecimalIsRefusedAndNothingIsSent)
{
    auto* one = openCoupons("80");
    ASSERT_TRUE(one);
    searchCard(one, "VC24010");
    auto* two = choose(one, 0);
    ASSERT_TRUE(two);
    // The samples are an empty text, a sign, a letter and a second decimal point. "-5" lies below
    // the coupon's 50, so the value check would not stop it; the format check must.
    for (const char* typed : {"", "-5", "12a", "1.2.3"}) {
        retype(two->amountRow(), typed);
        post();
        EXPECT_EQ(shownBoxes(), QStringList{"提示|请输入合法的金额！"}) << typed;
        answer();
    }
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
    EXPECT_TRUE(payments().empty());
}

TEST_F(MemberCoupon, TheCouponFieldGoesBackToTheSearchAsLeftAndASecondCouponIsPosted)
{
    auto* one = openCoupons("80");
    ASSERT_TRUE(one);
    searchCard(one, "VC24010");
    auto* two = choose(one, 0);
    ASSERT_TRUE(two);
    ASSERT_TRUE(ui->click(two->couponRow()));
    ui->stepFrames(2);
    // Comparing pointers proves that the navigator shows the same page again and not a new one,
    // which is why key and rows are still there.
    ASSERT_EQ(step<ModeCahViewOne>(), one);
    EXPECT_EQ(one->keyRow()->text(), "VC24010");
    EXPECT_EQ(rows(one).size(), 2u);
    // The selection is cleared on the way back, so the next tap on a row chooses it and does not
    // undo an earlier choice.
    EXPECT_EQ(one->list()->selectedIndex(), -1);

    auto* second = choose(one, 1);
    // The posting page is reused as well, so its coupon field must be refilled with the second
    // coupon.
    ASSERT_EQ(second, two);
    EXPECT_EQ(two->couponRow()->text(), "VC24C002");
    post();
    // The untouched 80.00 is within the second coupon's 100 and equals the amount due, giving flag
    // "0" and a closed bill.
    EXPECT_EQ(payments(), (std::vector<QStringList>{{"VC243", "80.00", "", "VC24C002", "VC24010", "", "0", "O"}}));
    EXPECT_EQ(state(), "O");
}

TEST_F(MemberCoupon, ACardReadAtTheReaderSearchesItsCoupons)
{
    auto* one = openCoupons("80");
    ASSERT_TRUE(one);
    struct Case {
        const char* name;
        fake::InterfaceService::Card outcome;
        const char* keyShown;
        int searches;
    };
    const Case cases[] = {
        {"a card of the seed", fake::InterfaceService::Card::Read, "VC24010", 1},
        {"no card on the reader", fake::InterfaceService::Card::Empty, "", 0},
        {"a reader error", fake::InterfaceService::Card::Error, "", 0},
    };
    // The capture starts before the first read and spans the three rounds, so the last check
    // covers the successful read too.
    rt::TraceCapture trace;
    // A running total, because the server's call record is not cleared between rounds: 1 after the
    // first and still 1 after the two failed reads.
    int searches = 0;
    for (const Case& c : cases) {
        // Empties the page, so that the key and the two rows of the first round cannot be mistaken
        // for results of a later one.
        one->initPage();
        // The card number is the third comma-separated field, VC24010. The text stays the same in
        // the failing rounds, where the outcome alone decides that it is not used.
        reader.setCardText("1,2,VC24010,9");
        reader.setCard(c.outcome);
        ASSERT_TRUE(ui->clickText("读卡")) << c.name;
        // The read has ended once "208" is no longer registered; settle() then gives the search it
        // started time to finish before anything is counted.
        ASSERT_TRUE(until([&] { return !IntSocketUtil::registered("208"); })) << c.name;
        settle();
        searches += c.searches;
        EXPECT_EQ(one->keyRow()->text(), QString::fromUtf8(c.keyShown)) << c.name;
        ASSERT_EQ(server->callsTo("getCahFkList").size(), searches) << c.name;
        EXPECT_EQ(rows(one).size(), c.searches ? 2u : 0u) << c.name;
    }
    EXPECT_EQ(server->callsTo("getCahFkList").at(0).arg(0).toString(), "VC24010");
    EXPECT_FALSE(trace.contains("VC24010"));
}

} // namespace
