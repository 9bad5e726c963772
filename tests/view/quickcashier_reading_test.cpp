// Card reading on the quick-cashier screen, one table of what the reader,
// the local interface service and the server can do, played on both screens
// (the pushed one and the polled one): the service down, turning the station
// away, dropped and back, a failed read, a read without card data, a reply
// split over two writes, several cards or none for the outlet, the card of
// the bill settled before, the lookup or the header save failing, the card
// panel open, the screen hidden. Each row reads the card bound on screen and
// in the server's bill header, the boxes shown, the read commands the
// service received and its open connections, and then orders a dish to show
// the screen still takes input.
#include "view/QuickCashierFixture.h"

#include "runtime/net/UnderWay.h"
#include "runtime/time/Timer.h"
#include "support/WaitFor.h"

namespace {

enum class Twin { Pushed, Polled };

struct Outcome {
    QString card;                      // bound on screen ("卡号:" starts with it; "" none)
    QString header;                    // cardno of the bill header on the server
    std::vector<testsupport::Box> boxes;
    int reads = 0;                     // read commands received after the screen opened
};

class QuickReading;

struct Row {
    const char* name;
    std::function<void(QuickReading&)> play;
    Outcome pushed;
    Outcome polled;
};

class QuickReading : public QuickScreenFixture, public ::testing::WithParamInterface<std::tuple<Twin, Row>> {
public:
    void SetUp() override
    {
        QuickScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        // from here on only the test's own steps move the clock
        stepMs = 0;
        // a reader with no card on it answers nothing until a card is laid
        service.setCardPushOnly(true);
    }
    Twin twin() const { return std::get<0>(GetParam()); }
    bool pushed() const { return twin() == Twin::Pushed; }
    views::FastFoodViewAutoActive* polled() const { return dynamic_cast<views::FastFoodViewAutoActive*>(screen); }

