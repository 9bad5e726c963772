// The local interface client against the fake service: the frames the
// service receives byte for byte, the replies routed to their handlers, the
// queue paced 100 ms apart on the test clock, connections and their
// failures, and framing under a hostile service.

#include "InterfaceFixture.h"
#include "support/SilentPort.h"

#include "posInterface/IntFrameReader.h"
#include "runtime/core/Trace.h"
#include "service/RemoteConn.h"

#include <QJsonObject>

#include <functional>

using testsupport::waitFor;

namespace {

using Requests = InterfaceFixture;

// Each row sends one request and compares the raw bytes that reached the service. The number after
// C counts the UTF-16 units of the body, not its UTF-8 bytes: 208|3|1|9600|2|FFFF| is 20 units and
// 卡 adds one, giving C21 although that character takes three bytes. A character outside the BMP
// counts as two, so 101|1| plus one such character gives C8.
TEST_F(Requests, TheServiceReceivesEachRequestByteForByte)
{
    // The bill print request carries this endpoint as its last field, so it has to be set before
    // that row is sent.
    RemoteConn::endpoint = "http://pos/amf";
    struct Case {
        const char* what;
        std::function<void()> send;
        QByteArray wire;
        // Rows that leave this out expect the ordinary service port; the two 206 rows set it
        // because key card requests go to a port of their own.
        bool onDoorPort = false;
    };
    const Case cases[] = {
        {"call centre, no fields", [] { IntSocketUtil::huJiaoZhongXin(); }, "C4:105|"},
        {"card read with the sector key",
         [] { IntSocketUtil::memCard("4", "1", "115200", "4", "5A17C3E90B4D", ""); },
         "C29:208|4|1|115200|4|5A17C3E90B4D"},
        {"card write with data", [] { IntSocketUtil::memCard("3", "1", "9600", "2", "FFFF", "卡"); },
         "C21:208|3|1|9600|2|FFFF|\xE5\x8D\xA1"},
        {"card kind 5", [] { IntSocketUtil::memCard("5", "1", "9600", "2", "FFFF", "d", "k"); }, "C9:208|5|d|k"},
        {"bill print, Chinese counts characters",
         [] {
             // The wire puts a 2 after the code and then follows the argument order, with the JSON
             // object written compactly and the endpoint appended. The three Chinese characters
             // count as three, so the body is 90 units long while it takes 96 bytes.
             IntSocketUtil::printBill("1", "2", "3", "WS01", "admin", "B001", "801", "meta", "accnt = 'B001'",
                                      QJsonObject{{"title", "结账单"}}, "zh_CN", "1");
         },
         "C90:107|2|1|2|3|WS01|admin|B001|801|meta|accnt = 'B001'|{\"title\":\"\xE7\xBB\x93\xE8\xB4\xA6\xE5\x8D\x95\"}|zh_CN|1|http://pos/amf"},
        {"file print in MIME Base64", [] { IntSocketUtil::printFile(QByteArray(60, 'a')); },
         "C87:107|3|" + QByteArray(60, 'a').toBase64().left(76) + "\n" + QByteArray(60, 'a').toBase64().mid(76)},
        {"terminal record unchanged, no bar test", [] { IntSocketUtil::posSend("303", "a^b|c^"); }, "C10:303|a^b|c^"},
        {"key card on the writer's port",
         [] {
             // The text true becomes 1 on the wire, and both times are written as fourteen digits
             // without separators. Kind 40 in the next row drops its empty fields altogether and
             // sends just the code and the bar.
             IntSocketUtil::doorCard("10", "8101", "L1", "true", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)),
                                     QDateTime(QDate(2026, 1, 3), QTime(12, 0, 0)), "张三");
         },
         "C49:206|10|8101|L1|1|20260102030405|20260103120000|\xE5\xBC\xA0\xE4\xB8\x89", true},
        {"key card kind without fields", [] { IntSocketUtil::doorCard("40", "", "", "", {}, {}, ""); }, "C4:206|",
         true},
        {"non-BMP text counts two", [] { IntSocketUtil::scanIdCardPic("1", QString::fromUtf8("\xF0\xA0\x80\x80")); },
         "C8:101|1|\xF0\xA0\x80\x80"},
    };
    for (const Case& c : cases) {
        // Emptying the record first makes frame 0 the frame of this row, which the two comparisons
        // below rely on.
        service.clearRecord();
        c.send();
        ASSERT_TRUE(received(1)) << c.what;
        EXPECT_EQ(service.frames().at(0).raw, c.wire) << c.what;
        EXPECT_EQ(service.frames().at(0).port, c.onDoorPort ? service.doorCardPort() : service.port()) << c.what;
        // The queue holds the next request until the pace has run out on the test clock, so
        // without this step the next row's request would still be waiting.
        clock.advance(IntSocketUtil::kPaceMs);
    }
}

