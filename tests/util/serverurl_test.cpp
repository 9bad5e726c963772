// The server address list: rows in "ServerUrl.db", the speed test against
// the test server's probe on the test clock, and the endpoints of the
// fastest address that reaches the configured minimum speed.

#include "UtilFixture.h"

#include "posserver/PosServer.h"
#include "runtime/files/Files.h"
#include "runtime/sql/Sql.h"
#include "runtime/time/Clock.h"
#include "service/RemoteConn.h"

#include <map>

namespace {

// Two fake servers take the parts of a fast and a slow address. pace() lets a request use up time
// on the test clock, so the speeds are exact numbers that do not depend on the machine.
class ServerUrlTest : public UtilFixture {
protected:
    void SetUp() override
    {
        UtilFixture::SetUp();
        // The endpoints are static, so values left by an earlier test could pass for ones chosen
        // in this one.
        RemoteConn::reset();
        ASSERT_TRUE(fast.start());
        ASSERT_TRUE(slow.start());
        configure("5");
    }
    void TearDown() override
    {
        rt::HttpClient::reset();
        RemoteConn::reset();
        UtilFixture::TearDown();
    }
    // Writes the configuration and loads it again, so a test can change the minimum speed halfway
    // through. SetUp starts with 5 KB per second.
    void configure(const QString& minSpeed)
    {
        rt::files::writeText(program + "/config.xml",
                             "<root><orvyPlatformURL></orvyPlatformURL><orvyContext>pos</orvyContext>"
                             "<orvyLoginContext>orvyLogin</orvyLoginContext><orvyFileService>file</orvyFileService>"
                             "<minSpeed>" + minSpeed + "</minSpeed></root>");
        LoadConfig::load();
    }
    // Each probe of `server` for `kb` KB takes ms[kb] on the test clock;
    // the sizes asked are kept in `asked`.
    void pace(fake::PosServer& server, std::map<int, int> ms)
    {
        // The map is captured by value because the observer is called long after pace() has
        // returned.
        server.setRequestObserver([this, ms](const fake::HttpRequest& r) {
            int kb = 0;
            for (const QString& pair : r.query.split('&'))
                if (pair.startsWith("size="))
                    kb = pair.mid(5).toInt();
            asked.push_back(kb);
            const auto it = ms.find(kb);
            // A size that is not in the map costs no time.
            clock.advance(it == ms.end() ? 0 : it->second);
        });
    }
    static QString noSlash(const QString& s) { return s.endsWith('/') ? s.chopped(1) : s; }
    // Turns the asynchronous call into one that returns its result. The optional tells an empty
    // answer from none; if none comes in time, the expectation fails and an empty list is
    // returned.
    ServerUrlUtil::Entries run(const std::function<void(ServerUrlUtil::Done)>& start)
    {
        std::optional<ServerUrlUtil::Entries> got;
        start([&](const ServerUrlUtil::Entries& e) { got = e; });
        EXPECT_TRUE(spinUntil([&] { return bool(got); }, 10000));
        return got.value_or(ServerUrlUtil::Entries{});
    }
    // The rows as another reader of the file sees them.
    QStringList rows()
    {
        // A separate connection sees committed rows only, so a write still held in an open
        // transaction would show up as missing.
        rt::sql::Connection c(FilePathUtil::getDBUrl("ServerUrl.db"));
        QStringList out;
        for (const auto& r : c.query("SELECT code, url, urlName, isSys, isSelected, speed FROM server_url ORDER BY id"))
            out << QStringList({r.values[0].toString(), r.values[1].toString(), r.values[2].toString(),
                                r.values[3].toString(), r.values[4].toString(), r.values[5].toString()})
                       .join('|');
        return out;
    }

