// The remoting client against the test server: idle rule, session gate,
// busy mask, identity headers, channels, batching and the fault paths.

#include "RemotingFixture.h"

#include "dto/UserDto.h"
#include "entity/User.h"
#include "entity/WorkStation.h"

#include "runtime/amf/AmfPacket.h"
#include "runtime/core/Trace.h"
#include "runtime/value/Array.h"

namespace {

// Tells apart the ways a call can end. Tests read the counts, so a callback that fires twice, or
// both kinds firing for one call, becomes visible.
struct Outcome {
    int results = 0;
    int faults = 0;
    // Fault callbacks that came without an event, which is how the session gate reports a call it
    // held back.
    int emptyFaults = 0;
    rt::Value result;
    QString faultCode, faultString, faultDetail;
    rt::Value extendedData;
};

// Builds a new service whose callbacks write into o by reference, so o must outlive the call's
// answer.
std::shared_ptr<Service> serviceFor(Outcome& o, const QString& destination = QStringLiteral("posTableFacade"))
{
    return Service::create(
        destination,
        [&o](rt::ResultEvent& e) {
            ++o.results;
            o.result = e.result();
        },
        [&o](rt::FaultEvent* e) {
            if (!e) {
                // Leaves early because there are no fields to read, and keeps a held call out of
                // the count of real faults.
                ++o.emptyFaults;
                return;
            }
            ++o.faults;
            o.faultCode = e->faultCode();
            o.faultString = e->faultString();
            o.faultDetail = e->faultDetail();
            // The event may carry no error message, and then extendedData stays undefined.
            if (auto m = e->errorMessage()) o.extendedData = m->extendedData;
        });
}

} // namespace

TEST_F(RemotingTest, IdleRuleSendsAtThirtyMinutesAndFailsOneMillisecondLater)
{
    // Installed before the first call, so that the time of its result is taken on this clock.
    rt::TestClock clock(1000);
    Outcome first;
    serviceFor(first)->call(QStringLiteral("getCashierData"));
    // The result has to be in before the clock moves, because the idle time is counted from it.
    ASSERT_TRUE(waitFor([&] { return first.results == 1; }));

    // Exactly 1,800,000 ms after the last result: sent.
    clock.advance(1800000);
    Outcome atLimit;
    // call() returns null when nothing was sent, so a value here already says that the limit
    // itself is still allowed.
    EXPECT_NE(serviceFor(atLimit)->call(QStringLiteral("getCashierData")), nullptr);
    ASSERT_TRUE(waitFor([&] { return atLimit.results == 1; }));
    EXPECT_EQ(server->callsTo(QStringLiteral("getCashierData")).size(), 2);

    // 1,800,001 ms after it: not sent, fails locally with "SESSION_INVALID".
    clock.advance(1800001);
    Outcome late;
    EXPECT_EQ(serviceFor(late)->call(QStringLiteral("getCashierData")), nullptr);
    // Checked without a wait, since a local failure reaches the callback before call() returns.
    EXPECT_EQ(late.faults, 1);
    EXPECT_EQ(late.faultDetail, QStringLiteral("SESSION_INVALID"));
    EXPECT_TRUE(late.faultCode.isEmpty());
    ASSERT_EQ(serviceErrors.size(), 1u);
    // A fault callback was given, so no alert is asked for, though the error is still reported and
    // logged once.
    EXPECT_FALSE(serviceErrors[0].showAlert);
    EXPECT_EQ(serviceErrorLogs, 1);
    // Leaves time for a request sent by mistake to arrive before the server's count is looked at
    // again.
    settle(100);
    EXPECT_EQ(server->callsTo(QStringLiteral("getCashierData")).size(), 2);

    // clearChannelSet forgets the time of the last answer.
    Service::clearChannelSet();
    Outcome fresh;
    EXPECT_NE(serviceFor(fresh)->call(QStringLiteral("getCashierData")), nullptr);
    ASSERT_TRUE(waitFor([&] { return fresh.results == 1; }));
    rt::Clock::reset();
}

