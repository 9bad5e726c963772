#include "support/RunUntil.h"

#include "runtime/display/ImageLoader.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/UnderWay.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace testsupport {

bool nothingUnderWay()
{
    return rt::remotingCallsUnderWay() == 0 && rt::HttpClient::pendingCount() == 0 &&
           rt::socketExchangesUnderWay() == 0 && rt::ImageLoader::pendingCount() == 0;
}

namespace {

// Handles what the loop holds now, without waiting; false when it held
// nothing (a bounded number of rounds: a handler may post again).
bool drain()
{
    auto* dispatcher = QAbstractEventDispatcher::instance();
    bool any = false;
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher || !dispatcher->processEvents(QEventLoop::AllEvents))
            break;
        any = true;
    }
    return any;
}

} // namespace

bool runUntil(const std::function<bool()>& done, const std::function<void()>& step, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) {
            if (!nothingUnderWay())
                std::fprintf(stderr, "runUntil: gave up after %d ms with requests under way (remoting %d, http %d, "
                                     "sockets %d, images %d)\n",
                             ms, rt::remotingCallsUnderWay(), rt::HttpClient::pendingCount(),
                             rt::socketExchangesUnderWay(), rt::ImageLoader::pendingCount());
            return false;
        }
        {
            // a short sleep in the loop: sockets and replies come in meanwhile
            QEventLoop loop;
            QTimer::singleShot(2, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (!nothingUnderWay())
            continue;
        drain();
        if (!nothingUnderWay() || done())
            continue;
        step();
    }
    return true;
}

} // namespace testsupport