    rt::TestClock clock;
    fake::PosServer fast, slow;
    std::vector<int> asked;
};

TEST_F(ServerUrlTest, TheSpeedIsThatOfTheLastStepThatCompleted)
{
    struct Case {
        const char* name;
        std::map<int, int> ms;
        std::vector<int> sizes;
        double speed;
    };
    // Speed is size over time for the last step that completed: 1000 KB in 0.2 s is 5000, and 10
    // KB in 0.5 s is 20 once the 100 KB step has timed out. 1 KB in 1.5 s, about 0.67, is reported
    // as 1. A step that takes no time counts as 1 ms, so 1000 KB gives 1000 * 1000.
    const Case cases[] = {
        {"quick", {{1, 200}, {10, 200}, {100, 200}, {500, 200}, {1000, 200}}, {1, 10, 100, 500, 1000}, 5000},
        {"slow first step", {{1, 1500}}, {1}, 1},
        {"time-out at 100 KB", {{1, 100}, {10, 500}, {100, 5000}}, {1, 10, 100}, 20},
        {"at once", {}, {1, 10, 100, 500, 1000}, 1000 * 1000},
    };
    for (const Case& c : cases) {
        asked.clear();
        pace(fast, c.ms);
        const auto measured = run([&](ServerUrlUtil::Done d) {
            // The entry comes in with speed 77, a value no case expects, so a speed that was not
            // overwritten is noticed.
            ServerUrlUtil("H001").testUrls({ServerUrlEntry{0, "", fast.baseUrl(), "主", "T", "", 77}}, d);
        });
        ASSERT_EQ(measured.size(), 1) << c.name;
        EXPECT_EQ(measured[0].speed, c.speed) << c.name;
        EXPECT_EQ(asked, c.sizes) << c.name;
    }

    // an address that answers with an error, or is not there, measures 0
    const auto broken = run([&](ServerUrlUtil::Done d) {
        ServerUrlUtil("H001").testUrls({ServerUrlEntry{0, "", fast.baseUrl() + "nosuchcontext/", "", "", "", 9},
                                        ServerUrlEntry{0, "", "ftp://127.0.0.1/", "", "", "", 9}},
                                       d);
    });
    ASSERT_EQ(broken.size(), 2);
    EXPECT_EQ(broken[0].speed, 0);
    EXPECT_EQ(broken[1].speed, 0);
    // Once the callback has run, no request may be left open.
    EXPECT_EQ(rt::HttpClient::pendingCount(), 0);
}

TEST_F(ServerUrlTest, SavingStoresTheRowsAndPointsTheEndpointsAtTheFastest)
{
    // The later sizes would take no time and give a huge speed, so the 10 and 1 expected below
    // also show that a step of 1000 ms is the last one asked.
    pace(fast, {{1, 200}, {10, 1000}});   // 10 KB/s
    pace(slow, {{1, 1000}});              // 1 KB/s
    const auto saved = run([&](ServerUrlUtil::Done d) {
        // Given with blanks around it and no final slash. The stored form is trimmed and ends in a
        // slash, which the endpoints need because the context is appended directly.
        ServerUrlUtil("H001").saveUrls({ServerUrlEntry{0, "", "  " + noSlash(fast.baseUrl()) + "  ", "主", "T", "", 0},
                                        ServerUrlEntry{0, "", slow.baseUrl(), "备", "F", "", 0}},
                                       d);
    });
    ASSERT_EQ(saved.size(), 2);
    // The fifth column marks the selection: 10 KB/s reaches the minimum of 5 and 1 KB/s does not.
    EXPECT_EQ(rows(), QStringList({"H001|" + fast.baseUrl() + "|主|T|T|10", "H001|" + slow.baseUrl() + "|备|F||1"}));
    EXPECT_EQ(RemoteConn::url, fast.baseUrl());
    EXPECT_EQ(RemoteConn::endpoint, fast.baseUrl() + "pos/messagebroker/amf");
    EXPECT_EQ(RemoteConn::endpointCenter, fast.baseUrl() + "orvyLogin/messagebroker/amf");
    EXPECT_EQ(RemoteConn::messageEndpoint, fast.baseUrl() + "pos/messagebroker/amfpolling");
    EXPECT_EQ(RemoteConn::fileServiceURL, fast.baseUrl() + "pos/file");

    ServerUrlUtil list("H001");
    ASSERT_TRUE(list.getSelectedUrl());
    EXPECT_EQ(list.getSelectedUrl()->url, fast.baseUrl());
    ASSERT_TRUE(list.getAllUrlItems());
    EXPECT_EQ(list.getAllUrlItems()->size(), 2);
    EXPECT_EQ(list.getAllUrlItems()->at(1).urlName, "备");
    EXPECT_FALSE(ServerUrlUtil("H002").getAllUrlItems());

    // a minimum speed of 100 from the configuration: nothing qualifies
    configure("100");
    // The entries returned by the first save are saved again. The file still has two rows
    // afterwards, so this updates them instead of adding copies, and the selected mark goes from T
    // to F.
    run([&](ServerUrlUtil::Done d) { ServerUrlUtil("H001").saveUrls(saved, d); });
    EXPECT_EQ(rows(), QStringList({"H001|" + fast.baseUrl() + "|主|T|F|10", "H001|" + slow.baseUrl() + "|备|F||1"}));
    // list was created before this save and must still see its effect.
    EXPECT_FALSE(list.getSelectedUrl());
    EXPECT_TRUE(RemoteConn::endpoint.isEmpty());
    EXPECT_TRUE(RemoteConn::url.isEmpty());

    // deleting the selected address selects the fastest remaining one
    configure("1");
    list.setSelectedUrl(saved[0], true);
    ServerUrlEntry selected = *list.getSelectedUrl();
    list.deleteUrl(saved[1]);   // not selected: the selection stays
    EXPECT_EQ(list.getSelectedUrl()->id, selected.id);
    // Puts the slow address back, so that a row is left to choose from when the selected one is
    // deleted. Its 1 KB/s just equals the new minimum of 1, which is enough.
    run([&](ServerUrlUtil::Done d) {
        ServerUrlUtil("H001").saveUrl(ServerUrlEntry{0, "", slow.baseUrl(), "备", "F", "", 0}, d);
    });
    list.deleteUrl(*list.getSelectedUrl());
    ASSERT_TRUE(list.getSelectedUrl());
    EXPECT_EQ(list.getSelectedUrl()->url, slow.baseUrl());
    EXPECT_EQ(RemoteConn::url, slow.baseUrl());
    list.deleteSysUrl();
    // The remaining row has isSys "F", so removing the system addresses leaves it alone.
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(ServerUrlTest, TrainingModeAndSecureAddresses)
{
    LoadConfig::isTrain = true;
    ServerUrlUtil("H001").setSelectedUrl(ServerUrlEntry{0, "", "https://pos.example/", "", "", "", 0});
    // Training mode appends 1 to both contexts, pos1 and orvyLogin1. With https the two call
    // endpoints end in amfsecure, while the message endpoint keeps amfpolling.
    EXPECT_EQ(RemoteConn::endpoint, "https://pos.example/pos1/messagebroker/amfsecure");
    EXPECT_EQ(RemoteConn::endpointCenter, "https://pos.example/orvyLogin1/messagebroker/amfsecure");
    EXPECT_EQ(RemoteConn::messageEndpoint, "https://pos.example/pos1/messagebroker/amfpolling");

    // the single probe, and the one of the context "pendra"
    std::optional<double> speed, pendra;
    ServerUrlUtil::testConnetion(fast.baseUrl(), [&](double s) { speed = s; });
    ServerUrlUtil::testConnetion2(fast.baseUrl(), [&](double s) { pendra = s; });
    ASSERT_TRUE(spinUntil([&] { return speed && pendra; }));
    EXPECT_GT(*speed, 0);
    EXPECT_EQ(*pendra, 0);   // the test server has no such context
}

} // namespace