TEST_F(RemotingTest, SessionGateHoldsUnforcedCallsAndLetsForcedOnesThrough)
{
    Service::session_invalid = true;
    Outcome held;
    auto s = serviceFor(held);
    EXPECT_EQ(s->call(QStringLiteral("getPosPccode")), nullptr);
    // The callback runs inside call(), with no event. Unlike the idle fault, a held call raises no
    // mask and reports or logs no service error, as the checks below show.
    EXPECT_EQ(held.emptyFaults, 1);
    EXPECT_EQ(held.faults, 0);
    EXPECT_EQ(Service::num, 0);
    EXPECT_EQ(maskAdds, 0);
    settle(150);
    EXPECT_TRUE(server->calls().isEmpty());
    EXPECT_TRUE(serviceErrors.empty());
    EXPECT_EQ(serviceErrorLogs, 0);

    // Without a fault callback nothing at all happens.
    Service::create(QStringLiteral("posTableFacade"))->call(QStringLiteral("getPosPccode"));

    Outcome forced;
    auto f = serviceFor(forced, QStringLiteral("ssoAppFacadeService"));
    // Belongs to the one service object and has to be set before its call. session_invalid is
    // still true at this point.
    f->isForceSend = true;
    EXPECT_NE(f->call(QStringLiteral("resetSession"), {rt::Value(QStringLiteral("x"))}), nullptr);
    ASSERT_TRUE(waitFor([&] { return forced.results == 1; }));
    // One call in all, so neither of the held ones got through, the one without callbacks
    // included.
    ASSERT_EQ(server->calls().size(), 1);
    EXPECT_EQ(server->calls()[0].operation, QStringLiteral("resetSession"));
}

TEST_F(RemotingTest, TwoMaskedCallsRaiseOneMaskAddAndOneMaskRemove)
{
    // Keeps this call open long enough for another masked call to start beside it.
    server->scriptDelay(QStringLiteral("getTableType"), 150);
    Outcome a, b, quiet;
    serviceFor(a)->call(QStringLiteral("getPosPccode"));
    auto unmasked = serviceFor(quiet);
    unmasked->showBusyCursor = false;
    unmasked->call(QStringLiteral("getCashierData"));
    // num counts the masked calls under way, so the call without the busy cursor does not add to
    // it.
    EXPECT_EQ(Service::num, 1);
    ASSERT_TRUE(waitFor([&] { return a.results == 1 && quiet.results == 1; }));
    serviceFor(b)->call(QStringLiteral("getTableType"));
    Outcome c;
    serviceFor(c)->call(QStringLiteral("getWorkStation"));
    // The mask is raised when num leaves 0 and taken down when it returns there. The first call
    // made one add and ended; getTableType makes the second, and getWorkStation joins at num 2
    // without another.
    EXPECT_EQ(Service::num, 2);
    EXPECT_EQ(maskAdds, 2);   // the first call had ended already
    ASSERT_TRUE(waitFor([&] { return b.results == 1 && c.results == 1; }));
    EXPECT_EQ(maskAdds, 2);
    EXPECT_EQ(maskRemoves, 2);
    EXPECT_EQ(Service::num, 0);
}

