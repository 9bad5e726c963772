// The pieces under the remoting client: the small message forms, the
// compressed result wrappers and the traffic statistics.

#include "RemotingFixture.h"

#include "runtime/amf/Amf3.h"
#include "runtime/core/Trace.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ClassRegistry.h"

#include <cmath>

TEST(RemotingMessages, SmallFormsTravelAsExternalizableBodies)
{
    // The decoder needs the aliases to turn a class name on the wire back into a C++ type; the
    // casts below depend on it.
    rt::registerMessagingAliases();
    auto ack = std::make_shared<rt::AcknowledgeMessageExt>();
    ack->body = rt::Value(QStringLiteral("营业日期"));
    ack->correlationId = QStringLiteral("REQ-1");
    ack->clientId = QStringLiteral("CLIENT-9");
    ack->destination = QStringLiteral("posTableFacade");
    ack->timestamp = 1766793600000.0;
    ack->setHeader(QStringLiteral("DSId"), QStringLiteral("DS-42"));
    const QByteArray bytes = rt::amf3Encode(rt::Value(ack));
    // Traits of an externalizable class: "DSK" with no member names.
    EXPECT_TRUE(bytes.contains("DSK"));
    // An externalizable class writes its own body, so a member name in the bytes would mean the
    // long form was sent.
    EXPECT_FALSE(bytes.contains("correlationId"));
    auto back = rt::amf3Decode(bytes).as<rt::AcknowledgeMessageExt>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->body.toString(), QStringLiteral("营业日期"));
    EXPECT_EQ(back->correlationId, QStringLiteral("REQ-1"));
    EXPECT_EQ(back->clientId, QStringLiteral("CLIENT-9"));
    EXPECT_EQ(back->destination, QStringLiteral("posTableFacade"));
    // The test never sets messageId, so the decoded one is compared with whatever the sent message
    // holds.
    EXPECT_EQ(back->messageId, ack->messageId);
    EXPECT_EQ(back->timestamp, ack->timestamp);
    EXPECT_EQ(back->header(QStringLiteral("DSId")).toString(), QStringLiteral("DS-42"));

    auto cmd = std::make_shared<rt::CommandMessageExt>();
    cmd->operation = rt::CommandMessage::CLIENT_PING;
    auto cmdBack = rt::amf3Decode(rt::amf3Encode(rt::Value(cmd))).as<rt::CommandMessageExt>();
    ASSERT_NE(cmdBack, nullptr);
    // The literal pins the number that travels on the wire, which a comparison with the constant
    // would not do.
    EXPECT_EQ(cmdBack->operation, 5);

    auto async = std::make_shared<rt::AsyncMessageExt>();
    async->correlationId = QStringLiteral("C");
    EXPECT_EQ(rt::amf3Decode(rt::amf3Encode(rt::Value(async))).as<rt::AsyncMessageExt>()->correlationId,
              QStringLiteral("C"));

    // The long forms are typed objects with their member names.
    auto err = rt::ErrorMessage::make(QStringLiteral("Server.Processing"), QStringLiteral("坏了"), QStringLiteral("d"));
    const QByteArray eb = rt::amf3Encode(rt::Value(err));
    EXPECT_TRUE(eb.contains("faultCode"));
    auto eBack = rt::amf3Decode(eb).as<rt::ErrorMessage>();
    ASSERT_NE(eBack, nullptr);
    EXPECT_EQ(eBack->faultString, QStringLiteral("坏了"));
}

TEST(RemotingMessages, DamagedSmallFormsAreRefused)
{
    rt::registerMessagingAliases();
    auto ack = std::make_shared<rt::AcknowledgeMessageExt>();
    ack->body = rt::Value(QStringLiteral("x"));
    const QByteArray bytes = rt::amf3Encode(rt::Value(ack));
    // Cuts at 1, 8, 15 and so on, always short of the full length, so each input is a true prefix.
    // The decoder has to report failure through its return value, and the cut length is printed if
    // it does not.
    for (qsizetype cut = 1; cut < bytes.size(); cut += 7) {
        rt::Value out;
        EXPECT_FALSE(rt::amf3TryDecode(bytes.left(cut), &out)) << cut;
    }
    // A flag byte that claims endless continuation bytes.
    QByteArray endless = bytes.left(bytes.indexOf("DSK") + 3);
    // The input stops right after the class name, so decoding gets as far as the message body. In
    // 0x80 only the high bit is set, which announces another flag byte; after 200 of them the data
    // ends with the announcement still open.
    endless.append(QByteArray(200, char(0x80)));
    rt::Value out;
    EXPECT_FALSE(rt::amf3TryDecode(endless, &out));
}

