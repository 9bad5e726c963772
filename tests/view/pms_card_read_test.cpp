// Card reads of the page "PMS信息查询" against the fake member-card reader
// and the test server: "读卡" and the page's timer, for each answer the
// reader can give, each kind and both settings of the automatic reading; the
// lookups sent, the boxes on the stage (never more than one), the reads the
// reader received, the timer after the module is left and after logout, and
// a trace that never holds the card text or the sector key.
#include "PmsQueryFixture.h"

#include "runtime/core/Trace.h"
#include "service/AppEventDispatcher.h"

namespace {

using Card = fake::InterfaceService::Card;

enum class Reader { Read, Empty, Failed, Silent, Refused, Dropped };

const char* nameOf(Reader r)
{
    switch (r) {
    case Reader::Read: return "a card";
    case Reader::Empty: return "SUCCESS without a card";
    case Reader::Failed: return "FAILED";
    case Reader::Silent: return "silence";
    case Reader::Refused: return "refused";
    case Reader::Dropped: return "dropped";
    }
    return "";
}

class PmsCardRead : public PmsQueryFixture {
protected:
    void SetUp() override
    {
        PmsQueryFixture::SetUp();
        LoadConfig::isAutoIntervalPmsInfo = QStringLiteral("2");
    }
    void readerAnswers(Reader r)
    {
        service.setRefusing(r == Reader::Refused);
        switch (r) {
        case Reader::Read: service.setCard(Card::Read); break;
        case Reader::Empty: service.setCard(Card::Empty); break;
        case Reader::Failed: service.setCard(Card::Error); break;
        case Reader::Silent: service.setCard(Card::Silent); break;
        case Reader::Dropped: service.setCard(Card::Dropped); break;
        case Reader::Refused: service.setCard(Card::Read); break;
        }
    }
    // One tick of the page's timer, and what it started, over.
    void tick()
    {
        const int reads = service.cardReads();
        ui->advance(2000);
        ui->stepFrame();
        // a read that reaches the reader arrives; one refused never does
        until([&] { return service.cardReads() > reads || !IntSocketUtil::registered("208"); }, 3000);
        until([] { return testsupport::nothingUnderWay(); }, 3000);
        settle();
    }
    // The tab of another module, then logout.
    void logOut()
    {
        model::AppEvent logout(model::AppEvent::APP_LOGOUT);
        AppEventDispatcher::getInstance().dispatchEvent(logout);
        ui->stepFrames(3);
    }
};

TEST_F(PmsCardRead, ReadCardSearchesTheNumberOfTheCardItRead)
{
    struct Case {
        Reader reader;
        const char* kind;
        const char* input;   // the card input after the read
        bool searched;
    };
    const Case cases[] = {
        {Reader::Read, "会员", "QC3801", true},
        {Reader::Read, "外部会员", "QC3801", true},
        {Reader::Empty, "会员", "", false},
        {Reader::Failed, "会员", "before", false},
        {Reader::Dropped, "会员", "before", false},
        {Reader::Refused, "会员", "before", false},
        {Reader::Silent, "会员", "before", false},
    };
    rt::TraceCapture trace;
    auto* p = open();
    ASSERT_TRUE(p);
    for (const Case& c : cases) {
        tapKind(p, QString::fromUtf8(c.kind));
        if (p->kind() < 0)
            tapKind(p, QString::fromUtf8(c.kind));
        readerAnswers(c.reader);
        p->cardInput()->setText("before");
        ui->stepFrame();
        const auto searches = server->callsTo("getCardFkList").size();
        const int reads = service.cardReads();
        ASSERT_TRUE(ui->clickText("读卡")) << nameOf(c.reader);
        until([&] { return service.cardReads() > reads || !IntSocketUtil::registered("208"); }, 3000);
        until([] { return testsupport::nothingUnderWay(); }, 3000);
        settle();
        EXPECT_EQ(p->cardInput()->text(), QString::fromUtf8(c.input)) << nameOf(c.reader);
        const auto calls = server->callsTo("getCardFkList");
        ASSERT_EQ(calls.size(), searches + (c.searched ? 1 : 0)) << nameOf(c.reader) << " " << c.kind;
        if (c.searched) {
            EXPECT_EQ(calls.back().arg(0).toString(), "QC3801");
            EXPECT_EQ(firsts(p->resultCardList()), QStringList{"M3801"});
        }
        EXPECT_EQ(service.cardReads() - reads, c.reader == Reader::Refused ? 0 : 1) << nameOf(c.reader);
        // the reader's own notices at most, one at a time
        EXPECT_LE(boxes().size(), 1u) << nameOf(c.reader) << ": " << boxesText();
        ui->answerAll(QStringLiteral("确定"));
        IntSocketUtil::reset();
    }
    EXPECT_TRUE(server->callsTo("getCardFkWithPccodeList").isEmpty());
    EXPECT_FALSE(trace.contains("QC3801"));
    EXPECT_FALSE(trace.contains(ReadCardHandle::DEFAULT_SECTOR_KEY));
}

TEST_F(PmsCardRead, TheTimerReadsOnlyForMembersWithAutomaticReadingOn)
{
    struct Case {
        Reader reader;
        const char* autoRead;
        const char* kind;     // "" : no kind chosen
        int reads;            // after three ticks
        int lookups;
        const char* box;      // the one box open, "" for none
    };
    const Case cases[] = {
        {Reader::Read, "T", "会员", 3, 3, ""},
        // the box of an empty read stays alone: no tick reads while it is open
        {Reader::Empty, "T", "会员", 1, 0, "未读到有效的会员卡!"},
        {Reader::Failed, "T", "会员", 3, 0, ""},
        {Reader::Dropped, "T", "会员", 3, 0, ""},
        {Reader::Refused, "T", "会员", 0, 0, ""},
        {Reader::Read, "F", "会员", 0, 0, ""},
        {Reader::Read, "T", "外部会员", 0, 0, ""},
        {Reader::Read, "T", "", 0, 0, ""},
        {Reader::Read, "T", "宾客帐", 0, 0, ""},
        // a reader that never answers: each tick asks again, nothing else
        {Reader::Silent, "T", "会员", -1, 0, ""},
    };
    rt::TraceCapture trace;
    auto* p = open();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->timer()->running());
    EXPECT_EQ(p->timer()->delay(), 2000);
    for (const Case& c : cases) {
        const std::string name = std::string(nameOf(c.reader)) + " auto " + c.autoRead + " " + c.kind;
        // set up with automatic reading off, so a tick on the way reads nothing
        LoadConfig::isAutoControlPmsInfo = QStringLiteral("F");
        // the kind, or none: the chosen kind tapped again
        tapKind(p, *c.kind ? QString::fromUtf8(c.kind) : QStringLiteral("会员"));
        if (!*c.kind && p->kind() >= 0)
            tapKind(p, QStringLiteral("会员"));
        if (*c.kind && p->kind() < 0)
            tapKind(p, QString::fromUtf8(c.kind));
        readerAnswers(c.reader);
        LoadConfig::isAutoControlPmsInfo = QString::fromUtf8(c.autoRead);
        const int reads = service.cardReads();
        const auto lookups = server->callsTo("getCardFkWithPccodeList").size();
        for (int i = 0; i < 3; ++i)
            tick();
        if (c.reads < 0) {
            EXPECT_GE(service.cardReads() - reads, 1) << name;
        } else {
            EXPECT_EQ(service.cardReads() - reads, c.reads) << name;
        }
        const auto calls = server->callsTo("getCardFkWithPccodeList");
        ASSERT_EQ(calls.size() - lookups, c.lookups) << name;
        if (c.lookups) {
            EXPECT_EQ(calls.back().arg(0).toString(), "1,2,QC3801,9##") << name;
            EXPECT_EQ(calls.back().arg(1).toString(), "") << name;
            // the one card found is chosen and shown, with its yearly sales
            EXPECT_EQ(p->resultCardList()->selectedIndex(), 0) << name;
            EXPECT_EQ(field(p, "卡号:"), "QC3801") << name;
            EXPECT_EQ(p->cardInput()->text(), "QC3801") << name;
            EXPECT_TRUE(p->detail()->yearShown()) << name;
            EXPECT_EQ(field(p, "年度餐饮消费:"), "6800.50") << name;
        }
        EXPECT_EQ(boxes(), onlyBox(QString::fromUtf8(c.box))) << name << ": " << boxesText();
        if (*c.box) {
            ASSERT_TRUE(answer()) << name;
            // answered, the next tick reads again
            tick();
            EXPECT_EQ(service.cardReads() - reads, c.reads + 1) << name;
            ui->answerAll(QStringLiteral("确定"));
        }
        IntSocketUtil::reset();
    }
    EXPECT_FALSE(trace.contains("QC3801"));
    EXPECT_FALSE(trace.contains(ReadCardHandle::DEFAULT_SECTOR_KEY));
}