// The bar separates the fields of a request, so a value containing one would shift every field
// after it. Such a request is turned away before it enters the queue, instead of being escaped or
// cut. The terminal record in the table above is the exception and may contain bars.
TEST_F(Requests, AFieldWithABarIsRefusedWhole)
{
    IntSocketUtil::memCard("4", "1", "115200", "4", "5A17|C3", "");
    IntSocketUtil::printBill("1", "2", "3", "WS", "u", "B|1", "801", "", "", {}, "zh_CN", "1");
    EXPECT_FALSE(IntSocketUtil::sending());
    EXPECT_EQ(IntSocketUtil::queued(), 0);
    // Leaves time for a connection opened by mistake to reach the service before the count is
    // read.
    settle();
    EXPECT_EQ(service.connectionCount(), 0);
}

using Routing = InterfaceFixture;

// The handler receives the complete body, code and status included, and splits it itself.
TEST_F(Routing, AReplyGoesWholeAndOnceToTheHandlerOfItsCode)
{
    record("208");
    IntSocketUtil::memCard("4", "1", "115200", "4", "5A17C3E90B4D", "");
    ASSERT_TRUE(waitFor([&] { return !replies.isEmpty(); }));
    // The wait above ends at the first reply; settling afterwards gives a second delivery of the
    // same reply the chance to show up.
    settle();
    EXPECT_EQ(replies, QStringList{"208|SUCCESS|读卡成功|8800000012345678"});
}

// Two separate reasons for dropping a reply are covered: its code differs from the code of the
// socket it came in on, or nobody is registered for it.
TEST_F(Routing, AReplyOfAnotherCodeOrWithoutAHandlerIsDropped)
{
    // 107 is registered while its reply arrives on the 208 socket, so that drop can't be put down
    // to a missing handler. The 208 frame behind it must still get through.
    record("107");
    record("208");
    service.answerRaw("208", IntFrameReader::frame("107|SUCCESS") + IntFrameReader::frame("208|SUCCESS||1"));
    service.answerRaw("107", IntFrameReader::frame("107|SUCCESS"));
    IntSocketUtil::memCard("4", "1", "115200", "4", "k", "");
    ASSERT_TRUE(waitFor([&] { return !replies.isEmpty(); }));
    clock.advance(IntSocketUtil::kPaceMs);
    // No 107 request has been sent yet, so this removal sends no close frame, and the two frames
    // awaited below are the card request and the print request. Sending needs no handler.
    IntSocketUtil::remove("107");
    IntSocketUtil::printFile("x");
    ASSERT_TRUE(received(2));
    settle();
    EXPECT_EQ(replies, QStringList{"208|SUCCESS||1"}) << "107 on the 208 socket, and 107 unregistered, are dropped";
}

