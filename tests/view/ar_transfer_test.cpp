// The city-ledger (AR) transfer in the real checkout screen: the account
// search of this hotel and of another hotel of the group, the info panel,
// the validity window, the signer list with its pictures, and the posting
// on the test server.
#include "view/HotelFixture.h"

#include "component/ModeSearchTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "component/YesButton.h"
#include "ruvo/component/List.h"
#include "ruvo/component/PageList.h"
#include "runtime/value/Object.h"
#include "view/checkoutview/hotel/ArListRenderer.h"
#include "view/checkoutview/hotel/HotelTransferRenderer.h"
#include "view/checkoutview/hotel/HotelTransferView.h"
#include "view/checkoutview/hotel/ItemRendererForSignBillList.h"
#include "view/checkoutview/hotel/ModeArViewOne.h"
#include "view/checkoutview/hotel/ModeArViewTwo.h"
#include "view/checkoutview/hotel/SignBillListView.h"

namespace {

using views::ArListRenderer;
using views::ModeArViewOne;
using views::ModeArViewTwo;
using views::SignBillListView;
using Row = QStringList;

// Base address of the signers' picture links, which the pop-up completes as kPms +
// "/filedownload?id=" + the picture id. Nothing may answer at this address, because the first test
// relies on the signature staying without a bitmap after the fetch.
const QString kPms = QStringLiteral("http://127.0.0.1:9/pms");

// Drives the transfer in the order an operator meets it: the account search (ModeArViewOne), the
// signer pop-up when the account has signers, then the posting step (ModeArViewTwo). The helpers
// return raw pointers that are null when the screen is not at that step, so tests assert them
// before use.
class ArTransfer : public HotelFixture {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp ends that function but not this one, so the check
        // below keeps the insert from running on a half-built fixture.
        HotelFixture::SetUp();
        if (HasFatalFailure())
            return;
        // the PMS server of the hotel, where the signers' pictures are kept
        server->db().insertRow("pos_ip", {{"id", rt::Value(25001)}, {"hotel_group_id", rt::Value(1)},
                                          {"hotel_id", rt::Value(11)}, {"code", rt::Value(QString("PMS"))},
                                          {"server_ip", rt::Value(kPms)}});
    }
    ModeArViewOne* openArSearch()
    {
        if (!openCheckout())
            return nullptr;
        chooseCode("挂AR账");
        return step<ModeArViewOne>();
    }
    // The signer pop-up while it is open.
    SignBillListView* signers() const
    {
        // The isPopUp check makes a list that is found but closed count as absent, which is what
        // lets the tests use a null result for "no pop-up". The returned pointer does not keep the
        // view alive.
        auto s = ui->find<SignBillListView>();
        return s && s->isPopUp() ? s.get() : nullptr;
    }
    // Call this with the account's row not yet chosen: a tap on a chosen row clears the choice,
    // and the OK press would then have no account to confirm. Tapping a different row moves the
    // choice to it.
    void confirmAccount(ModeArViewOne* one, const QString& accnt)
    {
        tapRow<ArListRenderer>(one->list(), 0, accnt);
        press(one->okButton());
    }
};