TEST_F(RemotingTest, IdleFaultDuringAMaskedCallEndsTheMaskOnceAndClampsAtZero)
{
    rt::TestClock clock(0);
    Outcome warm;
    // Gives the idle rule a last result to measure from. Its own mask counts are cleared below, so
    // that the later checks start from 0.
    serviceFor(warm)->call(QStringLiteral("getCashierData"));
    ASSERT_TRUE(waitFor([&] { return warm.results == 1; }));
    maskAdds = maskRemoves = 0;

    server->scriptDelay(QStringLiteral("getPosPccode"), 200);
    // Request time-outs run on the same clock: without one, only the idle
    // rule acts while the clock jumps half an hour.
    RemoteConn::requestTimeout = 0;
    Outcome running, idle;
    serviceFor(running)->call(QStringLiteral("getPosPccode"));
    EXPECT_EQ(maskAdds, 1);
    // The masked call has not answered yet, so the last result is still that of the first call,
    // 1,800,001 ms ago.
    clock.advance(1800001);
    serviceFor(idle)->call(QStringLiteral("getTableType"));
    EXPECT_EQ(idle.faultDetail, QStringLiteral("SESSION_INVALID"));
    // The idle fault sets num back to 0 and takes the mask down although getPosPccode is still
    // running.
    EXPECT_EQ(maskRemoves, 1);
    EXPECT_EQ(Service::num, 0);
    ASSERT_TRUE(waitFor([&] { return running.results == 1; }));
    // When the running call ends, num is already 0. It stays there instead of going to -1, and no
    // second remove is sent.
    EXPECT_EQ(maskRemoves, 1);
    EXPECT_EQ(Service::num, 0);
    rt::Clock::reset();
}

TEST_F(RemotingTest, AuthCodeTravelsOnlyInTheFirstCallsHeader)
{
    auto user = std::make_shared<model::User>();
    user->setCode(QStringLiteral("ADMIN"));
    auto dto = std::make_shared<model::UserDto>();
    dto->setUser(user);
    dto->setAuthCode(QStringLiteral("AUTH-SECRET-77"));
    // Shared by all calls. The test keeps its own pointer to the same object and so can see at the
    // end what the client changed in it.
    Service::userDto = dto;

    Outcome one, two;
    serviceFor(one)->call(QStringLiteral("getPosPccode"));
    // Made without waiting for the first answer. The code is therefore used up when the first call
    // is built, not when its answer arrives.
    serviceFor(two)->call(QStringLiteral("getTableType"));
    ASSERT_TRUE(waitFor([&] { return one.results == 1 && two.results == 1; }));
    ASSERT_EQ(server->calls().size(), 2);
    const auto& first = server->calls()[0];
    const auto& second = server->calls()[1];
    EXPECT_TRUE(first.headers->get(Service::kUserDtoHeader).toString().contains(QStringLiteral("AUTH-SECRET-77")));
    EXPECT_TRUE(first.headers->get(Service::kUserDtoHeader).toString().contains(QStringLiteral("ADMIN")));
    EXPECT_FALSE(second.headers->get(Service::kUserDtoHeader).toString().contains(QStringLiteral("AUTH-SECRET-77")));
    for (const auto& c : server->calls()) {
        const QString info = c.headers->get(rt::RemoteObject::kUserInfoHeader).toString();
        EXPECT_TRUE(info.contains(QStringLiteral("ADMIN")));
        // Two headers carry the identity. This one is without the code even in the first call,
        // where the other one has it.
        EXPECT_FALSE(info.contains(QStringLiteral("AUTH-SECRET-77")));
        EXPECT_TRUE(c.headers->get(Service::kTimeHeader).isNumeric());
        EXPECT_FALSE(c.headers->has(Service::kDebugHeader));
        // The messaging client id is cleared around each send.
        EXPECT_EQ(c.headers->get(rt::RemoteObject::kClientIdHeader).toString(), QStringLiteral("nil"));
    }
    // The code is taken out of the caller's own object, and is null afterwards rather than empty.
    EXPECT_TRUE(dto->authCode().isNull());
}

