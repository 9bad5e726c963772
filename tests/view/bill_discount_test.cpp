// The whole-bill discount dialogs as the checkout screen opens them: the free
// dialog PriceDecView (modes or a rate) and the dialog under role limits
// PriceDecView2, against the test server's bills.
#include "DiscountFixture.h"

#include "component/ModeTitleTextInput.h"
#include "ruvo/component/ButtonGroup.h"
#include "view/checkoutview/PriceDecView.h"
#include "view/checkoutview/PriceDecView2.h"
#include "view/dialogs/FunctionPasswordView.h"

namespace {

using views::PriceDecDialog;
using views::PriceDecView;
using views::PriceDecView2;

const QString kOne = "P2612270001";                // a bill alone
const QString kLinked = "P2612270003,P2612270004"; // two linked bills

class BillDiscount : public DiscountFixture {
protected:
    std::shared_ptr<PriceDecView> openFree(const QString& accnts, const QString& dec, const QString& mode)
    {
        return open<PriceDecView>("PriceDecView",
                                  {{"accnts", rt::Value(accnts)}, {"accnt", rt::Value(accnts.section(',', 0, 0))},
                                   {"dec", rt::Value(dec)}, {"mode", rt::Value(mode)}},
                                  "initPage", true, {PriceDecDialog::DEC_RESULT});
    }
    std::shared_ptr<PriceDecView2> openLimited(const QString& accnts, const QString& dec)
    {
        return open<PriceDecView2>("PriceDecView2",
                                   {{"accnts", rt::Value(accnts)}, {"accnt", rt::Value(accnts.section(',', 0, 0))},
                                    {"dec", rt::Value(dec)}},
                                   "initPage", true, {PriceDecDialog::DEC_RESULT});
    }
    void clickTab(PriceDecView& d, const QString& label)
    {
        tapText(label, d.tabBar());
    }
    // The labels of the mode buttons on the stage, the selected one marked "*".
    QStringList modes(PriceDecView& d)
    {
        QStringList out;
        auto& cells = *d.modeGrid()->helper().usedItemRenderers;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const QStringList texts = ui->visibleTexts(cells[i].get());
            out << (texts.isEmpty() ? QString() : texts.first()) + (int(i) == d.modeGrid()->selectedIndex() ? "*" : "");
        }
        return out;
    }
    // Types a rate on the keypad over the selected row text, then "OK".
    void rateByKeypad(PriceDecDialog& d, const QString& rate)
    {
        QStringList k;
        for (const QChar c : rate)
            k << QString(c);
        keys(d.keypad(), QStringList{"C"} + k + QStringList{"OK"});
    }
};

// The mode tab: the cached modes in two columns, the bill's mode selected;
// "确定" sends the mode for the bill alone and closes with "decResultEvent".
TEST_F(BillDiscount, AModeForOneBill)
{
    auto d = openFree(kOne, "", "M02");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->title(), "折扣");
    EXPECT_EQ(modes(*d), (QStringList{"会员九折", "协议八五折*", "员工八折", "会员八折", "协议九折"}));
    EXPECT_FALSE(shown(d->rateRow()));
    EXPECT_FALSE(shown(d->keypad()));
    EXPECT_FALSE(ui->savePng("price_dec_view_modes").isEmpty());
    tapText("员工八折", d->modeGrid());
    press(d->okButton());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(argsOf("updatePosMode"), (QList<QStringList>{{kOne, "M03"}}));
    EXPECT_EQ(bill(kOne).at(2), "M03");
    EXPECT_EQ(raised, (QStringList{"decResultEvent"}));
    EXPECT_FALSE(shown(d.get()));
}

// A mode code the list does not hold opens with nothing chosen; OK then does
// nothing, and so does OK after the chosen button is pressed again.
TEST_F(BillDiscount, NoModeChosenSendsNothing)
{
    auto d = openFree(kOne, "", "ZZ");
    EXPECT_EQ(modes(*d), (QStringList{"会员九折", "协议八五折", "员工八折", "会员八折", "协议九折"}));
    press(d->okButton());
    tapText("会员九折", d->modeGrid());
    tapText("会员九折", d->modeGrid());
    press(d->okButton());
    EXPECT_TRUE(server->callsTo("updatePosMode").isEmpty());
    EXPECT_TRUE(raised.isEmpty());
    EXPECT_TRUE(shown(d.get()));
}

