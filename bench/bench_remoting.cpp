// Remote calls through Service against the test POS server on loopback:
// 1,000 small calls one after the other, and one call answering 5 MB. Beside
// each, a plain HTTP POST of the same request bytes made directly with
// QNetworkAccessManager to the same server, as the baseline.

#include "posserver/PosServer.h"

#include "entity/ModelAliases.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/vo/RemoteResults.h"

#include "runtime/amf/AmfPacket.h"
#include "runtime/value/ByteArray.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSmallCalls = 1000;
// 5 * 1024 * 1024 = 5,242,880. The "big" handler answers this many bytes and
// BM_Service_FiveMegabytes checks the length it receives against the same constant, so the two
// stay in step.
constexpr int kBigBytes = 5 * 1024 * 1024;

fake::PosServer& server()
{
    // Built on the first call and never deleted, so one server answers every benchmark in the
    // process.
    static fake::PosServer* s = [] {
        auto* p = new fake::PosServer();
        p->start();
        p->setHandler(QStringLiteral("benchFacade"), QStringLiteral("big"),
                      [](const fake::PosServer::Call&) { return rt::Value::bytes(QByteArray(kBigBytes, 'x')); });
        // Echoes the first argument, so the answer is about as small as the request.
        p->setHandler(QStringLiteral("benchFacade"), QStringLiteral("small"),
                      [](const fake::PosServer::Call& c) { return c.arg(0); });
        return p;
    }();
    return *s;
}

void prepareClient()
{
    // This client state is static and shared by the process, so each Service benchmark sets it
    // again before its timed loop.
    Service::reset();
    RemoteConn::endpoint = server().endpoint();
    RemoteConn::requestTimeout = 60;
    Service::session_invalid = false;
}

// `done` is taken by reference because the callbacks change it while the loop runs; a copy would
// never turn true. There is no limit on the wait, so every way a call can end has to set it.
void runUntil(const bool& done)
{
    QEventLoop loop;
    while (!done) loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// The request packet a Service sends for one call.
QByteArray requestBytes(const QString& operation, const rt::Value& arg)
{
    auto m = std::make_shared<rt::RemotingMessage>();
    m->destination = QStringLiteral("benchFacade");
    m->operation = operation;
    // The arguments travel as an array, so `arg` is what the handler reads as c.arg(0).
    m->body = rt::Value::array({arg});
    m->setHeader(QStringLiteral("DSId"), QStringLiteral("nil"));
    rt::AmfPacket p;
    p.messages.append({QStringLiteral("null"), QStringLiteral("/1"), rt::Value::array({rt::Value(m)})});
    return rt::encodePacket(p);
}

void BM_Service_SmallCalls(benchmark::State& state)
{
    prepareClient();
    for (auto _ : state) {
        int answered = 0;
        bool done = false;
        // Each answer starts the next call, so only one is under way at a time. The lambdas hold
        // references to this iteration's locals, which stay alive because runUntil returns only
        // after the chain has ended. The 1,000th answer sets `done` instead of calling again.
        std::function<void()> next = [&] {
            Service::create(QStringLiteral("benchFacade"), [&](rt::ResultEvent&) {
                if (++answered == kSmallCalls) done = true;
                else next();
            }, [&](rt::FaultEvent*) { done = true; })->call(QStringLiteral("small"), {rt::Value(QStringLiteral("营业点100"))});
        };
        next();
        runUntil(done);
        // A fault ends the chain early: if call 401 fails, `answered` stays at 400 and the run is
        // reported as an error rather than as a fast time.
        if (answered != kSmallCalls) state.SkipWithError("a call failed");
    }
    state.SetItemsProcessed(state.iterations() * kSmallCalls);
}
// Wall-clock time is used because much of a call is spent waiting on the socket, which CPU time
// would not count.
BENCHMARK(BM_Service_SmallCalls)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainPost_SmallCalls(benchmark::State& state)
{
    QNetworkAccessManager nam;
    // Encoded once before timing starts, so the baseline covers neither building the packet nor
    // decoding the answer.
    const QByteArray body = requestBytes(QStringLiteral("small"), rt::Value(QStringLiteral("营业点100")));
    QNetworkRequest req{QUrl(server().endpoint())};
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-amf"));
    for (auto _ : state) {
        int answered = 0;
        bool done = false;
        std::function<void()> next = [&] {
            QNetworkReply* r = nam.post(req, body);
            QObject::connect(r, &QNetworkReply::finished, r, [&, r] {
                // The reply is still emitting its signal here, so it is deleted later from the
                // event loop, which also keeps it valid for readAll().
                r->deleteLater();
                benchmark::DoNotOptimize(r->readAll());
                if (++answered == kSmallCalls) done = true;
                else next();
            });
        };
        next();
        runUntil(done);
    }
    state.SetItemsProcessed(state.iterations() * kSmallCalls);
}
BENCHMARK(BM_PlainPost_SmallCalls)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Service_FiveMegabytes(benchmark::State& state)
{
    prepareClient();
    for (auto _ : state) {
        bool done = false;
        qsizetype size = 0;
        Service::create(QStringLiteral("benchFacade"), [&](rt::ResultEvent& e) {
            // An answer that is not a byte array counts as 0 bytes and so fails the length check
            // below, as does a fault, which leaves `size` at 0.
            size = e.result().asBytes() ? e.result().asBytes()->length() : 0;
            done = true;
        }, [&](rt::FaultEvent*) { done = true; })->call(QStringLiteral("big"), {});
        runUntil(done);
        if (size != kBigBytes) state.SkipWithError("short answer");
    }
    // Counts the answer's payload alone, without the request or the packet around it.
    state.SetBytesProcessed(state.iterations() * int64_t(kBigBytes));
}
BENCHMARK(BM_Service_FiveMegabytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainPost_FiveMegabytes(benchmark::State& state)
{
    QNetworkAccessManager nam;
    // The "big" handler ignores its arguments, so a null is enough here.
    const QByteArray body = requestBytes(QStringLiteral("big"), rt::Value::null());
    QNetworkRequest req{QUrl(server().endpoint())};
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-amf"));
    for (auto _ : state) {
        bool done = false;
        QNetworkReply* r = nam.post(req, body);
        QObject::connect(r, &QNetworkReply::finished, r, [&, r] {
            r->deleteLater();
            benchmark::DoNotOptimize(r->readAll());
            done = true;
        });
        runUntil(done);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kBigBytes));
}
BENCHMARK(BM_PlainPost_FiveMegabytes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before the server and the network classes are used, since their events are
    // delivered through it.
    QCoreApplication app(argc, argv);
    model::registerModelAliases();
    registerServiceAliases();
    // Starts the server now, so that its setup does not fall into the first benchmark.
    server();
    benchmark::Initialize(&argc, argv);
    // An unknown command-line flag ends the program with code 1 before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