    // Lets what has arrived be handled, without moving the test clock.
    void drain(int ms = 60)
    {
        testsupport::waitFor([] { return false; }, ms);
        settle();
    }
    // The polled screen's next tick; the reply it gets, handled.
    void tick()
    {
        const int before = service.readsReceived();
        ui->advance(2000);
        waitFor([&] { return service.readsReceived() > before || service.refusals() > 0; }, 3000);
        waitFor([] { return rt::socketExchangesUnderWay() == 0; }, 500);
        drain();
    }
    // The reader reports: on the pushed screen the service pushes the reply
    // on the connection that asked; the polled screen gets it as the answer
    // to its next read.
    void report(const QString& body)
    {
        if (pushed()) {
            // the reader's conversation (the screen's or its panel's) is the one open
            drain();
            EXPECT_TRUE(until([&] {
                return IntSocketUtilForAutoVipReadUtil::connected("208") && service.openConnectionsFor("208") == 1;
            })) << "no read pending";
            EXPECT_TRUE(service.pushCard(body));
            drain();
        } else {
            service.answer("208", body);
            tick();
        }
    }
    void lay(const QString& card) { report("208|SUCCESS|读卡成功|" + card); }
    // The screen takes the reader again: the pushed one with its next
    // registration (a press of 确定 with no type chosen), the polled one on
    // its next tick.
    void again()
    {
        if (pushed()) {
            ok();
            EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
            ui->answerAll("确定");
            drain();
        }
    }
    void tapStrip()
    {
        ASSERT_TRUE(ui->click(screen->header()));
        ui->stepFrames(2);
        ui->advance(600);
        settle();
    }
    int readsAtOpen = 0;
    static std::vector<Row> rows();
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

std::vector<Row> QuickReading::rows()
{
    const auto none = Outcome{};
    const auto bound = Outcome{"VC2301", "VC2301", {}, 1};
    const auto boundOnTheSameRead = Outcome{"VC2301", "VC2301", {}, 0};
    const QString wrongCards = QStringLiteral("卡信息有误,请检查是否允许本营业点使用或者卡详情界面重新查询!");
    return {
        {"ServiceDown",
         [](QuickReading& t) {
             if (!t.pushed())
                 t.tick();
             EXPECT_EQ(t.service.openConnections(), 0);
             EXPECT_FALSE(t.service.pushCard("208|SUCCESS|读卡成功|VC2301"));
             // back: the next registration or tick reads again
             t.service.setRefusing(false);
             t.again();
             t.lay("VC2301");
         },
         bound, bound},
        {"TurnedAway",
         [](QuickReading& t) {
             if (!t.pushed())
                 t.tick();
             EXPECT_GE(t.service.refusals(), 1);
             EXPECT_EQ(t.screen->cardNoNow, "");
             EXPECT_TRUE(t.boxes().empty()) << t.boxesText();
             t.service.setTurningAway(false);
             t.again();
             t.lay("VC2301");
         },
         bound, bound},
        {"DroppedAndBack",
         [](QuickReading& t) {
             if (!t.pushed())
                 t.tick();
             t.service.dropAll();
             t.drain();
             EXPECT_EQ(t.service.openConnections(), 0);
             t.again();
             t.lay("VC2301");
         },
         bound, Outcome{"VC2301", "VC2301", {}, 2}},
        {"Failed",
         [](QuickReading& t) {
             t.report("208|FAILED|读卡失败|");
             EXPECT_EQ(t.screen->cardNoNow, "");
             EXPECT_TRUE(t.boxes().empty()) << t.boxesText();
             // the conversation goes on: the card laid next binds
             t.lay("VC2301");
         },
         boundOnTheSameRead, Outcome{"VC2301", "VC2301", {}, 2}},
        {"EmptyText",
         [](QuickReading& t) {
             t.report("208|SUCCESS|未读到卡|");
             EXPECT_EQ(t.boxes(), t.onlyBox("未读到有效的会员卡!"));
             t.ui->answerAll("确定");
             t.lay("VC2301");
         },
         boundOnTheSameRead, Outcome{"VC2301", "VC2301", {}, 2}},
        {"SplitFrame",
         [](QuickReading& t) {
             if (t.pushed()) {
                 // two arrivals of one frame: not handed on
                 t.drain();
                 ASSERT_TRUE(t.service.pushCardSplit("VC2301", 12));
                 t.drain();
                 ASSERT_TRUE(t.service.pushCardRest());
                 t.drain();
                 EXPECT_EQ(t.screen->cardNoNow, "");
                 t.lay("VC2301");
             } else {
                 // the interface-service client joins the pieces
                 t.service.answerSplit("208", "208|SUCCESS|读卡成功|VC2301", {12});
                 t.tick();
             }
         },
         boundOnTheSameRead, bound},
        {"SeveralCards", [](QuickReading& t) { t.lay("QC92"); }, Outcome{"", "", {box(wrongCards)}, 0},
         Outcome{"", "", {box(wrongCards)}, 1}},
        {"NoCardForTheOutlet", [](QuickReading& t) { t.lay("QC9101"); },
         Outcome{"", "", {box(wrongCards)}, 0},
         Outcome{"", "", {box(wrongCards)}, 1}},
        {"TheLastBillsCard",
         [](QuickReading& t) {
             t.lay("VC2301");
             ASSERT_EQ(t.screen->cardNoNow, "VC2301") << t.boxesText();
             t.tapDish("0101");
             t.tapType("人民币现金");
             const QString settled = t.screen->accnt;
             t.ok();
             ASSERT_TRUE(t.until([&] { return t.screen->accnt != settled; })) << t.boxesText();
             t.drain();
             t.lay("VC2301");
         },
         Outcome{"", "", {box("注意当前卡与上一次结账的卡相同,请F5重置读卡", "提示")}, 2},
         Outcome{"", "", {box("注意当前卡与上一次结账的卡相同,请F5重置读卡", "提示")}, 2}},
        {"LookupFault",
         [](QuickReading& t) {
             t.server->scriptFault("getCardFkWithPccodeList", "Server.Error", "会员服务不可用");
             t.lay("VC2301");
         },
         Outcome{"", "", {box("会员卡信息查询失败,请重试读卡按钮读卡或者检查接口设置!")}, 0},
         Outcome{"", "", {box("会员卡信息查询失败,请重试读卡按钮读卡或者检查接口设置!")}, 1}},
        {"HeaderSaveFault",
         [](QuickReading& t) {
             t.server->scriptFault("updatePosMasterInfo", "Server.Error", "主单保存失败");
             t.lay("VC2301");
             EXPECT_FALSE(t.screen->isSaveMasterMode());
         },
         Outcome{"VC2301", "", {}, 0}, Outcome{"VC2301", "", {}, 1}},
        {"PanelOpen",
         [](QuickReading& t) {
             t.tapStrip();
             ASSERT_TRUE(t.screen->cardPanelOpen());
             t.lay("VC2301");
             if (t.pushed()) {
                 // the panel holds the reader: it shows the card and asks
                 EXPECT_EQ(t.screen->cardNoNow, "");
                 EXPECT_EQ(t.screen->cardPanel()->cardNoNow, "VC2301");
                 EXPECT_EQ(t.boxes(), std::vector<testsupport::Box>{box("是否替换为新卡结账?", "提示", {"确定", "取消"})});
                 ASSERT_TRUE(t.answer("确定"));
                 t.ui->advance(600);
                 t.settle();
                 EXPECT_FALSE(t.screen->cardPanelOpen());
             }
         },
         Outcome{"VC2301", "VC2301", {}, 2}, bound},
        {"ScreenHidden",
         [](QuickReading& t) {
             t.frame->homeClick();
             t.settle();
             if (t.pushed()) {
                 // hidden, the screen gives the reader back
                 t.drain();
                 EXPECT_EQ(t.service.openConnections(), 0);
                 EXPECT_FALSE(t.service.pushCard("208|SUCCESS|读卡成功|VC2301"));
             } else {
                 t.service.answer("208", "208|SUCCESS|读卡成功|VC2301");
                 t.ui->advance(2000);
                 t.drain();
                 t.ui->advance(2000);
                 t.drain();
             }
         },
         none, none},
    };
}

} // namespace

TEST_P(QuickReading, ReadsBindOrTellAndNeverStick)
{
    const Row& row = std::get<1>(GetParam());
    const Outcome& want = pushed() ? row.pushed : row.polled;
    const std::string name = row.name;
    if (name == "ServiceDown")
        service.setRefusing(true);
    if (name == "TurnedAway")
        service.setTurningAway(true);
    auto* s = openScreen(pushed() ? "T" : "F");
    ASSERT_TRUE(s);
    ASSERT_EQ(pushed(), dynamic_cast<views::FastFoodViewAuto*>(s) != nullptr);
    drain();
    readsAtOpen = service.readsReceived();
    EXPECT_EQ(readsAtOpen, pushed() && name != "ServiceDown" && name != "TurnedAway" ? 1 : 0);
    const QString bill = s->accnt;

    row.play(*this);
    if (HasFatalFailure())
        return;

    EXPECT_EQ(s->cardNoNow, want.card);
    if (want.card.isEmpty())
        EXPECT_EQ(s->cardText(), "");
    else
        EXPECT_TRUE(s->cardText().startsWith(want.card + "/")) << s->cardText().toStdString();
    EXPECT_EQ(billCell(s->accnt, "IFNULL(cardno, '')"), want.header);
    EXPECT_EQ(boxes(), want.boxes) << boxesText();
    EXPECT_EQ(service.readsReceived() - readsAtOpen, want.reads) << service.bodies().join(" / ").toStdString();
    // one card reader's conversation at most, one connection per client
    EXPECT_LE(service.openConnectionsFor("208"), 1);
    EXPECT_LE(service.openConnections(), 2);

    // input never stuck: the boxes answered, a dish is taken
    ui->answerAll("确定");
    ui->answerAll("是");
    settle();
    if (name == "ScreenHidden")
        return;
    const int added = calls("savePosOrderNew");
    // the card panel lies over the menu: the strip slides it away first
    if (s->cardPanelOpen()) {
        ASSERT_TRUE(ui->click(s->header()));
        ui->stepFrames(2);
        ui->advance(600);
        settle();
    }
    tapDish("0301");
    EXPECT_EQ(calls("savePosOrderNew"), added + 1) << boxesText();
    (void)bill;
}

INSTANTIATE_TEST_SUITE_P(BothScreens, QuickReading,
                         ::testing::Combine(::testing::Values(Twin::Pushed, Twin::Polled), ::testing::ValuesIn(QuickReading::rows())),
                         [](const ::testing::TestParamInfo<std::tuple<Twin, Row>>& info) {
                             return std::string(std::get<0>(info.param) == Twin::Pushed ? "Pushed" : "Polled") + "_" +
                                    std::get<1>(info.param).name;
                         });

namespace {

class QuickPolledNotice : public QuickScreenFixture {
protected:
    void SetUp() override
    {
        QuickScreenFixture::SetUp();
        // from here on only the test's own steps move the clock
        stepMs = 0;
    }
};

} // namespace

// A card the outlet cannot take left lying on the polled reader tells once:
// while its box is open the ticks read nothing, so boxes never pile up over
// the screen; once it is answered the next tick reads again.
TEST_F(QuickPolledNotice, ACardLeftOnTheReaderTellsOnce)
{
    struct Case {
        QString reply, text;
    };
    for (const Case& c :
         {Case{"208|SUCCESS|读卡成功|QC9101", "卡信息有误,请检查是否允许本营业点使用或者卡详情界面重新查询!"},
          Case{"208|SUCCESS|未读到卡|", "未读到有效的会员卡!"}}) {
        service.setCardPushOnly(false);
        auto* s = openScreen("F");
        ASSERT_TRUE(s);
        auto* polled = dynamic_cast<views::FastFoodViewAutoActive*>(s);
        ASSERT_TRUE(polled);
        for (int i = 0; i < 4; ++i)
            service.answer("208", c.reply);
        const int lookups = calls("getCardFkWithPccodeList");
        const int reads = polled->reads;
        for (int i = 0; i < 3; ++i) {
            ui->advance(2000);
            waitFor([] { return rt::socketExchangesUnderWay() == 0; }, 1000);
            testsupport::waitFor([] { return false; }, 60);
            settle();
        }
        EXPECT_EQ(boxes(), onlyBox(c.text)) << c.text.toStdString();
        EXPECT_EQ(polled->reads, reads + 1);
        EXPECT_LE(calls("getCardFkWithPccodeList") - lookups, 1);
        if (c.text.startsWith("卡信息"))
            shot("quick_polled_wrong_card");
        ui->answerAll("确定");
        ui->advance(2000);
        waitFor([] { return rt::socketExchangesUnderWay() == 0; }, 1000);
        testsupport::waitFor([] { return false; }, 60);
        settle();
        EXPECT_EQ(polled->reads, reads + 2);
        EXPECT_EQ(boxes(), onlyBox(c.text));
        ui->answerAll("确定");
        service.clearScripts();
        frame->homeClick();
        settle();
    }
}

// A shift of 200 bills settled one after the other leaves one conversation
// per client open with the service: the pushed screen's reader and the
// receipts' client; every bill printed its receipt.
TEST_F(QuickPolledNotice, TwoHundredBillsLeaveOneConnectionPerClient)
{
    for (const QString mode : {"T", "F"}) {
        service.setCardPushOnly(true);
        auto* s = openScreen(mode);
        ASSERT_TRUE(s) << mode.toStdString();
        service.clearRecord();
        const int opened = service.connectionCount();
        for (int i = 0; i < 200; ++i) {
            const QString bill = s->accnt;
            tapType("人民币现金");
            ok();
            ASSERT_TRUE(until([&] { return s->accnt != bill && !s->accnt.isEmpty(); })) << i << " " << boxesText();
            ASSERT_TRUE(boxes().empty()) << i << " " << boxesText();
        }
        settle();
        ASSERT_TRUE(until([&] { return service.printed().size() == 200; })) << service.printed().size();
        EXPECT_LE(service.openConnections(), mode == "T" ? 2 : 1) << mode.toStdString();
        // the connections made: one per receipt at most, and one per bill for the pushed reader
        EXPECT_LE(service.connectionCount() - opened, mode == "T" ? 400 : 200) << mode.toStdString();
        // the screen still takes a card and a dish
        if (mode == "T") {
            EXPECT_TRUE(layCard("VC2301"));
            EXPECT_EQ(s->cardNoNow, "VC2301") << boxesText();
        }
        const int added = calls("savePosOrderNew");
        tapDish("0301");
        EXPECT_EQ(calls("savePosOrderNew"), added + 1);
        frame->homeClick();
        settle();
    }
}