// The rate tab shows 1 - dsc; a rate for linked bills asks whether all
// change: "否" changes this bill only, "是" all, each line taking its share.
TEST_F(BillDiscount, ARateForLinkedBills)
{
    auto d = openFree(kLinked, "0.15", "");
    clickTab(*d, "任意折扣");
    EXPECT_EQ(d->rateRow()->text(), "0.85");
    EXPECT_FALSE(shown(d->modeGrid()));
    EXPECT_TRUE(shown(d->keypad()));
    EXPECT_FALSE(ui->savePng("price_dec_view_rate").isEmpty());
    rateByKeypad(*d, "0.9");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], box("是否将修改同步到所有联单？", "提示", {"是", "否"}));
    answer("否");
    settle();
    EXPECT_EQ(argsOf("updatePosDec"), (QList<QStringList>{{"P2612270003", "0.9", "", ""}}));
    EXPECT_EQ(bill("P2612270003"), (QStringList{"0.1", "10.8", "", ""}));
    EXPECT_EQ(bill("P2612270004"), (QStringList{"", "", "", ""}));
    EXPECT_EQ(raised, (QStringList{"decResultEvent"}));

    raised.clear();
    auto again = openFree(kLinked, "0.1", "");
    clickTab(*again, "任意折扣");
    rateByKeypad(*again, "0.75");
    answer("是");
    settle();
    EXPECT_EQ(argsOf("updatePosDec").back(), (QStringList{kLinked, "0.75", "", ""}));
    EXPECT_EQ(bill("P2612270003"), (QStringList{"0.25", "27", "", ""}));
    EXPECT_EQ(bill("P2612270004"), (QStringList{"0.25", "22.5", "", ""}));
    EXPECT_EQ(lines("P2612270003"), (QStringList{"9104:0.25/19", "9105:0.25/8"}));
}

// Rates that are not sent, in both dialogs and on both tabs: an empty rate,
// one below 0, one above 1 and one that is no number.
TEST_F(BillDiscount, RatesThatAreRefused)
{
    struct Case {
        QString rate, text, title;
    };
    const Case cases[] = {
        {"", "折扣比例不能为空", "折扣提醒"},
        {"-0.1", "折扣比例必須在0到1之间", "折扣提醒"},
        {"1.01", "折扣不允许大于1", "警告"},
        {"9x", "折扣不允许大于1", "警告"},
    };
    roleLimits("0.50", "M01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate.toStdString());
        auto free = openFree(kOne, "", "M01");
        clickTab(*free, "任意折扣");
        free->rateRow()->textinput->setText(c.rate);
        press(free->okButton());
        EXPECT_EQ(boxes(), onlyBox(c.text, c.title));
        answer();
        clickTab(*free, "优惠模式");   // the rate left in the hidden row blocks the modes too
        free->rateRow()->textinput->setText(c.rate);
        press(free->okButton());
        EXPECT_EQ(boxes(), onlyBox(c.text, c.title));
        answer();
        ruvo::PopUpManager::removePopUp(free.get());

        auto limited = openLimited(kOne, "");
        limited->rateRow()->textinput->setText(c.rate);
        press(limited->okButton());
        EXPECT_EQ(boxes(), onlyBox(c.text, c.title));
        answer();
        EXPECT_TRUE(shown(limited.get()));
        ruvo::PopUpManager::removePopUp(limited.get());
        settle();
    }
    EXPECT_TRUE(server->callsTo("updatePosDec").isEmpty());
    EXPECT_TRUE(server->callsTo("updatePosMode").isEmpty());
    EXPECT_TRUE(ui->findAll<views::FunctionPasswordView>().empty());
    EXPECT_TRUE(raised.isEmpty());
}

// The rate tab needs the right to discount a whole bill; the mode tab does not.
TEST_F(BillDiscount, TheRateTabNeedsTheRight)
{
    withoutGrant("pos!posCashier!pluAllDsc");
    auto d = openFree(kOne, "", "M01");
    clickTab(*d, "任意折扣");
    rateByKeypad(*d, "0.8");
    EXPECT_EQ(boxes(), onlyBox("您的权限不足！\n权限代码：pos!posCashier!pluAllDsc 权限描述：整单折扣", "提示信息:"));
    answer();
    EXPECT_TRUE(server->callsTo("updatePosDec").isEmpty());
    clickTab(*d, "优惠模式");
    press(d->okButton());
    EXPECT_EQ(argsOf("updatePosMode"), (QList<QStringList>{{kOne, "M01"}}));
}