// Stream reads need not match frames, so the reader has to keep an unfinished frame between reads
// and take several frames out of one read. All three replies here travel over a single connection.
TEST_F(Routing, SplitAndJoinedRepliesAreCutExactly)
{
    record("107");
    // The body has 18 units, the last character counting two, and 30 bytes in UTF-8. With the
    // header C18: the frame is 34 bytes, so the cuts fall inside the header and inside multi-byte
    // characters as well.
    const QString body = QStringLiteral("107|FAILED|打印机缺纸") + QString::fromUtf8("\xF0\x9F\x96\xA8");
    const QByteArray wire = IntFrameReader::frame(body);
    // Split at every byte, one write each.
    QList<int> cuts;
    for (int i = 1; i < wire.size(); ++i)
        cuts << i;
    service.answerSplit("107", body, cuts);
    // Held back, then joined in one write with the answer to the next request.
    service.answerJoined("107", "107|SUCCESS|a|b");
    service.answer("107", "107|SUCCESS|c");
    // Replies are not awaited inside the loop, because the answer to the second request is held
    // back until the third has been sent.
    for (int i = 0; i < 3; ++i) {
        IntSocketUtil::printFile("x");
        ASSERT_TRUE(received(i + 1));
        clock.advance(IntSocketUtil::kPaceMs);
    }
    ASSERT_TRUE(waitFor([&] { return replies.size() == 3; }));
    EXPECT_EQ(replies, (QStringList{body, "107|SUCCESS|a|b", "107|SUCCESS|c"}));
    EXPECT_EQ(service.connectionCount(), 1);
}

// Both replies come in one write, so the second may already have been read when the first handler
// call removes the registration. Removal has to take effect at once, in the middle of that
// delivery, and the second reply must not reach the handler.
TEST_F(Routing, AHandlerMayRemoveItsCodeInTheMiddleOfARead)
{
    IntSocketUtil::registerHandler("208", this, [this](const QString& body) {
        replies << body;
        IntSocketUtil::remove("208");
    });
    service.answerRaw("208", IntFrameReader::frame("208|SUCCESS||1") + IntFrameReader::frame("208|SUCCESS||2"));
    IntSocketUtil::memCard("4", "1", "115200", "4", "k", "");
    ASSERT_TRUE(received(2)) << "the close frame";
    settle();
    EXPECT_EQ(replies, QStringList{"208|SUCCESS||1"});
    EXPECT_EQ(service.frames().last().body, "close");
    EXPECT_FALSE(IntSocketUtil::registered("208"));
}

// The status field reports the exchange and not the decision of the terminal: a declined payment
// also comes back as SUCCESS, and return code 51 in the record tells it apart from 00.
TEST_F(Routing, TheTerminalServiceAnswersEveryOutcome)
{
    // A request record has 21 fields joined by ^. Index 8 comes back as field 0 of the reply, and
    // index 11 holds the amount as twelve digits, which the reply gives as 1234 without the
    // leading zeros.
    QStringList request(21);
    request[8] = "05";
    request[11] = "000000001234";
    struct Case {
        fake::InterfaceService::Terminal outcome;
        QString amount;       // reply field 6
        QString returnCode;   // reply field 14
        bool empty = false;
        bool silent = false;
    };
    using T = fake::InterfaceService::Terminal;
    const Case cases[] = {
        {T::Approve, "1234", "00"},
        {T::Decline, "1234", "51"},
        {T::AmountMismatch, "1235", "00"},
        {T::EmptyRecord, {}, {}, true},
        {T::NoReply, {}, {}, false, true},
    };
    for (const Case& c : cases) {
        replies.clear();
        service.clearRecord();
        service.setTerminal(c.outcome);
        // Registered anew for every row, since the end of the loop removes the handler again.
        record("303");
        IntSocketUtil::posSend("303", request.join('^'));
        ASSERT_TRUE(received(1));
        if (c.silent) {
            settle();
            EXPECT_TRUE(replies.isEmpty());
        } else {
            ASSERT_TRUE(waitFor([&] { return replies.size() == 1; }));
            const QStringList fields = replies.at(0).split('|');
            ASSERT_EQ(fields.size(), 3);
            EXPECT_EQ(fields.at(1), "SUCCESS");
            const QStringList record = fields.at(2).split('^');
            if (c.empty) {
                // An empty record still has its bar in front, so the split gives three parts with
                // the last one empty.
                EXPECT_EQ(fields.at(2), QString());
            } else {
                ASSERT_EQ(record.size(), 19);
                EXPECT_EQ(record.at(0), "05");
                EXPECT_EQ(record.at(5), c.amount);
                EXPECT_EQ(record.at(13), c.returnCode);
            }
        }
        IntSocketUtil::remove("303");
        clock.advance(IntSocketUtil::kPaceMs);
    }
}

