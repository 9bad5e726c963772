// Writing a customer-firm coupon off against a bill, inside the checkout
// screen: the coupon check pop-up's lookup as the coupon system answers it,
// what the cashier reads, and the payment line the server kept from "核销".

#include "PayrestFixture.h"

#include "component/ModeSearchTextInput.h"
#include "component/ModeTitleTextArea.h"
#include "component/TitleTextInput.h"
#include "posserver/PosDatabase.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "support/LocalRights.h"
#include "view/checkoutview/ModeBreloxCouPonCheck.h"

namespace {

using views::ModeBreloxCouPonCheck;

const QString kCouponCode = QStringLiteral("客户券");

class CouponCheckTest : public PayrestFixture {
protected:
    std::shared_ptr<ModeBreloxCouPonCheck> check() const { return shownPopUp<ModeBreloxCouPonCheck>(); }

    ModeBreloxCouPonCheck* open(const QString& accnt, const QString& due)
    {
        addBill(accnt, due);
        page = openForCheckout(accnt);
        if (!page)
            return nullptr;
        chooseCode(page, "现付", kCouponCode);
        return check().get();
    }
    // Types the coupon number and looks it up with the Enter key, or with
    // the find icon.
    void lookUp(ModeBreloxCouPonCheck* c, const QString& number, bool byIcon = false)
    {
        auto* input = c->numberRow()->textinput.get();
        input->setText(number);
        ui->stepFrame();
        if (byIcon) {
            // the icon sits over the row's right end
            const QRectF r = rectOf(c->numberRow());
            ui->clickAt(r.right() - 15, r.center().y());
        } else {
            ASSERT_TRUE(ui->click(input));
            ui->stepFrame();
            ui->key(13, 13);
        }
        ui->stepFrames(2);
        settle();
    }
    static QStringList shown(ModeBreloxCouPonCheck* c)
    {
        QStringList out{c->statusLabel()->text()};
        for (const auto& r : c->infoRows())
            out << r->text();
        return out;
    }
    // A date of the coupon table as the pop-up shows it, on this workstation's clock.
    static QString when(const QString& wallTime)
    {
        return fake::PosDatabase::fromWallTime(wallTime).toLocalTime().toString("yy-MM-dd HH:mm:ss");
    }
    views::OrderViewCheckOutView* page = nullptr;
};

TEST_F(CouponCheckTest, TheLookupShowsTheCouponTheServerFindsForTheNumber)
{
    auto* c = open("P2612272301", "100.00");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->title(), "请输入需要核销的券号");

    // no number: nothing asked
    lookUp(c, "");
    EXPECT_EQ(boxes(), onlyBox(ModeBreloxCouPonCheck::NO_NUMBER, "提示"));
    answer();
    EXPECT_TRUE(server->callsTo("getBreloxCouPonInfo").isEmpty());

    lookUp(c, "BX21001");
    ASSERT_EQ(server->callsTo("getBreloxCouPonInfo").size(), 1);
    EXPECT_EQ(server->callsTo("getBreloxCouPonInfo").back().arg(0).toString(), "BX21001");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    const QStringList first{"未使用", "C123", "生日券", "代金券", "100.00", when("2026-12-01 09:30:00"),
                            when("2027-01-31 23:59:59")};
    EXPECT_EQ(shown(c), first);
    EXPECT_FALSE(ui->visibleTexts(c).join("|").contains("K7Q2")) << "the secret code is never shown";
    EXPECT_FALSE(ui->savePng("coupon_check").isEmpty());

    // a second lookup, by the icon, replaces every row
    lookUp(c, "BX21002", true);
    EXPECT_EQ(server->callsTo("getBreloxCouPonInfo").size(), 2);
    EXPECT_EQ(shown(c), (QStringList{"未使用", "C456", "午市套餐券", "次卡", "35.50", when("2026-11-15 00:00:00"),
                                     when("2027-02-28 14:00:00")}));

    // a number the coupon system does not know: the rows stay, no coupon is held
    lookUp(c, "BX99999");
    EXPECT_EQ(boxes(), onlyBox(ModeBreloxCouPonCheck::NOT_FOUND, "提示"));
    answer();
    EXPECT_EQ(shown(c).at(1), "C456");
    press(c->writeOffButton());
    EXPECT_TRUE(server->callsTo("updateCheckOutForBreloxCouPon").isEmpty()) << "核销 without a coupon found sends nothing";
    EXPECT_TRUE(check());

    press(c->cancelButton());
    EXPECT_FALSE(check());
    EXPECT_TRUE(payments("P2612272301").empty());
}