// The identity's JSON is kept between calls, and every change made to the
// identity between two calls, also inside its nested records, is in the
// next call's headers.
TEST_F(RemotingTest, IdentityHeadersCarryEveryChangeMadeBetweenCalls)
{
    auto user = std::make_shared<model::User>();
    user->setCode(QStringLiteral("ADMIN"));
    auto station = std::make_shared<model::WorkStation>();
    station->setCode(QStringLiteral("POS01"));
    auto dto = std::make_shared<model::UserDto>();
    dto->setUser(user);
    dto->setWorkStation(station);
    Service::userDto = dto;

    // One change to the identity and a piece of the JSON that must then be sent.
    struct Change {
        const char* name;
        std::function<void()> apply;
        QString expected;
    };
    auto other = std::make_shared<model::User>();
    other->setCode(QStringLiteral("CASHIER9"));
    // Applied in order, each on top of the one before. The codes of user and station change inside
    // nested records without a call on dto, so a kept text that watched only dto's own setters
    // would go stale there. After the replacement the first user no longer counts.
    const std::vector<Change> changes = {
        {"nothing changed", [] {}, QStringLiteral("\"code\":\"ADMIN\"")},
        {"the user's code", [&] { user->setCode(QStringLiteral("MGR02")); }, QStringLiteral("\"code\":\"MGR02\"")},
        {"the station's code", [&] { station->setCode(QStringLiteral("POS07")); },
         QStringLiteral("\"code\":\"POS07\"")},
        {"the user replaced", [&] { dto->setUser(other); }, QStringLiteral("\"code\":\"CASHIER9\"")},
        {"a field of the identity", [&] { dto->setCashier(QStringLiteral("2")); }, QStringLiteral("\"cashier\":\"2\"")},
    };
    for (const Change& c : changes) {
        c.apply();
        // The server keeps the calls of earlier turns, so one more than before is expected.
        const auto before = server->calls().size();
        Outcome o;
        serviceFor(o)->call(QStringLiteral("getPosPccode"));
        ASSERT_TRUE(waitFor([&] { return o.results == 1; })) << c.name;
        ASSERT_EQ(server->calls().size(), before + 1) << c.name;
        const auto& h = server->calls().last().headers;
        // Taken from a clone, since the text dto itself keeps is what is being tested. The check
        // on c.expected below guards this yardstick too: two equally outdated texts would still
        // match each other.
        const QString fresh = dto->cloneAs<model::UserDto>()->toJson();
        EXPECT_EQ(h->get(rt::RemoteObject::kUserInfoHeader).toString(), fresh) << c.name;
        EXPECT_EQ(h->get(Service::kUserDtoHeader).toString(), fresh) << c.name;
        EXPECT_TRUE(fresh.contains(c.expected)) << c.name << ": " << fresh.toStdString();
    }
}

TEST_F(RemotingTest, HeadersWithoutIdentityAndInADebugBuild)
{
    ServiceAnalysis::reset(true);
    Outcome o;
    serviceFor(o)->call(QStringLiteral("getPosPccode"));
    ASSERT_TRUE(waitFor([&] { return o.results == 1; }));
    const auto& h = server->calls()[0].headers;
    EXPECT_EQ(h->get(Service::kDebugHeader).toString(), QStringLiteral("Y"));
    // No identity is set in this test, and then both headers are absent rather than sent empty.
    EXPECT_FALSE(h->has(Service::kUserDtoHeader));
    EXPECT_FALSE(h->has(rt::RemoteObject::kUserInfoHeader));
    const OperationVO* vo =
        ServiceAnalysis::getInstance().operation(server->endpoint() + QStringLiteral("?posTableFacade#getPosPccode"));
    // Figures are filed by endpoint, "?", destination, "#" and operation, so the key has to be put
    // together in exactly that form.
    ASSERT_NE(vo, nullptr);
    // A single call leaves 2 here, so count is not to be read as the number of calls.
    EXPECT_EQ(vo->count, 2);
    EXPECT_GT(vo->request, 0);
    EXPECT_GT(vo->response, 0);
}

TEST_F(RemotingTest, SecureChannelOnlyForLowerCaseHttpsScheme)
{
    const struct {
        const char* endpoint;
        bool secure;
    } cases[] = {{"https://127.0.0.1:1/pos/messagebroker/amf", true},
                 {"HTTPS://127.0.0.1:1/pos/messagebroker/amf", false},
                 {"http://127.0.0.1:1/pos/messagebroker/amf", false}};
    for (const auto& c : cases) {
        // The channel set outlives a change of endpoint. Without this the second and third rows
        // would still see the channel of the first.
        Service::clearChannelSet();
        RemoteConn::endpoint = QString::fromLatin1(c.endpoint);
        auto channel = Service::singletonChannelSet()->currentChannel();
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->isSecure(), c.secure) << c.endpoint;
        EXPECT_EQ(channel->uri(), RemoteConn::endpoint);
        EXPECT_EQ(channel->connectTimeout(), 15);
    }
}