TEST_F(PmsCardRead, TwoCardsAreListedAndAFailedLookupShowsOneBox)
{
    LoadConfig::isAutoControlPmsInfo = QStringLiteral("T");
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "会员");
    service.setCard(Card::Read);
    service.setCardText(QStringLiteral("QC38"));
    tick();
    ASSERT_EQ(server->callsTo("getCardFkWithPccodeList").size(), 1);
    EXPECT_EQ(firsts(p->resultCardList()), (QStringList{"M3801", "M3802"}));
    EXPECT_EQ(p->resultCardList()->selectedIndex(), -1);
    EXPECT_EQ(field(p, "卡号:"), "");
    EXPECT_TRUE(server->callsTo("getCardYearSaleInfo").isEmpty());

    // the lookup fails: its box, and no more reads until it is answered
    service.setCardText(QStringLiteral("1,2,QC3801,9"));
    server->scriptFault("getCardFkWithPccodeList", "Server.Processing", "会员接口异常");
    tick();
    const std::vector<testsupport::Box> failed = {box("会员卡信息查询失败,请重试读卡按钮读卡或者检查接口设置!")};
    EXPECT_EQ(boxes(), failed) << boxesText();
    const int reads = service.cardReads();
    tick();
    tick();
    EXPECT_EQ(service.cardReads(), reads);
    EXPECT_EQ(boxes(), failed) << boxesText();
    ASSERT_TRUE(answer());
    tick();
    EXPECT_EQ(service.cardReads(), reads + 1);
    EXPECT_EQ(p->resultCardList()->selectedIndex(), 0);
}