// The whole value is written off as a part payment, whatever the bill owes.
TEST_F(CouponCheckTest, WritingOffPostsTheCouponsValueWithItsCodeAndSecret)
{
    struct Case {
        const char* accnt;
        const char* due;
        const char* note;
        const char* info1;
    };
    const Case cases[] = {{"P2612272311", "100.00", "生日", "[C123]生日"},
                          {"P2612272312", "350.00", "", "[C123]"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.due);
        // each case writes the same coupon off, unused again
        server->db().exec("UPDATE brelox_coupon SET status = '未使用'");
        auto* c = open(k.accnt, k.due);
        ASSERT_TRUE(c);
        int events = 0;
        c->addEventListener("checkOutEvent", [&](rt::Event&) { ++events; });
        // the checkout's 入账 does not reach the pop-up
        ui->advance(1100);
        ui->click(page->lowerButton());
        ui->stepFrames(2);
        settle();
        EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
        EXPECT_TRUE(server->callsTo("updateCheckOutForBreloxCouPon").isEmpty());

        lookUp(c, "BX21001");
        c->noteRow()->textinput->setText(k.note);
        press(c->writeOffButton());
        EXPECT_TRUE(boxes().empty()) << boxesText();
        const auto calls = server->callsTo("updateCheckOutForBreloxCouPon");
        ASSERT_EQ(calls.size(), 1);
        const auto& call = calls.back();
        EXPECT_EQ(call.arg(0).toString(), "1");
        EXPECT_EQ(call.arg(1).get("accnt").toString(), k.accnt);
        EXPECT_EQ(call.arg(2).toString(), "A09");
        EXPECT_EQ(call.arg(3).toString(), k.accnt);
        const rt::Value record = call.arg(4);
        EXPECT_EQ(text(record.get("payCode")), "9853");
        EXPECT_EQ(text(record.get("credit")), "100.00");
        EXPECT_EQ(text(record.get("sign")), "10000000000000000000");
        EXPECT_EQ(text(record.get("foliono")), "");
        EXPECT_EQ(text(record.get("reason")), "");
        EXPECT_EQ(text(record.get("info1")), k.info1);
        EXPECT_EQ(text(record.get("info2")), "K7Q2-88F1");
        EXPECT_EQ(db("SELECT paycode, credit, info1, flag, sign FROM pos_account WHERE accnt = ?", {rt::Value(k.accnt)}),
                  (std::vector<QStringList>{{"9853", "100.00", k.info1, "1", "10000000000000000000"}}));
        EXPECT_EQ(events, 1);
        EXPECT_FALSE(check()) << "the pop-up closes once the server took the coupon";
        // the checkout shows the payment
        EXPECT_EQ(page->rowText("付款："), "100.00");
        server->clearRecords();
    }
}

TEST_F(CouponCheckTest, ARefusedRightOrAServerFaultLeavesThePopUpOpen)
{
    // WANG may not post at the checkout
    identifyAs("WANG");
    auto* c = open("P2612272321", "100.00");
    ASSERT_TRUE(c);
    lookUp(c, "BX21001");
    press(c->writeOffButton());
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).title, "提示信息:");
    answer();
    EXPECT_TRUE(server->callsTo("updateCheckOutForBreloxCouPon").isEmpty());
    EXPECT_TRUE(check());

    int id = 21900;
    testsupport::grantRight(id, "WANG", "pos!posCashier!checkOut");
    server->scriptFault("updateCheckOutForBreloxCouPon", "Server.Processing", "券已核销");
    press(c->writeOffButton());
    EXPECT_TRUE(dismissFault()) << "the general fault routing tells the cashier";
    EXPECT_TRUE(check());
    EXPECT_EQ(shown(c).at(1), "C123");
    EXPECT_TRUE(payments("P2612272321").empty());
    press(c->writeOffButton());
    EXPECT_EQ(payments("P2612272321").size(), 1u);
    EXPECT_FALSE(check());
}

TEST_F(CouponCheckTest, AHungBillAlsoNeedsTheRightToSettleAHungBill)
{
    identifyAs("WANG");
    int id = 21910;
    testsupport::grantRight(id, "WANG", "pos!posCashier!checkOut");
    addBill("P2612272331", "100.00");
    server->db().exec("UPDATE pos_master SET sta = 'S' WHERE accnt = ?", {rt::Value(QString("P2612272331"))});
    page = openForCheckout("P2612272331");
    ASSERT_TRUE(page);
    chooseCode(page, "现付", kCouponCode);
    auto c = check();
    ASSERT_TRUE(c);
    lookUp(c.get(), "BX21001");
    press(c->writeOffButton());
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).title, "提示信息:");
    answer();
    EXPECT_TRUE(server->callsTo("updateCheckOutForBreloxCouPon").isEmpty());
    testsupport::grantRight(id, "WANG", "pos!posCashier!checkOutS");
    press(c->writeOffButton());
    EXPECT_EQ(payments("P2612272331").size(), 1u);
    EXPECT_FALSE(check());
}

// A coupon that covers what the bill owes settles it, though the form sends
// a part payment's flag; once written off the coupon is used, shows so on
// the next lookup, and a second write-off is refused with no line kept.
TEST_F(CouponCheckTest, AWriteOffSettlesACoveredBillAndUsesTheCoupon)
{
    auto* c = open("P2612272341", "100.00");
    ASSERT_TRUE(c);
    lookUp(c, "BX21001");
    press(c->writeOffButton());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_FALSE(check());
    EXPECT_EQ(state("P2612272341"), "O");
    EXPECT_EQ(db("SELECT billno, flag FROM pos_account WHERE accnt = 'P2612272341'"),
              (std::vector<QStringList>{{"B2612272341", "1"}}));
    EXPECT_EQ(page->lowerLabel(), "撤销") << "the screen shows the settled bill";
    EXPECT_EQ(db("SELECT status FROM brelox_coupon WHERE coupon_no = 'BX21001'"), (std::vector<QStringList>{{"已使用"}}));

    auto* again = open("P2612272342", "100.00");
    ASSERT_TRUE(again);
    lookUp(again, "BX21001");
    EXPECT_EQ(again->statusLabel()->text(), "已使用");
    press(again->writeOffButton());
    ASSERT_FALSE(boxes().empty());
    EXPECT_TRUE(boxesText().find("券[C123]已使用") != std::string::npos) << boxesText();
    EXPECT_TRUE(dismissFault());
    EXPECT_TRUE(payments("P2612272342").empty());
    EXPECT_EQ(state("P2612272342"), "I");
    EXPECT_TRUE(check()) << "the pop-up stays for another coupon";
}

} // namespace