TEST_F(RemotingTest, ChannelSetStaysUntilClearChannelSet)
{
    fake::PosServer other;
    ASSERT_TRUE(other.start());
    Outcome a;
    serviceFor(a)->call(QStringLiteral("getPosPccode"));
    ASSERT_TRUE(waitFor([&] { return a.results == 1; }));

    // Changing the address alone has no effect yet: the next call still goes to the first server.
    RemoteConn::endpoint = other.endpoint();
    Outcome b;
    serviceFor(b)->call(QStringLiteral("getPosPccode"));
    ASSERT_TRUE(waitFor([&] { return b.results == 1; }));
    EXPECT_EQ(server->calls().size(), 2);
    EXPECT_TRUE(other.calls().isEmpty());

    Service::clearChannelSet();
    Outcome c;
    serviceFor(c)->call(QStringLiteral("getPosPccode"));
    ASSERT_TRUE(waitFor([&] { return c.results == 1; }));
    // Still the two earlier calls, so the third went to the other server alone.
    EXPECT_EQ(server->calls().size(), 2);
    EXPECT_EQ(other.calls().size(), 1);
}

TEST_F(RemotingTest, CallsOfOneTurnTravelInOneRequestAndAnswerInCallOrder)
{
    std::vector<QString> order;
    const QStringList ops = {QStringLiteral("getPosPccode"), QStringLiteral("getTableType"),
                             QStringLiteral("getCashierData"), QStringLiteral("getWorkStation")};
    // All four calls are made before the event loop runs again, which is what puts them into one
    // request.
    for (const QString& op : ops)
        Service::create(QStringLiteral("posTableFacade"), [&order, op](rt::ResultEvent&) { order.push_back(op); })
            ->call(op);
    ASSERT_TRUE(waitFor([&] { return order.size() == 4; }));
    EXPECT_EQ(server->amfRequests(), 1);
    ASSERT_EQ(server->calls().size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(server->calls()[i].operation, ops[i]);
        // The response URIs of the request are numbered from 1, so index 0 has "/1".
        EXPECT_EQ(server->calls()[i].responseUri, QStringLiteral("/%1").arg(i + 1));
        EXPECT_EQ(order[std::size_t(i)], ops[i]);
    }
    // A call made from a result goes out in a later request.
    bool done = false;
    // The inner call is made while the first answer is being handled, when its request is already
    // over. With the batch above that makes 1 + 1 + 1 = 3 requests.
    Service::create(QStringLiteral("posTableFacade"), [&](rt::ResultEvent&) {
        Service::create(QStringLiteral("posTableFacade"), [&](rt::ResultEvent&) { done = true; })
            ->call(QStringLiteral("getTableType"));
    })->call(QStringLiteral("getPosPccode"));
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(server->amfRequests(), 3);
}