TEST(RemoteResults, CompressedResultInflatesRawDeflateAndROResultUnwraps)
{
    registerServiceAliases();
    std::vector<rt::Value> rows;
    for (int i = 0; i < 50; ++i) rows.emplace_back(QStringLiteral("第%1行").arg(i));
    // Two layers are built here, the compressed array inside the ROResult, and the single unwrap
    // call below has to remove both.
    auto compressed = CompressedResult::compress(rt::Value::array(rows));
    auto wrapper = std::make_shared<ROResult>();
    wrapper->result = rt::Value(compressed);

    // Through the wire encoding and back, by alias.
    const rt::Value decoded = rt::amf3Decode(rt::amf3Encode(rt::Value(wrapper)));
    ASSERT_NE(decoded.as<ROResult>(), nullptr);
    const rt::Value plain = ROResult::unwrap(decoded);
    ASSERT_TRUE(plain.isArray());
    EXPECT_EQ(plain.asArray()->length(), 50u);
    // Rows are numbered from 0, so the last of the 50 carries 49; checking it shows that the tail
    // survived compression.
    EXPECT_EQ(plain.asArray()->at(49).toString(), QStringLiteral("第49行"));

    // A value that is not wrapped comes back as it is, so callers can unwrap any answer.
    EXPECT_EQ(ROResult::unwrap(rt::Value(QStringLiteral("plain"))).toString(), QStringLiteral("plain"));
    auto damaged = std::make_shared<CompressedResult>();
    // The length 16 counts three raw bytes, twelve characters of text and the terminating null.
    // The low three bits of 0xff mark a final block of the reserved type 3, so raw deflate fails
    // on the first byte.
    damaged->data = rt::ByteArray::make(QByteArray("\xff\xfe\xfd not deflate", 16));
    EXPECT_THROW(damaged->inflate(), rt::AmfError);
    // A result that was given no data is not an error: it inflates to undefined instead of
    // throwing.
    EXPECT_TRUE(std::make_shared<CompressedResult>()->inflate().isUndefined());
}

namespace {
// Builds a new message and token on each call, so a token made here has no send time until it has
// passed through invokeHandler.
std::shared_ptr<rt::AsyncToken> sentToken(const QString& op)
{
    auto m = std::make_shared<rt::RemotingMessage>();
    m->destination = QStringLiteral("posTableFacade");
    m->operation = op;
    return std::make_shared<rt::AsyncToken>(m);
}
} // namespace

TEST(ServiceAnalysisTest, RunningAverageOfAnswerTimes)
{
    // The argument switches the counting on; with false the handlers record nothing, as the next
    // test shows.
    ServiceAnalysis::reset(true);
    rt::TestClock clock(0);
    auto& a = ServiceAnalysis::getInstance();
    // The key joins the destination and operation that sentToken puts into the message.
    const QString key = QStringLiteral("?posTableFacade#getPosPccode");
    for (double ms : {100.0, 300.0, 100.0}) {
        auto token = sentToken(QStringLiteral("getPosPccode"));
        a.invokeHandler(rt::InvokeEvent(token, token->message()));
        // Time moves only here, between sending and answer, so the elapsed time is exactly ms.
        clock.advance(ms);
        a.resultHandler(rt::ResultEvent(rt::Value(1), token, std::make_shared<rt::AcknowledgeMessage>()));
    }
    ASSERT_NE(a.operation(key), nullptr);
    // Each new time is averaged with the previous average: 100, then (100 + 300) / 2 = 200, then
    // (200 + 100) / 2 = 150. A plain mean of the three would be about 167.
    EXPECT_EQ(a.operation(key)->average, 150);
    // Sending and answer each count once, so three calls give 6.
    EXPECT_EQ(a.operation(key)->count, 6);

    // An answer without a stored send time: NaN elapsed, average unchanged.
    rt::TraceCapture capture;
    a.resultHandler(rt::ResultEvent(rt::Value(1), sentToken(QStringLiteral("getPosPccode")),
                                    std::make_shared<rt::AcknowledgeMessage>()));
    EXPECT_EQ(a.operation(key)->average, 150);
    EXPECT_TRUE(capture.contains(QStringLiteral("本次耗时:NaN")));

    // A fault without token only counts its bytes.
    const double before = a.response;
    a.faultHandler(rt::FaultEvent(rt::ErrorMessage::make({}, {}, QStringLiteral("SESSION_INVALID")), nullptr));
    EXPECT_GT(a.response, before);
    // The answer without a send time raised the count from 6 to 7; the fault added nothing, since
    // without a token there is no operation to charge.
    EXPECT_EQ(a.operation(key)->count, 7);
    // Clock and statistics are shared by the whole process, so both are put back for the tests
    // that follow.
    rt::Clock::reset();
    ServiceAnalysis::reset(false);
}

TEST(ServiceAnalysisTest, ReleaseBuildCountsNothing)
{
    ServiceAnalysis::reset(false);
    auto& a = ServiceAnalysis::getInstance();
    rt::TraceCapture capture;
    auto token = sentToken(QStringLiteral("getPosPccode"));
    // The same handlers run as in the counting case, so the zeros below come from the switch and
    // not from a lack of calls.
    a.invokeHandler(rt::InvokeEvent(token, token->message()));
    a.resultHandler(rt::ResultEvent(rt::Value(1), token, std::make_shared<rt::AcknowledgeMessage>()));
    EXPECT_FALSE(a.isDebuger());
    EXPECT_EQ(a.request, 0);
    EXPECT_EQ(a.response, 0);
    EXPECT_TRUE(a.operations().isEmpty());
    EXPECT_TRUE(capture.lines().isEmpty());
    // Direct construction throws, which leaves getInstance as the way to reach the object.
    EXPECT_THROW(ServiceAnalysis(), std::logic_error);
}
