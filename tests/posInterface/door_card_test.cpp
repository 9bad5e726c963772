// The room key-card client against the key-card writer of the fake local
// interface service: the frames it writes on its own socket, the result list
// it makes of each reply, and the end of every connection (reply, failure,
// time-out on the test clock).
#include "InterfaceFixture.h"

#include "posInterface/DoorCardFPorject.h"

#include <QTcpServer>

namespace {

class DoorCard : public InterfaceFixture {
protected:
    std::unique_ptr<DoorCardFPorject> client()
    {
        auto c = std::make_unique<DoorCardFPorject>(QStringLiteral("127.0.0.1"));
        c->getSocketData2 = [this](const QStringList& r) { results.push_back(r); };
        c->onNoReply = [this] { ++noReplies; };
        return c;
    }
    bool answered(std::size_t n = 1)
    {
        return testsupport::waitFor([&] { return results.size() >= n; });
    }
    bool closedAtService()
    {
        return testsupport::waitFor([&] { return service.openConnections() == 0; });
    }
    std::vector<QStringList> results;
    int noReplies = 0;
};

TEST_F(DoorCard, ReadsTheCardOnItsOwnSocketAndClosesItWithTheReply)
{
    service.setDoorCard(fake::InterfaceService::DoorCard::Valid, "H25L8101", QDate(2026, 12, 27));
    auto c = client();
    c->readGuestCard();
    ASSERT_TRUE(answered());
    ASSERT_EQ(service.frames().size(), 1);
    EXPECT_EQ(service.frames().at(0).raw, QByteArray("C6:206|20"));
    EXPECT_EQ(service.frames().at(0).port, service.doorCardPort());
    EXPECT_EQ(results.at(0),
              (QStringList{"SUCCESS", "1", "41", "H25L8101", "20261226140000", "20261228120000"}));
    EXPECT_TRUE(closedAtService());
    EXPECT_FALSE(c->waiting());
    // the reply came: the time-out does not report
    clock.advance(DoorCardFPorject::kReplyTimeoutMs + 1);
    EXPECT_EQ(noReplies, 0);

    // every request opens a connection of its own
    c->readGuestCard();
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(service.connectionCount(), 2);
}

TEST_F(DoorCard, MapsEveryReplyToItsResultList)
{
    struct Case {
        const char* reply;
        QStringList result;
    };
    const Case cases[] = {
        {"206|SUCCESS|20|L1|20261227140000|20261228120000", {"SUCCESS", "1", "41", "L1", "20261227140000", "20261228120000"}},
        {"206|FAILED|20|卡片无效", {"SUCCESS", "0", "45", "卡片无效"}},
        {"206|FAILED|20|", {"SUCCESS", "0", "45", ""}},
        {"206|SUCCESS|20|L1|a|b||x", {"SUCCESS", "1", "41", "L1", "a", "b", "x"}},
        {"206|SUCCESS|21|L2|20261228120000||y", {"SUCCESS", "1", "42", "L2", "20261228120000", "y"}},
        {"206|SUCCESS|22|L3|20261227220000|10", {"SUCCESS", "1", "44", "L3", "20261227220000", "10"}},
        {"206|SUCCESS|23|SN1", {"SUCCESS", "1", "46", "SN1"}},
        {"206|SUCCESS|10|R|L|N|x||z", {"SUCCESS", "1", "50", "R", "L", "N", "x", "z"}},
        {"206|SUCCESS|30|a|b|c", {"SUCCESS", "1", "61", "a", "b", "c"}},
        {"206|FAILED|30|无卡", {"SUCCESS", "0", "65", "无卡"}},
        {"206|SUCCESS|31|a|b", {"SUCCESS", "1", "64", "a", "lockno", "b"}},
        {"206|SUCCESS|32|a|b|c", {"SUCCESS", "1", "62", "a", "b", "c"}},
        {"206|FAILED|33|a", {"SUCCESS", "0", "66", "a"}},
        {"206|SUCCESS|99", {"SUCCESS", "1", "99"}},
        {"206|SUCCESS|abc|q", {"SUCCESS", "1", "abc"}},
    };
    auto c = client();
    for (const Case& k : cases) {
        service.answer("206", QString::fromUtf8(k.reply));
        results.clear();
        c->readGuestCard();
        ASSERT_TRUE(answered()) << k.reply;
        EXPECT_EQ(results.at(0), k.result) << k.reply;
    }
}

TEST_F(DoorCard, WritesTheMakeAndCancelRequests)
{
    const QDateTime arr(QDate(2026, 12, 27), QTime(14, 0, 5));
    const QDateTime dep(QDate(2026, 12, 29), QTime(12, 0));
    struct Case {
        const char* what;
        std::function<void(DoorCardFPorject&)> send;
        QString body;
    };
    const std::vector<Case> cases = {
        {"a second card keeps the issue number",
         [&](DoorCardFPorject& c) { c.makeGuestCard(arr, dep, "8101", 3, "L1", false, "张三", "", 25001); },
         "206|10|8101|L1|2|20261227140005|20261229120000|张三|3|25001"},
        {"a new card counts the issue number up",
         [&](DoorCardFPorject& c) { c.makeGuestCard(arr, dep, "8101", 3, "L1", true, "张三"); },
         "206|10|8101|L1|1|20261227140005|20261229120000|张三|4|0"},
        {"a member's card carries no account",
         [&](DoorCardFPorject& c) { c.makeGuestCard(arr, dep, "8101", 0, "L1", true, "张三", "", 7, true); },
         "206|10|8101|L1|1|20261227140005|20261229120000|张三|1"},
        {"a matched guest carries the flag, null when missing",
         [&](DoorCardFPorject& c) {
             c.makeGuestCard(arr, dep, "8101", 0, "L1", true, "", "", 7, false, std::nullopt, true);
         },
         "206|10|8101|L1|1|20261227140005|20261229120000||1|7|null"},
        {"cancel of a room", [](DoorCardFPorject& c) { c.cancelCard("8101"); }, "206|30|8101"},
        {"cancel of the card on the writer", [](DoorCardFPorject& c) { c.cancelCard(""); }, "206|30"},
        {"cancel without the card", [](DoorCardFPorject& c) { c.cancelCardWithOutCard("8102", 9); }, "206|30|8102"},
    };
    int n = 0;
    for (const Case& k : cases) {
        auto c = client();
        k.send(*c);
        ASSERT_TRUE(received(++n)) << k.what;
        EXPECT_EQ(service.frames().last().body, k.body) << k.what;
        EXPECT_EQ(service.frames().last().raw,
                  ("C" + QString::number(k.body.size()) + ":" + k.body).toUtf8())
            << k.what;
    }
    auto c = client();
    c->cancelCardWithOutCard("8102");
    EXPECT_FALSE(c->isMakeCard);
    c->makeGuestCard(arr, dep, "8102");
    EXPECT_TRUE(c->isMakeCard);
}

TEST_F(DoorCard, TakesOnlyThePortOfTheSetting)
{
    const QString key = IntSocketUtil::SYS_DOOR_SERVER;
    // a host in the setting is not used: the client's own host is
    EncryptedLocalStoreUtil::setItem(key, QStringLiteral("10.9.9.9:%1").arg(service.doorCardPort()));
    auto c = client();
    c->readGuestCard();
    ASSERT_TRUE(answered());
    EXPECT_EQ(service.frames().at(0).port, service.doorCardPort());

    for (const char* setting : {"", "127.0.0.1", "127.0.0.1:1:2", "127.0.0.1:port"}) {
        EncryptedLocalStoreUtil::setItem(key, QString::fromUtf8(setting));
        EXPECT_EQ(DoorCardFPorject::port(), DoorCardFPorject::kDefaultPort) << setting;
    }
}

TEST_F(DoorCard, WithoutAReplyTheSocketIsClosedAfterTheTimeOut)
{
    service.setDoorCard(fake::InterfaceService::DoorCard::Silent);
    auto c = client();
    c->readGuestCard();
    ASSERT_TRUE(received(1));
    ASSERT_TRUE(testsupport::waitFor([&] { return service.openConnections() == 1; }));
    clock.advance(DoorCardFPorject::kReplyTimeoutMs - 1);
    settle();
    EXPECT_EQ(noReplies, 0);
    EXPECT_EQ(service.openConnections(), 1);
    clock.advance(1);
    EXPECT_EQ(noReplies, 1);
    EXPECT_TRUE(closedAtService());
    EXPECT_TRUE(results.empty());
}

TEST_F(DoorCard, RepliesWithoutOneMarkerAreIgnored)
{
    auto c = client();
    for (const QByteArray& raw : {QByteArray("C14:207|SUCCESS|20"), QByteArray("C9:206|20:206|SUCCESS|20:206|SUCCESS|20")}) {
        service.answerRaw("206", raw);
        const int before = service.frames().size();
        c->readGuestCard();
        ASSERT_TRUE(received(before + 1));
        settle();
        EXPECT_TRUE(results.empty()) << raw.constData();
    }
    // still waiting: the time-out ends it
    clock.advance(DoorCardFPorject::kReplyTimeoutMs);
    EXPECT_EQ(noReplies, 1);
    EXPECT_TRUE(closedAtService());
}

TEST_F(DoorCard, ARefusedConnectionIsReportedOnlyByTheTimeOut)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 unused = probe.serverPort();
    probe.close();
    EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_DOOR_SERVER, QStringLiteral("127.0.0.1:%1").arg(unused));
    auto c = client();
    c->readGuestCard();
    settle(150);
    EXPECT_FALSE(c->connected());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(noReplies, 0);
    clock.advance(DoorCardFPorject::kReplyTimeoutMs);
    EXPECT_EQ(noReplies, 1);
}

} // namespace