TEST_F(PmsCardRead, TheTimerStopsWhenTheModuleIsLeftAndAtLogout)
{
    LoadConfig::isAutoControlPmsInfo = QStringLiteral("T");
    service.setCard(Card::Read);
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "会员");
    tick();
    ASSERT_EQ(service.cardReads(), 1);

    // another settings page stops it, this page again starts it
    choose(QStringLiteral("密码修改"));
    settle();
    EXPECT_FALSE(p->timer()->running());
    choose(QStringLiteral("PMS信息查询"));
    settle();
    EXPECT_TRUE(p->timer()->running());

    // another module of the home screen
    tapRail(QStringLiteral("餐位图"));
    settle();
    EXPECT_FALSE(p->timer()->running());
    const int reads = service.cardReads();
    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_EQ(service.cardReads(), reads);
    // back in the module, which opens on its first page: still stopped
    tapRail(QStringLiteral("更多"));
    settle();
    EXPECT_FALSE(p->timer()->running());
    choose(QStringLiteral("PMS信息查询"));
    settle();
    EXPECT_TRUE(p->timer()->running());
    EXPECT_EQ(p->kind(), Page::Card);

    logOut();
    EXPECT_FALSE(p->timer()->running());
    const int afterLogout = service.cardReads();
    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_EQ(service.cardReads(), afterLogout);
}

TEST_F(PmsCardRead, AnIntervalThatIsNoNumberOrNotAboveZeroReadsEveryTwoSeconds)
{
    struct Case {
        const char* setting;
        double ms;
    };
    const Case cases[] = {{"2", 2000}, {"3", 3000}, {"x", 2000}, {"0", 2000}, {"-1", 2000}, {"", 2000}};
    for (const Case& c : cases) {
        LoadConfig::isAutoIntervalPmsInfo = QString::fromUtf8(c.setting);
        Page page;
        EXPECT_EQ(page.timer()->delay(), c.ms) << c.setting;
        EXPECT_FALSE(page.timer()->running()) << c.setting;
    }
}

TEST_F(PmsCardRead, TheIntervalSetAtLoginPacesTheReads)
{
    LoadConfig::isAutoControlPmsInfo = QStringLiteral("T");
    LoadConfig::isAutoIntervalPmsInfo = QStringLiteral("3");
    service.setCard(Card::Read);
    auto* p = open();
    ASSERT_TRUE(p);
    tapKind(p, "会员");
    // the kind's tap moved the clock by 600 ms
    ui->advance(1800);
    settle();
    EXPECT_EQ(service.cardReads(), 0);
    ui->advance(700);
    ASSERT_TRUE(until([&] { return service.cardReads() == 1; }, 3000));
    // the reader's answer, then the lookup of the card it read
    ASSERT_TRUE(until([&] { return !firsts(p->resultCardList()).isEmpty(); }, 5000));
    settle();
    EXPECT_EQ(firsts(p->resultCardList()), QStringList{"M3801"});
}

} // namespace
