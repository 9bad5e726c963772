// The navigators of the multi-step payments in the checkout screen's form
// area, over the real main window logged in against the test POS server.
// Each family's first step is played by a small step registered under the
// first step's class name, which records what the navigator hands it.
#include "view/PaymentFormFixture.h"

#include "entity/PosHotelTransfer.h"
#include "shell/ScreenRegistry.h"
#include "view/checkoutview/member/IModeStep.h"
#include "view/checkoutview/member/ModeArView.h"
#include "view/checkoutview/member/ModeCahView.h"
#include "view/checkoutview/member/ModeFoView.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"
#include "view/checkoutview/member/ModeRcvScanView.h"
#include "view/checkoutview/member/ModeStepBase.h"
#include "view/checkoutview/member/ModeVipView.h"

namespace {

std::vector<QString>& handed()
{
    static std::vector<QString> log;
    return log;
}

// Plays the first step registered under `Name`.
template <const char* Name>
class StepStandIn : public views::ModeStepBase {
public:
    // Each override only records what it was given, and none passes it on to the base class, so no
    // step logic runs behind the log.
    void setAccnt(const QString& v) override { log("accnt=" + v); }
    void setAccnts(const QString& v) override { log("accnts=" + v); }
    void setAmount(const QString& v) override { log("amount=" + v); }
    void setSaleAmount(const QString& v) override { log("saleAmount=" + v); }
    void setTableNo(const QString& v) override { log("tableNo=" + v); }
    void setPm(const std::shared_ptr<model::PosMaster>& v) override { log("pm=" + (v ? v->accnt() : "")); }
    void setTa(const std::shared_ptr<model::CodeTransaction>& v) override { log("ta=" + (v ? v->code() : "")); }
    void setHotelTransferData(const std::shared_ptr<model::PosHotelTransfer>& v) override
    {
        // A missing target is written as "null", to tell it from a target whose code is empty.
        log("hotel=" + (v ? v->transferHotelCode() : QStringLiteral("null")));
    }
    void initPage() override { log("initPage"); }
    void doOk() override { log("doOk"); }
    // The step's name goes in front, as in "ModeVipViewOne:tableNo=A09", so that entries of
    // different steps can be told apart.
    void log(const QString& s) { handed().push_back(QString::fromUtf8(Name) + ":" + s); }
};

constexpr char kVipOne[] = "ModeVipViewOne";
constexpr char kVipTwo[] = "ModeVipViewTwo";
constexpr char kCahOne[] = "ModeCahViewOne";
constexpr char kRcvOne[] = "ModeRcvScanViewOne";
constexpr char kFoOne[] = "ModeFoViewOne";
constexpr char kArOne[] = "ModeArViewOne";

// Shows a real navigator in the form area and reads from the log what it hands to the step.
class PaymentNavigator : public PaymentFormFixture {
protected:
    void SetUp() override
    {
        PaymentFormFixture::SetUp();
        // The log is static and outlives a test, so entries of an earlier test would otherwise be
        // counted here.
        handed().clear();
    }
    void registerSteps()
    {
        // Called by the tests themselves and not from SetUp(), because one test needs the first
        // steps to be unknown.
        ScreenRegistry::add<StepStandIn<kVipOne>>(kVipOne);
        ScreenRegistry::add<StepStandIn<kVipTwo>>(kVipTwo);
        ScreenRegistry::add<StepStandIn<kCahOne>>(kCahOne);
        ScreenRegistry::add<StepStandIn<kRcvOne>>(kRcvOne);
        ScreenRegistry::add<StepStandIn<kFoOne>>(kFoOne);
        ScreenRegistry::add<StepStandIn<kArOne>>(kArOne);
    }
    // The navigator registered under the name, shown in the form area and
    // prepared as the checkout screen prepares a navigator (amount last).
    views::ModeNavigatorBase* open(const QString& name, const QString& amount = QStringLiteral("88.50"),
                                   const QString& extraField = {}, const rt::Value& extra = {})
    {
        // Null when the name leads to no navigator, so the callers assert the result before they
        // use it.
        auto* shown = dynamic_cast<views::ModeNavigatorBase*>(nav->show(ScreenRegistry::find(name)));
        if (!shown)
            return nullptr;
        auto pm = bill("P2612276001", "A09");
        shown->setAccnts("P2612276001,P2612276002");
        shown->setAccnt(pm->accnt());
        shown->setTableNo(pm->tableno());
        shown->setPm(pm);
        shown->setTa(code("2301", "储值卡"));
        // Has to come before the amount: setAmount() is what starts the first step, and a field
        // set later would miss it.
        if (!extraField.isEmpty())
            shown->setOpenerField(extraField, extra);
        shown->setAmount(amount);
        ui->stepFrames(2);
        return shown;
    }
};

// The log is compared as a whole, so a missing, repeated or misplaced call fails. open() sets
// accnts before accnt while the step gets accnt first: the order is the navigator's own, not that
// of its setters.
TEST_F(PaymentNavigator, SettingTheAmountHandsTheFirstStepTheFieldsInTheFamilysOrder)
{
    registerSteps();
    auto hotel = std::make_shared<model::PosHotelTransfer>();
    hotel->setTransferHotelCode("H2");
    struct Case {
        const char* navigator;
        const char* extraField;
        rt::Value extra;
        std::vector<QString> handed;
    };
    const QString accnts = "accnts=P2612276001,P2612276002";
    // Builds the expected log: the accounts and the amount, the middle fields, table, bill and
    // code, the tail, and initPage last, when every field is in. ModeVipView has its saleAmount in
    // the middle; for ModeFoView "hotel=H2" comes between ta and initPage.
    auto steps = [&](const QString& step, std::vector<QString> middle, std::vector<QString> tail) {
        std::vector<QString> out{step + ":accnt=P2612276001", step + ":" + accnts, step + ":amount=88.50"};
        for (auto& m : middle) out.push_back(step + ":" + m);
        for (auto& t : {QStringLiteral("tableNo=A09"), QStringLiteral("pm=P2612276001"), QStringLiteral("ta=2301")})
            out.push_back(step + ":" + t);
        for (auto& t : tail) out.push_back(step + ":" + t);
        out.push_back(step + ":initPage");
        return out;
    };
    const Case cases[] = {
        {"ModeVipView", "saleAmount", rt::Value("12.5"), steps(kVipOne, {"saleAmount=12.5"}, {})},
        {"ModeCahView", "", {}, steps(kCahOne, {}, {})},
        {"ModeRcvScanView", "", {}, steps(kRcvOne, {}, {})},
        {"ModeFoView", "hotelTransferData", rt::Value(hotel), steps(kFoOne, {}, {"hotel=H2"})},
        {"ModeArView", "hotelTransferData", rt::Value(hotel), steps(kArOne, {}, {"hotel=H2"})},
    };
    for (const Case& c : cases) {
        handed().clear();
        auto* n = open(c.navigator, "88.50", c.extraField, c.extra);
        ASSERT_TRUE(n) << c.navigator;
        EXPECT_EQ(handed(), c.handed) << c.navigator;
        // the step shown is the one "入账" reaches
        handed().clear();
        ok();
        // One entry and no more: the button reaches the step once and hands over no fields again.
        ASSERT_EQ(handed().size(), 1u) << c.navigator;
        EXPECT_TRUE(handed()[0].endsWith(":doOk")) << c.navigator;
    }
}

TEST_F(PaymentNavigator, EveryAmountRestartsTheFirstStepAndFieldsSetLaterWaitForTheNext)
{
    registerSteps();
    auto* vip = dynamic_cast<views::ModeVipView*>(open("ModeVipView"));
    ASSERT_TRUE(vip);
    // the same amount again restarts the first step: the setter does not compare
    handed().clear();
    // The log was cleared just before, so the single initPage counted below belongs to this
    // second, equal amount.
    vip->setAmount("88.50");
    EXPECT_EQ(std::count(handed().begin(), handed().end(), QString("ModeVipViewOne:initPage")), 1);
    // a later step shown by the first one receives the next "入账"
    auto* two = vip->showStep(kVipTwo);
    ASSERT_TRUE(two);
    EXPECT_EQ(vip->currentDisplayObject(), two);
    handed().clear();
    ok();
    // The button follows the step on display; the first step hears nothing of it.
    EXPECT_EQ(handed(), std::vector<QString>{"ModeVipViewTwo:doOk"});
    // a field set after the amount stays in the navigator until the next amount
    handed().clear();
    vip->setTableNo("B01");
    EXPECT_TRUE(handed().empty());
    // The second step is on display at this point. The new amount brings the first one back and
    // hands it the waiting B01 along with 10.00.
    vip->setAmount("10.00");
    EXPECT_EQ(vip->currentDisplayObject(), vip->showStep(kVipOne));
    EXPECT_NE(std::find(handed().begin(), handed().end(), QString("ModeVipViewOne:tableNo=B01")), handed().end());
    EXPECT_NE(std::find(handed().begin(), handed().end(), QString("ModeVipViewOne:amount=10.00")), handed().end());
}

TEST_F(PaymentNavigator, AFirstStepNotRegisteredShowsNothingAndPostsNothing)
{
    // only the navigators are known: none of their first steps is registered
    ScreenRegistry::reset();
    // The registry has just been emptied; only the navigators go back in, so that each can be
    // opened while the step it asks for is unknown.
    ScreenRegistry::add<views::ModeVipView>(QStringLiteral("ModeVipView"));
    ScreenRegistry::add<views::ModeCahView>(QStringLiteral("ModeCahView"));
    ScreenRegistry::add<views::ModeRcvScanView>(QStringLiteral("ModeRcvScanView"));
    ScreenRegistry::add<views::ModeFoView>(QStringLiteral("ModeFoView"));
    ScreenRegistry::add<views::ModeArView>(QStringLiteral("ModeArView"));
    for (const char* name : {"ModeVipView", "ModeCahView", "ModeRcvScanView", "ModeFoView", "ModeArView"}) {
        auto* n = open(name);
        ASSERT_TRUE(n) << name;
        // Checks the premise: a first step registered after all would make the checks below say
        // nothing about an unknown one.
        ASSERT_FALSE(ScreenRegistry::has(n->firstStep())) << name;
        EXPECT_EQ(n->currentDisplayObject(), nullptr) << name;
        EXPECT_EQ(n->numChildren(), 0) << name;
        // Pressed with no step shown; the count after the loop covers the presses on all five
        // navigators.
        ok();
    }
    EXPECT_TRUE(server->callsTo("updateCheckOut").empty());
}

TEST_F(PaymentNavigator, TheTransferNavigatorsStartWithAnEmptyTargetAndKeepTheLastOne)
{
    registerSteps();
    auto* fo = dynamic_cast<views::ModeFoView*>(open("ModeFoView"));
    ASSERT_TRUE(fo);
    // The target exists before an opener sets one, with an empty code, so a step handed it gets an
    // object and not null.
    ASSERT_TRUE(fo->hotelTransferData());
    EXPECT_TRUE(fo->hotelTransferData()->transferHotelCode().isEmpty());
    auto hotel = std::make_shared<model::PosHotelTransfer>();
    hotel->setTransferHotelCode("H2");
    fo->setOpenerField("hotelTransferData", rt::Value(hotel));
    // a TF opening later sets no target: the last one is still handed on
    handed().clear();
    // This amount comes without a new target, and the step is handed H2 again; the target lasts
    // until another one replaces it.
    fo->setAmount("20.00");
    EXPECT_NE(std::find(handed().begin(), handed().end(), QString("ModeFoViewOne:hotel=H2")), handed().end());
    auto* ar = dynamic_cast<views::ModeArView*>(open("ModeArView"));
    ASSERT_TRUE(ar);
    // The H2 given to the other navigator does not show up here: each starts with an empty target
    // of its own.
    EXPECT_TRUE(ar->hotelTransferData() && ar->hotelTransferData()->transferHotelCode().isEmpty());
}

} // namespace