// Under role limits: a rate at or above the limit is sent directly (below 1
// with the operator and the role's mode); below it, or with no limits, the
// supervisor check opens and nothing is sent.
TEST_F(BillDiscount, TheRoleLimitDecides)
{
    struct Case {
        QString fullDsc;   // null: no limits loaded
        QString rate;
        QStringList sent;  // empty: the supervisor check opens
    };
    const Case cases[] = {
        {"0.80", "0.85", {kOne, "0.85", "ADMIN", "M01"}},
        {"0.80", "0.80", {kOne, "0.80", "ADMIN", "M01"}},
        {"0.80", "1.00", {kOne, "1.00", "", ""}},
        {"", "0.10", {kOne, "0.10", "ADMIN", "M01"}},
        {"0.80", "0.79", {}},
        {QString(), "1.00", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fullDsc.toStdString() + " " + c.rate.toStdString());
        server->clearRecords();
        raised.clear();
        roleLimits(c.fullDsc, "M01");
        auto d = openLimited(kOne, "0.10");
        EXPECT_EQ(d->rateRow()->text(), "0.90");
        rateByKeypad(*d, c.rate);
        if (c.sent.isEmpty()) {
            EXPECT_TRUE(server->callsTo("updatePosDec").isEmpty());
            ASSERT_TRUE(d->supervisorCheck());
            EXPECT_TRUE(shown(d->supervisorCheck()));
            EXPECT_EQ(d->supervisorCheck()->checkFlag, "4");
            EXPECT_EQ(d->supervisorCheck()->dsc, c.rate);
            EXPECT_EQ(d->supervisorCheck()->amount5, kOne);
            EXPECT_TRUE(shown(d.get()));
            EXPECT_TRUE(raised.isEmpty());
            ruvo::PopUpManager::removePopUp(d->supervisorCheck());
        } else {
            EXPECT_EQ(argsOf("updatePosDec"), (QList<QStringList>{c.sent}));
            EXPECT_EQ(raised, (QStringList{"decResultEvent"}));
            EXPECT_FALSE(shown(d.get()));
        }
        ruvo::PopUpManager::removePopUp(d.get());
        settle();
    }
}

// Below the limit for linked bills: a shift leader's check is refused (his
// own limit is 0.80), a manager's applies the rate to both bills; the dialog
// then raises "decResultEvent" without sending the rate itself.
TEST_F(BillDiscount, ASupervisorAppliesARateBelowTheLimit)
{
    roleLimits("0.90", "M01");
    auto d = openLimited(kLinked, "");
    EXPECT_FALSE(ui->savePng("price_dec_view2").isEmpty());
    rateByKeypad(*d, "0.6");
    answer("是");
    settle();
    auto* check = d->supervisorCheck();
    ASSERT_TRUE(check);
    EXPECT_FALSE(ui->savePng("price_dec_view2_supervisor").isEmpty());
    byPassword(*check, "lead", "lead-88");
    EXPECT_EQ(boxes(), onlyBox("授权人折扣权限不足,最低折扣:0.80", "提示"));
    answer();
    EXPECT_TRUE(shown(check));
    EXPECT_TRUE(shown(d.get()));
    EXPECT_EQ(bill("P2612270003"), (QStringList{"", "", "", ""}));

    typeInto(check->codeRow(), "boss");
    typeInto(check->passwordRow(), "Boss#2026");
    ui->key(13, 13);   // Enter in the password input confirms
    settle();
    EXPECT_EQ(server->callsTo("updatePosMasterByPosRole").back().arg(5).toString(), kLinked);
    EXPECT_EQ(bill("P2612270003"), (QStringList{"0.4", "43.2", "M02", "BOSS"}));
    EXPECT_EQ(bill("P2612270004"), (QStringList{"0.4", "36", "M02", "BOSS"}));
    EXPECT_TRUE(server->callsTo("updatePosDec").isEmpty());
    EXPECT_EQ(raised, (QStringList{"decResultEvent"}));
    EXPECT_FALSE(shown(check));
    EXPECT_FALSE(shown(d.get()));
}

// The keyboard's Enter key in the rate row is no OK; "取消" and the keypad's
// CE key close without a change.
TEST_F(BillDiscount, EnterIsNoOkAndCancelChangesNothing)
{
    roleLimits("0.50", "M01");
    auto d = openLimited(kOne, "");
    ASSERT_TRUE(ui->click(d->rateRow()->textinput.get()));
    ui->key(13, 13);
    settle();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_TRUE(shown(d.get()));
    press(d->cancelButton());
    EXPECT_FALSE(shown(d.get()));
    auto f = openFree(kOne, "", "");
    clickTab(*f, "任意折扣");
    keys(f->keypad(), {"CE"});
    EXPECT_FALSE(shown(f.get()));
    EXPECT_TRUE(server->callsTo("updatePosDec").isEmpty());
    EXPECT_TRUE(server->callsTo("updatePosMode").isEmpty());
    EXPECT_TRUE(raised.isEmpty());
}

} // namespace