// The reply repeats the kind that was sent, and its handler is found by code just as on the main
// port.
TEST_F(Routing, TheKeyCardWriterAnswersOnItsOwnPort)
{
    record("206");
    IntSocketUtil::doorCard("20", "", "", "", {}, {}, "");
    ASSERT_TRUE(waitFor([&] { return replies.size() == 1; }));
    EXPECT_EQ(replies, QStringList{"206|SUCCESS|20"});
    EXPECT_EQ(service.frames().at(0).port, service.doorCardPort());
}

using Queue = InterfaceFixture;

// The first request leaves at once and the others wait for the clock. Replies play no part in the
// pacing.
TEST_F(Queue, RequestsLeaveInOrderOneHundredMillisecondsApartOnOneConnection)
{
    IntSocketUtil::printFile("1");
    IntSocketUtil::printFile("2");
    IntSocketUtil::printFile("3");
    ASSERT_TRUE(received(1));
    settle();
    EXPECT_EQ(service.frames().size(), 1);
    // 99 ms and then 1 ms pin the boundary down: the second request may leave at 100 ms and no
    // sooner.
    clock.advance(99);
    settle();
    EXPECT_EQ(service.frames().size(), 1) << "not before 100 ms";
    clock.advance(1);
    ASSERT_TRUE(received(2));
    clock.advance(100);
    ASSERT_TRUE(received(3));
    EXPECT_EQ(service.bodies(), (QStringList{"107|3|MQ==", "107|3|Mg==", "107|3|Mw=="}));
    EXPECT_EQ(service.connectionCount(), 1);
    // The queue still counts as sending for 100 ms after its last request. Once that has passed it
    // is idle, and the next request skips the queue.
    clock.advance(100);
    EXPECT_FALSE(IntSocketUtil::sending());
    IntSocketUtil::printFile("4");
    EXPECT_EQ(IntSocketUtil::queued(), 0) << "an idle queue starts at once";
    ASSERT_TRUE(received(4));
}

TEST_F(Queue, ARefusedConnectionIsReportedDroppedAndTheQueueGoesOn)
{
    service.setRefusing(true);
    IntSocketUtil::memCard("4", "1", "115200", "4", "k", "");
    IntSocketUtil::printFile("after");
    // The error has to be seen before the service accepts connections again, otherwise the card
    // request might still get through.
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{"INTSERVER_ERROR208 请检查" + IntSocketUtil::addressKey("208") + "服务是否开启"});
    // Lifted before the clock moves, because the print request makes its own attempt when the pace
    // runs out.
    service.setRefusing(false);
    clock.advance(IntSocketUtil::kPaceMs);
    ASSERT_TRUE(received(1));
    EXPECT_EQ(service.bodies(), QStringList{"107|3|YWZ0ZXI="}) << "the refused request is not retried";
}

TEST_F(Queue, AConnectionNotMadeInFiveSecondsIsAnError)
{
    testsupport::SilentPort silent;
    const QString host = QStringLiteral("127.0.0.1:%1").arg(silent.port());
    // Points the card code alone at the silent port; printing keeps its address, so the request
    // behind the failed one can be delivered.
    EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_MEMBERCARD_SERVER, host);
    IntSocketUtil::memCard("4", "1", "115200", "4", "k", "");
    IntSocketUtil::printFile("next");
    settle(100);
    // One millisecond short of the limit nothing may be reported, and the next millisecond must
    // bring exactly one error. The failed request is given up and the queue moves on after its
    // usual pace.
    clock.advance(IntSocketUtil::kConnectTimeoutMs - 1);
    EXPECT_TRUE(errors.isEmpty());
    clock.advance(1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0), "INTSERVER_ERROR208 请检查" + host + ":208服务是否开启");
    clock.advance(IntSocketUtil::kPaceMs);
    ASSERT_TRUE(received(1));
    EXPECT_EQ(service.bodies(), QStringList{"107|3|bmV4dA=="});
}

using Connections = InterfaceFixture;