TEST_F(ArTransfer, FindsTheAccountShowsItsSignersAndPostsWithTheBalance)
{
    auto* one = openArSearch();
    ASSERT_TRUE(one) << ui->dump().toStdString();
    // The key is a prefix here: "AR25" brings AR25001 to AR25003, while the whole number in the
    // next test brings a single row.
    searchFor(one->keyRow(), "AR25");
    EXPECT_EQ(argsOf("getArFkList"), (QList<QStringList>{{"AR25"}}));
    EXPECT_EQ(shownRows<ArListRenderer>(one->list()),
              (std::vector<Row>{{"AR25001", "泽维贸易有限公司", "8000.00", "I", "T"},
                                {"AR25002", "旧约旅行社", "150.00", "I", "T"},
                                {"AR25003", "长期协议单位", "0.00", "I", "T"}}));
    tapRow<ArListRenderer>(one->list(), 0, "AR25001");
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(fact("descript"), "泽维贸易有限公司");
    EXPECT_EQ(fact("name2"), "Zarvelle Trading");
    EXPECT_EQ(fact("linkMan"), "陈经理");
    EXPECT_EQ(fact("credit"), "20000.00");
    EXPECT_EQ(fact("isPermanent"), "F");
    EXPECT_EQ(fact("limitType"), "2");
    EXPECT_EQ(fact("remark"), "月结协议");
    EXPECT_FALSE(ui->savePng("hotel_ar_search_chosen").isEmpty());
    // a tap on the chosen row takes the choice and the panel away
    tapRow<ArListRenderer>(one->list(), 0, "AR25001");
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(one->chosen().asObject());

    confirmAccount(one, "AR25001");
    EXPECT_EQ(argsOf("getArGuestList"), (QList<QStringList>{{"AR25001", "GUEST_AR"}}));
    auto* list = signers();
    ASSERT_TRUE(list);
    // The picture server's address is looked up by a call of its own. It has to be answered before
    // a signer is tapped, since the links expected below begin with it.
    ASSERT_TRUE(answered("getPosIpByCode", 1));
    settle();
    EXPECT_EQ(argsOf("getPosIpByCode"), QList<QStringList>{{"PMS"}});
    EXPECT_EQ(shownRows<views::ItemRendererForSignBillList>(list->list()),
              (std::vector<Row>{{"G25001", "陈经理", "T", "T", "F", "F", "F"},
                                {"G25002", "林会计", "F", "T", "T", "T", "T"}}));
    EXPECT_EQ(list->photoSource(), SignBillListView::PLACEHOLDER);
    EXPECT_EQ(list->signSource(), SignBillListView::PLACEHOLDER);
    // an empty photo id keeps the placeholder, the signature comes from the PMS server
    tapRow<views::ItemRendererForSignBillList>(list->list(), 0, "G25001");
    EXPECT_EQ(list->photoSource(), SignBillListView::PLACEHOLDER);
    EXPECT_EQ(list->signSource(), kPms + "/filedownload?id=H25SIGN01");
    // the PMS server does not answer here: the signature stays empty, the photo shows the placeholder
    ui->advance(200);
    ui->stepFrames(2);
    // The photo still has the placeholder as its source and so has a bitmap; the signature's
    // source is the link that gets no answer.
    EXPECT_TRUE(list->photo()->bitmapdata());
    EXPECT_FALSE(list->sign()->bitmapdata());
    tapRow<views::ItemRendererForSignBillList>(list->list(), 0, "G25002");
    EXPECT_EQ(list->photoSource(), kPms + "/filedownload?id=H25PHOTO02");
    EXPECT_EQ(list->signSource(), kPms + "/filedownload?id=H25SIGN02");
    EXPECT_FALSE(ui->savePng("hotel_ar_signers").isEmpty());

    // Confirms without taking the tapped signer G25002, and the posting step opens all the same.
    press(list->button("不选中确定"));
    EXPECT_FALSE(signers());
    auto* two = step<ModeArViewTwo>();
    ASSERT_TRUE(two);
    EXPECT_EQ(two->codeRow()->text(), "挂AR账");
    EXPECT_EQ(two->accountRow()->text(), "泽维贸易有限公司");
    // The amount starts as what is due on the bill, so a test that wants another figure has to
    // retype it.
    EXPECT_EQ(two->amountRow()->text(), kDue);
    EXPECT_FALSE(ui->savePng("hotel_ar_posting").isEmpty());
    retype(two->amountRow(), "128");
    post();
    EXPECT_EQ(boxTexts(), QStringList{}) << boxesText();
    // The amount travels as typed, "128", and is stored as 128.00. The last argument is the
    // account's balance from the search row, 8000.00, which the payment line keeps as well.
    EXPECT_EQ(argsOf("updateCheckOut"),
              (QList<QStringList>{{"0", "{" + kBill + "}", "A09", kBill, "5011", "128", "", "泽维贸易有限公司",
                                   "AR25001", "", "8000.00"}}));
    EXPECT_EQ(payments(),
              (std::vector<Row>{{"5011", "128.00", "", "泽维贸易有限公司", "AR25001", "", "0", "8000.00", ""}}));
    // 128 settles the bill, so its state becomes "O" and the payment's seventh column is "0". The
    // smaller 28.5 in the refusal test leaves the state at "I" and puts "1" in that column.
    EXPECT_EQ(billState(), "O");
}

