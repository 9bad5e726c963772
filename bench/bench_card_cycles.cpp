// A card read pushed to the quick-cashier screen after 2,000 cycles of taking
// and giving back the reader (IntSocketUtilRegister / IntSocketUtilRemove: a
// shift's bills, presses of 确定 and slides of the card panel) against the
// same read after 20 cycles. Each cycle is real: the automatic card client
// connects to the fake local interface service on loopback, sends its read
// command and closes with the close frame. A read is timed from the
// service's push to the screen's handler, the reply read and cut on the way.
// Goal: after 2,000 cycles a read costs at most 1.2 times what it costs after
// 20 (nothing is left behind by a cycle); the last line prints that ratio.
#include "interfaceservice/InterfaceService.h"
#include "posInterface/IntSocketUtilForAutoVipReadUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "view/fastfoodforauto/FastFoodViewAuto.h"
#include "view/orderview/OrderViewTableHeader.h"
#include "ScreenBench.h"

#include <QCoreApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <cstdio>

namespace {

struct Scene : screenbench::ScreenScene<views::FastFoodViewAuto> {
    Scene()
    {
        setUp();
        service.setCardPushOnly(true);
        service.listen();
        EncryptedLocalStoreUtil::setItem(IntSocketUtilForAutoVipReadUtil::SYS_MEMBERCARD_SERVER, service.hostText());
        LoadConfig::isAutoControlKc = QStringLiteral("T");
        clock.stepFrames(2);
    }
    ~Scene()
    {
        view->IntSocketUtilRemove();
        tearDown();
        service.close();
    }
    // Runs the loop until done, the queue's pacing stepped on the test clock.
    bool spin(const std::function<bool()>& done)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > 5000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            // sockets closed and given up are deleted as a running loop would
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return true;
    }
    // Takes the reader: its read command has reached the service.
    void take()
    {
        const int before = service.readsReceived();
        view->IntSocketUtilRegister();
        // a read queued behind the last one goes when the pacing lets it
        clock.advance(100);
        spin([&] {
            if (service.readsReceived() > before)
                return true;
            clock.advance(10);
            return false;
        });
        service.clearRecord();
    }
    void cycles(int n)
    {
        for (int i = 0; i < n; ++i) {
            take();
            view->IntSocketUtilRemove();
            clock.advance(1);
        }
    }
    // One pushed read, in ms: from the service's write to the screen's handler.
    double read()
    {
        const int before = view->pushedReads;
        QElapsedTimer t;
        t.start();
        service.pushCard(QStringLiteral("208|SUCCESS|读卡成功|VC2301"));
        spin([&] { return view->pushedReads > before; });
        return double(t.nsecsElapsed()) / 1e6;
    }
    std::vector<double> reads(int n)
    {
        take();
        std::vector<double> out;
        for (int i = 0; i < n; ++i)
            out.push_back(read());
        view->IntSocketUtilRemove();
        return out;
    }
    fake::InterfaceService service;
};

// The goal: in each round one scene, its reads timed after 20 cycles and
// again after 2,000; the medians of all rounds. (A cycle waits for its read
// to reach the service, so 2,000 of them take a few minutes.)
double cyclesRatio(int rounds, int readsPerPoint)
{
    std::vector<double> early, late;
    for (int r = 0; r < rounds; ++r) {
        Scene scene;
        scene.cycles(20);
        for (double ms : scene.reads(readsPerPoint))
            early.push_back(ms);
        scene.cycles(2000 - 20 - 1);
        for (double ms : scene.reads(readsPerPoint))
            late.push_back(ms);
    }
    const double a = screenbench::median(early), b = screenbench::median(late);
    std::printf("pushed card read, median of %d: after 2000 cycles %.4f ms, after 20 cycles %.4f ms\n",
                rounds * readsPerPoint, b, a);
    return b / a;
}

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        const double ratio = cyclesRatio(1, 200);
        std::printf("goal ratio: %.2f (read after 2000 register/remove cycles / after 20; goal <= 1.2: %s)\n", ratio,
                    ratio <= 1.2 ? "met" : "missed");
    });
}