// An empty setting and the word config both end at the local machine here. Any other text is taken
// as it stands, even with two colons, and the code is appended, so a setting of host and port
// gives a key of three parts. Each call reads the setting afresh.
TEST_F(Connections, AddressesComeFromTheSettingsThenTheOptionsThenThisWorkstation)
{
    struct Case {
        QString setting;
        QString key;
    };
    const Case cases[] = {
        {"", "127.0.0.1:107"},
        {"config", "127.0.0.1:107"},
        {"10.0.0.5", "10.0.0.5:107"},
        {"10.0.0.5:30001", "10.0.0.5:30001:107"},
        {"10.0.0.5:1:2", "10.0.0.5:1:2:107"},
    };
    for (const Case& c : cases) {
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, c.setting);
        EXPECT_EQ(IntSocketUtil::addressKey("107"), c.key) << c.setting.toStdString();
    }
}

TEST_F(Connections, ABrokenConnectionIsReplacedAndNoSocketIsLeftOpen)
{
    record("107");
    service.drop("107");
    // The service ends this connection instead of answering, so the one reply counted below
    // belongs to the second request.
    IntSocketUtil::printFile("1");
    ASSERT_TRUE(received(1));
    ASSERT_TRUE(waitFor([&] { return service.openConnections() == 0; }));
    clock.advance(IntSocketUtil::kPaceMs);
    // the close reaches the client after the service has dropped its end
    EXPECT_TRUE(waitFor([&] { return IntSocketUtil::getIntSocket("107") == nullptr; }));
    IntSocketUtil::printFile("2");
    ASSERT_TRUE(waitFor([&] { return replies.size() == 1; }));
    EXPECT_EQ(service.connectionCount(), 2);
    EXPECT_EQ(service.openConnections(), 1);
    EXPECT_NE(IntSocketUtil::getIntSocket("107"), nullptr);
}

// Removing a code does two things: it drops the handler, and on an open connection it also sends a
// close frame, whose body is the bare word without code or bar. With no connection there is nobody
// to tell, and none may be opened for the purpose.
TEST_F(Connections, RemoveSendsTheCloseFrameOnlyOnAnOpenConnection)
{
    record("208");
    IntSocketUtil::remove("208");
    EXPECT_FALSE(IntSocketUtil::registered("208"));
    settle();
    EXPECT_EQ(service.connectionCount(), 0);

    record("208");
    IntSocketUtil::memCard("4", "1", "115200", "4", "k", "");
    ASSERT_TRUE(waitFor([&] { return replies.size() == 1; }));
    IntSocketUtil::remove("208");
    ASSERT_TRUE(received(2));
    EXPECT_EQ(service.frames().at(1).raw, QByteArray("C5:close"));
    ASSERT_TRUE(waitFor([&] { return service.openConnections() == 0; }));
    EXPECT_EQ(IntSocketUtil::getIntSocket("208"), nullptr);
}

// While a connection for the code is open, a second registration is ignored without an error. Code
// that wants to replace a handler has to end the conversation first.
TEST_F(Connections, RegisteringAgainOnAnOpenConversationKeepsTheFirstHandler)
{
    record("208");
    IntSocketUtil::memCard("4", "1", "115200", "4", "k", "");
    ASSERT_TRUE(waitFor([&] { return replies.size() == 1; }));
    QStringList second;
    IntSocketUtil::registerHandler("208", &second, [&second](const QString& body) { second << body; });
    clock.advance(IntSocketUtil::kPaceMs);
    IntSocketUtil::memCard("4", "1", "115200", "4", "k", "");
    ASSERT_TRUE(waitFor([&] { return replies.size() == 2; }));
    EXPECT_TRUE(second.isEmpty());

    // Once the service has ended the conversation, a new registration takes over.
    service.dropAll();
    // The client must have noticed the end before registering again; with the old socket still in
    // place the first handler would be kept.
    ASSERT_TRUE(waitFor([&] { return IntSocketUtil::getIntSocket("208") == nullptr; }));
    IntSocketUtil::registerHandler("208", &second, [&second](const QString& body) { second << body; });
    clock.advance(IntSocketUtil::kPaceMs);
    IntSocketUtil::memCard("4", "1", "115200", "4", "k", "");
    ASSERT_TRUE(waitFor([&] { return second.size() == 1; }));
    EXPECT_EQ(replies.size(), 2);
}