TEST_F(ArTransfer, CancellingTheSignersKeepsTheRowsWithoutAChoice)
{
    auto* one = openArSearch();
    ASSERT_TRUE(one);
    searchFor(one->keyRow(), "AR25001");
    confirmAccount(one, "AR25001");
    ASSERT_TRUE(signers());
    // Lets the calls started by opening the pop-up end before it is cancelled.
    settle();
    press(signers()->button("取消"));
    EXPECT_FALSE(signers());
    // Comparing with the earlier pointer shows that cancelling returns to the same search step,
    // with its row still listed, and not to a new one.
    EXPECT_EQ(step<ModeArViewOne>(), one);
    EXPECT_EQ(shownRows<ArListRenderer>(one->list()).size(), 1u);
    EXPECT_FALSE(one->chosen().asObject());
    // The list's own selection has to be cleared along with chosen(). If the row stayed selected,
    // the tap in the next confirmAccount would unselect it.
    EXPECT_EQ(one->list()->selectedIndex(), -1);
    // the same account again asks for its signers again
    confirmAccount(one, "AR25001");
    // Two calls for one account show that the signers are fetched again on each confirmation and
    // not kept from the cancelled round.
    EXPECT_EQ(server->callsTo("getArGuestList").size(), 2);
    ASSERT_TRUE(signers());
    settle();
    // No signer is tapped in this round, yet this button also leads on to the posting step.
    press(signers()->button("选中确定"));
    EXPECT_TRUE(step<ModeArViewTwo>());
}

TEST_F(ArTransfer, RefusesWhatCannotBeSearchedChosenOrPosted)
{
    auto* one = openArSearch();
    ASSERT_TRUE(one);
    // An empty key is stopped on the screen, before any search call goes out. Each box is answered
    // before the next step so that boxes() holds one message at a time.
    searchFor(one->keyRow(), "");
    EXPECT_EQ(boxes(), onlyBox("请输入要查询的关键字！", "提示"));
    answer();
    EXPECT_TRUE(server->callsTo("getArFkList").isEmpty());
    press(one->okButton());
    EXPECT_EQ(boxes(), onlyBox("请选择转账记录！", "提示"));
    answer();

    searchFor(one->keyRow(), "AR25");
    // past its last day
    confirmAccount(one, "AR25002");
    EXPECT_EQ(boxes(), onlyBox("该账户不在有效期内！", "提示"));
    answer();
    // The validity window is checked before the signers are asked for, so a refused account causes
    // no signer call.
    EXPECT_TRUE(server->callsTo("getArGuestList").isEmpty());
    // a permanent account long past its dates, without signers: straight to the posting
    confirmAccount(one, "AR25003");
    // The one call shows that the signers were asked for; it is the empty answer that skips the
    // pop-up.
    EXPECT_EQ(server->callsTo("getArGuestList").size(), 1);
    EXPECT_FALSE(signers());
    auto* two = step<ModeArViewTwo>();
    ASSERT_TRUE(two);
    // Empty text, letters, a negative number and a leading space are all refused. " 5" shows that
    // the input is not trimmed into a valid amount.
    for (const QString& typed : {QString(""), QString("x"), QString("-1"), QString(" 5")}) {
        retype(two->amountRow(), typed);
        post();
        EXPECT_EQ(boxes(), onlyBox("请输入合法的金额！", "提示")) << typed.toStdString();
        answer();
    }
    // Checked after the whole loop, so it covers the four refused amounts together.
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
    retype(two->amountRow(), "28.5");
    post();
    EXPECT_EQ(payments(), (std::vector<Row>{{"5011", "28.50", "", "长期协议单位", "AR25003", "", "1", "0.00", ""}}));
    EXPECT_EQ(billState(), "I");
}