TEST_F(RemotingTest, AnswersStayInCallOrderAcrossRequests)
{
    // The first request is slow; calls made meanwhile wait for the next one.
    server->scriptDelay(QStringLiteral("getPosPccode"), 200);
    std::vector<int> order;
    Service::create(QStringLiteral("posTableFacade"), [&](rt::ResultEvent&) { order.push_back(1); })
        ->call(QStringLiteral("getPosPccode"));
    // Lets the first request leave. Without this pause both calls would share one request and the
    // count below would be 1.
    settle(30);
    Service::create(QStringLiteral("posTableFacade"), [&](rt::ResultEvent&) { order.push_back(2); })
        ->call(QStringLiteral("getTableType"));
    ASSERT_TRUE(waitFor([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(server->amfRequests(), 2);
}

// One way a call can fail: how to bring it about and the fault code that must reach the callback.
struct FaultCase {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores. The test body compares it as well, to choose extra set-up.
    const char* name;
    std::function<void(fake::PosServer&)> arrange;
    const char* faultCode;
};

class RemotingFaultTest : public RemotingTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RemotingFaultTest, ReachesTheFaultCallbackAndEndsTheMask)
{
    const FaultCase& fc = GetParam();
    fc.arrange(*server);
    // Two cases need a change on the client's side, which arrange cannot make through the server,
    // so they are picked by name. Renaming a case without changing these lines would lose its
    // set-up. The limit of one second runs out well before the scripted delay of 2500 ms.
    if (std::string(fc.name) == "RequestTimeout") RemoteConn::requestTimeout = 1;
    // A server started and stopped again leaves an address where nobody listens. The fixture's own
    // server stays up for the second call below.
    if (std::string(fc.name) == "Refused") {
        fake::PosServer gone;
        ASSERT_TRUE(gone.start());
        RemoteConn::endpoint = gone.endpoint();
        gone.stop();
    }
    Outcome o;
    serviceFor(o)->call(QStringLiteral("getPosPccode"));
    EXPECT_EQ(maskAdds, 1);
    ASSERT_TRUE(waitFor([&] { return o.faults == 1; }, 8000)) << fc.name;
    EXPECT_EQ(o.faultCode, QString::fromLatin1(fc.faultCode)) << fc.name << " " << o.faultDetail.toStdString();
    // However the call fails, the mask is taken down exactly once and num is back at 0.
    EXPECT_EQ(maskRemoves, 1);
    EXPECT_EQ(Service::num, 0);
    ASSERT_EQ(serviceErrors.size(), 1u);
    EXPECT_FALSE(serviceErrors[0].showAlert);
    EXPECT_EQ(serviceErrorLogs, 1);
    EXPECT_EQ(o.results, 0);

    // The channel goes on working after the fault.
    Outcome next;
    // After the refused case the endpoint points to the stopped server. It has to be set before
    // the channel set is cleared and built anew, and the session flag is put back so that the gate
    // cannot hold the next call.
    RemoteConn::endpoint = server->endpoint();
    Service::clearChannelSet();
    Service::session_invalid = false;
    serviceFor(next)->call(QStringLiteral("getTableType"));
    ASSERT_TRUE(waitFor([&] { return next.results == 1 || next.faults == 1; }, 8000));
    // A result here also shows that a reply scripted with scriptHttp stands for one request only.
    EXPECT_EQ(next.results, 1) << fc.name;
}

// Produces the bytes of a genuine answer: a packet with one getCashierData call is encoded and
// given to a server's answerAmf directly, without HTTP. The truncated case needs such bytes to
// cut.
static QByteArray realAnswer()
{
    fake::PosServer s;
    s.start();
    rt::AmfPacket p;
    auto m = std::make_shared<rt::RemotingMessage>();
    m->destination = QStringLiteral("posTableFacade");
    m->operation = QStringLiteral("getCashierData");
    m->body = rt::Value::array();
    // The message goes inside an array of one, and "/1" is the response URI, as for the first call
    // of a request.
    p.messages.append({QStringLiteral("null"), QStringLiteral("/1"), rt::Value::array({rt::Value(m)})});
    return s.answerAmf(rt::encodePacket(p));
}

// The bodies with zero bytes are given with their length, 10 and 6, because QByteArray would
// otherwise stop at the first zero and hold nothing. A cut body, a malformed one and an HTTP 500
// all end in the same code, while the empty packet has one of its own.
INSTANTIATE_TEST_SUITE_P(
    Faults, RemotingFaultTest,
    ::testing::Values(
        FaultCase{"ServerFault",
                  [](fake::PosServer& s) {
                      // Fails this operation alone, so the getTableType call made afterwards gets
                      // its normal answer.
                      s.scriptFault(QStringLiteral("getPosPccode"), QStringLiteral("Server.Processing"),
                                    QStringLiteral("营业点查询失败"), QStringLiteral("detail"));
                  },
                  "Server.Processing"},
        FaultCase{"Refused", [](fake::PosServer&) {}, "Client.Error.MessageSend"},
        FaultCase{"RequestTimeout",
                  [](fake::PosServer& s) { s.scriptDelay(QStringLiteral("getPosPccode"), 2500); },
                  "Client.Error.RequestTimeout"},
        FaultCase{"Truncated",
                  [](fake::PosServer& s) {
                      const QByteArray a = realAnswer();
                      // The first half begins like a real answer and then breaks off, so the fault
                      // comes from the missing rest and not from a bad beginning.
                      s.scriptHttp(200, a.left(a.size() / 2));
                  },
                  "Channel.Call.Failed"},
        FaultCase{"Malformed", [](fake::PosServer& s) { s.scriptHttp(200, QByteArray("\x00\x03garbage!", 10)); },
                  "Channel.Call.Failed"},
        FaultCase{"EmptyPacket", [](fake::PosServer& s) { s.scriptHttp(200, QByteArray("\x00\x03\x00\x00\x00\x00", 6)); },
                  "Server.Acknowledge.Failed"},
        FaultCase{"HttpError", [](fake::PosServer& s) { s.scriptHttp(500, "boom"); }, "Channel.Call.Failed"}),
    [](const ::testing::TestParamInfo<FaultCase>& i) { return std::string(i.param.name); });

TEST_F(RemotingTest, ServerFaultCarriesItsFieldsAndAlertsWithoutFaultCallback)
{
    // Extra data beside the three fault texts. It must reach the callback with its names and
    // values unchanged.
    auto ext = rt::Object::make();
    ext->set(QStringLiteral("from"), QStringLiteral("ZV"));
    ext->set(QStringLiteral("bizType"), QStringLiteral("1"));
    server->scriptFault(QStringLiteral("getPosPccode"), QStringLiteral("BIZ"), QStringLiteral("营业日期已变更"),
                        QStringLiteral("POS_BIZ_DATE_CHANGE"), rt::Value(ext));
    Outcome o;
    serviceFor(o)->call(QStringLiteral("getPosPccode"));
    ASSERT_TRUE(waitFor([&] { return o.faults == 1; }));
    EXPECT_EQ(o.faultCode, QStringLiteral("BIZ"));
    EXPECT_EQ(o.faultString, QStringLiteral("营业日期已变更"));
    EXPECT_EQ(o.faultDetail, QStringLiteral("POS_BIZ_DATE_CHANGE"));
    EXPECT_EQ(o.extendedData.get(QStringLiteral("from")).toString(), QStringLiteral("ZV"));
    EXPECT_EQ(o.extendedData.get(QStringLiteral("bizType")).toString(), QStringLiteral("1"));

    // No fault callback: "service_error" says showAlert.
    server->scriptFault(QStringLiteral("getTableType"), QStringLiteral("X"), QStringLiteral("y"));
    Service::create(QStringLiteral("posTableFacade"))->call(QStringLiteral("getTableType"));
    // The first entry comes from the call above, which had a fault callback. This one has none, so
    // the report asks for an alert.
    ASSERT_TRUE(waitFor([&] { return serviceErrors.size() == 2; }));
    EXPECT_TRUE(serviceErrors[1].showAlert);
    EXPECT_EQ(Service::num, 0);
}

TEST_F(RemotingTest, TraceNamesDestinationAndOperationButNoArguments)
{
    // The debug setting is switched on first and the call is made to fail, so the trace of the
    // fault path is checked along with that of the call.
    ServiceAnalysis::reset(true);
    rt::TraceCapture capture;
    server->scriptFault(QStringLiteral("getPassWordCheck"), QStringLiteral("E"), QStringLiteral("wrong"));
    Outcome o;
    serviceFor(o, QStringLiteral("posSystemFacade"))
        ->call(QStringLiteral("getPassWordCheck"),
               {rt::Value(QStringLiteral("1001")), rt::Value(QStringLiteral("ADMIN")),
                rt::Value(QStringLiteral("TopSecret!9"))});
    ASSERT_TRUE(waitFor([&] { return o.faults == 1; }));
    EXPECT_TRUE(capture.contains(QStringLiteral("getPassWordCheck")));
    // Only the last argument is searched for; it must not appear in any line, neither for the
    // request nor for the fault.
    for (const QString& line : capture.lines()) EXPECT_FALSE(line.contains(QStringLiteral("TopSecret!9"))) << line.toStdString();
}

#include "service/ServiceForPlatform.h"

TEST_F(RemotingTest, PlatformClientHasItsOwnGateAndNoHeaders)
{
    // The platform client keeps its state in static members, which would outlast the test, so it
    // is reset here and again at the end.
    ServiceForPlatform::reset();
    ServiceForPlatform::endpoint = server->endpoint();
    // An identity is present on purpose: the header missing below is then left out by this client,
    // not absent for want of data.
    Service::userDto = std::make_shared<model::UserDto>();
    Service::session_invalid = true;   // not the platform client's gate

    bool answered = false;
    // an operation of the platform, which the test server has no handler for
    server->scriptAnswer(QStringLiteral("ping"), rt::Value(QStringLiteral("pong")), QStringLiteral("platformFacade"));
    auto p = ServiceForPlatform::create(QStringLiteral("platformFacade"), [&](rt::ResultEvent&) { answered = true; });
    EXPECT_NE(p->call(QStringLiteral("ping")), nullptr);
    ASSERT_TRUE(waitFor([&] { return answered; }));
    // Greater than 0 once an answer has come in.
    EXPECT_GT(ServiceForPlatform::lastTimestamp, 0);
    EXPECT_EQ(ServiceForPlatform::num, 0);
    // A call of the platform client does not raise the mask that the main client uses.
    EXPECT_EQ(maskAdds, 0);
    ASSERT_EQ(server->calls().size(), 1);
    EXPECT_FALSE(server->calls()[0].headers->has(Service::kUserDtoHeader));
    EXPECT_FALSE(server->calls()[0].headers->has(Service::kTimeHeader));

    ServiceForPlatform::session_invalid = true;
    int empty = 0;
    // The same rule as in the main client: a held call returns null and runs the fault callback
    // with no event.
    auto held = ServiceForPlatform::create(QStringLiteral("platformFacade"), {}, [&](rt::FaultEvent* e) {
        if (!e) ++empty;
    });
    EXPECT_EQ(held->call(QStringLiteral("ping")), nullptr);
    EXPECT_EQ(empty, 1);
    ServiceForPlatform::reset();
}

// Resetting the program's state drops the calls still under way: their
// answers, arriving later, reach nobody.
TEST_F(RemotingTest, ResetDropsTheCallsUnderWay)
{
    server->scriptDelay(QStringLiteral("getPosPccode"), 300);
    Outcome inFlight, queued;
    serviceFor(inFlight)->call(QStringLiteral("getPosPccode"));
    // Waits until the server has received the call, so that it is truly under way when the calls
    // are dropped.
    ASSERT_TRUE(waitFor([&] { return !server->callsTo("getPosPccode").isEmpty(); }, 8000));
    // Made while the first request is still open, so it waits for the next request and is dropped
    // without having been sent.
    serviceFor(queued)->call(QStringLiteral("getTableType"));
    rt::Channel::dropAllCalls();
    // Cuts the open connection as well; the break must not turn into a fault for a dropped call.
    server->stop();
    // The condition never holds, so this simply runs the event loop for the full time, well past
    // the scripted delay of 300.
    waitFor([] { return false; }, 800);
    // Adds up all three counts, so a result, a fault or an empty fault would each be noticed.
    EXPECT_EQ(inFlight.results + inFlight.faults + inFlight.emptyFaults, 0);
    EXPECT_EQ(queued.results + queued.faults + queued.emptyFaults, 0);
}