// The first request is never answered and the second is answered late. The silence does not hold
// up the queue, which waits for the pace and not for a reply.
TEST_F(Connections, LateAndSilentAnswers)
{
    record("107");
    service.silence("107");
    service.answerLate("107", "107|SUCCESS|late", 150);
    IntSocketUtil::printFile("1");
    ASSERT_TRUE(received(1));
    clock.advance(IntSocketUtil::kPaceMs);
    IntSocketUtil::printFile("2");
    ASSERT_TRUE(received(2));
    settle(50);
    EXPECT_TRUE(replies.isEmpty());
    ASSERT_TRUE(waitFor([&] { return replies.size() == 1; }));
    EXPECT_EQ(replies, QStringList{"107|SUCCESS|late"});
}

using HostileService = InterfaceFixture;

// Once the stream is out of step the start of the next frame can't be found, so the client closes
// the connection instead of searching for it. Frames completed before the bad bytes are still
// delivered. With C3:107|SUCCESS the three units 107 go out as a reply, and the rest then fails as
// a header.
TEST_F(HostileService, WhatIsNotAFrameClosesTheConnectionAndIsReported)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList delivered;
    };
    const Case cases[] = {
        {"garbage", "HTTP/1.1 200 OK\r\n\r\n", {}},
        {"too long", "C99999999:107|", {}},
        {"a length too short", "C3:107|SUCCESS", {"107"}},
        {"good, then not UTF-8", IntFrameReader::frame("107|SUCCESS") + "C2:\xFF\xFF", {"107|SUCCESS"}},
    };
    for (const Case& c : cases) {
        // The reset also drops the listeners, so this row adds its own afterwards. It records the
        // bare message, without the event type in front.
        IntSocketUtil::reset();
        replies.clear();
        errors.clear();
        IntSocketUtil::dispatcher().addEventListener(model::IntServerEvent::typeFor("107"), [this](rt::Event& e) {
            errors << static_cast<model::IntServerEvent&>(e).msg;
        });
        record("107");
        service.answerRaw("107", c.bytes);
        IntSocketUtil::printFile("1");
        ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); })) << c.what;
        EXPECT_EQ(replies, c.delivered) << c.what;
        EXPECT_EQ(errors, QStringList{"请检查" + IntSocketUtil::addressKey("107") + "服务是否开启"}) << c.what;
        EXPECT_EQ(IntSocketUtil::getIntSocket("107"), nullptr) << c.what;
        ASSERT_TRUE(waitFor([&] { return service.openConnections() == 0; })) << c.what;
        clock.advance(IntSocketUtil::kPaceMs);
    }
}

TEST_F(HostileService, TheSectorKeyAndTheCardDataNeverReachTheTrace)
{
    rt::TraceCapture trace;
    record("208");
    service.setCardText("6200123456789012=49121010000");
    IntSocketUtil::memCard("4", "1", "115200", "4", "5A17C3E90B4D", "");
    ASSERT_TRUE(waitFor([&] { return replies.size() == 1; }));
    clock.advance(IntSocketUtil::kPaceMs);
    IntSocketUtil::memCard("3", "1", "115200", "4", "5A17C3E90B4D", "CARDDATA99");
    ASSERT_TRUE(waitFor([&] { return replies.size() == 2; }));
    ASSERT_FALSE(trace.lines().isEmpty());
    // Besides the sector key, the card number and the written data, an ordinary request field is
    // looked for, as finding it would show that request fields are being traced. The checks on
    // either side of the loop make sure that something was traced at all, and the code 208 with
    // it.
    for (const QString secret : {"5A17C3E90B4D", "6200123456789012", "CARDDATA99", "115200"})
        EXPECT_FALSE(trace.contains(secret)) << secret.toStdString();
    EXPECT_TRUE(trace.contains("208"));
}

} // namespace