TEST_F(ArTransfer, TheValidityWindowTakesWholeDays)
{
    // withinValidity takes the current time as an argument, so the cases use a fixed day and do
    // not depend on the clock of the machine running them.
    const QDate day(2026, 12, 27);
    auto at = [&](const QDate& d, const QTime& t) { return QDateTime(d, t); };
    // Builds an account row with just the fields these cases vary. An empty arr or dep leaves that
    // side of the window open.
    auto row = [](const char* permanent, const QString& arr, const QString& dep) {
        auto o = rt::Object::make();
        o->set("isPermanent", rt::Value(QString::fromUtf8(permanent)));
        o->set("arr", rt::Value(arr));
        o->set("dep", rt::Value(dep));
        return rt::Value(o);
    };
    struct Case {
        const char* what;
        rt::Value row;
        QDateTime now;
        bool valid;
    };
    const QString today = day.toString("yyyy-MM-dd");
    const QString yesterday = day.addDays(-1).toString("yyyy-MM-dd");
    const QString tomorrow = day.addDays(1).toString("yyyy-MM-dd");
    // Both end days count in full: with arr and dep on 2026-12-27, 00:00:00 and 23:59:59 of that
    // day pass, while one second before or after it fails. In the last case 2026/12/01 would lie
    // before the 27th if it were read as a date, so the expected false shows that an unreadable
    // date refuses the account and is not treated as an open side.
    const Case cases[] = {
        {"one day, at its first second", row("F", today, today), at(day, QTime(0, 0, 0)), true},
        {"one day, at its last second", row("F", today, today), at(day, QTime(23, 59, 59)), true},
        {"the day before the window", row("F", today, today), at(day.addDays(-1), QTime(23, 59, 59)), false},
        {"the day after the window", row("F", today, today), at(day.addDays(1), QTime(0, 0, 0)), false},
        {"only a last day, yesterday", row("F", "", yesterday), at(day, QTime(8, 0)), false},
        {"only a first day, tomorrow", row("F", tomorrow, ""), at(day, QTime(8, 0)), false},
        {"only a first day, today", row("F", today, ""), at(day, QTime(8, 0)), true},
        {"no dates", row("F", "", ""), at(day, QTime(8, 0)), true},
        {"a permanent account past its dates", row("T", "2020-01-01", "2020-12-31"), at(day, QTime(8, 0)), true},
        {"a date that is no plain date", row("F", "2026/12/01", ""), at(day, QTime(8, 0)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModeArViewOne::withinValidity(c.row, c.now), c.valid) << c.what;
}

TEST_F(ArTransfer, AnotherHotelsAccountIsPostedThereWithoutSigners)
{
    ASSERT_TRUE(openCheckout());
    chooseCode("转他店AR");
    // get() on the temporary result leaves a plain pointer, null if the hotel list did not open,
    // which the assertion below catches.
    auto* pick = ui->find<views::HotelTransferView>().get();
    ASSERT_TRUE(pick);
    settle();
    tapRow<views::HotelTransferRenderer>(pick->list(), 0, "H25B");
    press(pick->okButton());
    auto* one = step<ModeArViewOne>();
    ASSERT_TRUE(one);
    searchFor(one->keyRow(), "AR");
    // With another hotel chosen the search goes through a different call that carries the hotel
    // code in braces, and this hotel's own search must stay unused.
    EXPECT_TRUE(server->callsTo("getArFkList").isEmpty());
    EXPECT_EQ(argsOf("getArListHotelTransferFk"), (QList<QStringList>{{"{H25B}", "AR"}}));
    EXPECT_EQ(shownRows<ArListRenderer>(one->list()),
              (std::vector<Row>{{"AR25101", "二店协议公司", "300.00", "I", "T"}}));
    confirmAccount(one, "AR25101");
    EXPECT_TRUE(server->callsTo("getArGuestList").isEmpty());
    EXPECT_FALSE(signers());
    auto* two = step<ModeArViewTwo>();
    ASSERT_TRUE(two);
    EXPECT_EQ(two->codeRow()->text(), "转他店AR");
    retype(two->amountRow(), "100.00");
    post();
    // The target hotel leads the arguments and ends up in the payment line's last column. The
    // account's balance of 300.00 is not passed on: the last two arguments are empty and the line
    // stores 0.00.
    EXPECT_EQ(argsOf("updateCheckOutHotelTransfer"),
              (QList<QStringList>{{"{H25B}", "1", "{" + kBill + "}", "A09", kBill, "H2502", "100.00", "",
                                   "二店协议公司", "AR25101", "", ""}}));
    EXPECT_EQ(payments(), (std::vector<Row>{{"H2502", "100.00", "", "二店协议公司", "AR25101", "", "1", "0.00", "H25B"}}));
}

TEST_F(ArTransfer, TheSignerListIsOneInstance)
{
    // Asking for the shared instance repeatedly gives the same object and raises no message.
    auto first = SignBillListView::getInstance();
    EXPECT_EQ(SignBillListView::getInstance(), first);
    EXPECT_TRUE(boxes().empty());
    // Making a second one directly is not prevented but reported by a box. The variable keeps that
    // object alive while the frames run and the box appears.
    auto second = rt::make<SignBillListView>();
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("必须为单例", "提醒"));
}

} // namespace
