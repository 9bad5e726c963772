// The report viewer's memory on the largest page a template may ask for
// (14,400 points square, with texts all over it): shown at 100 %, then at
// every zoom step up to 400 % and back, scrolled, and in two-page view. Goal,
// printed last as a ratio: the peak resident memory over the program's own
// (the module loaded, the report rendered, nothing shown) stays within 200 MB.
#include "reporthost/ReportHost.h"

#include "runtime/core/Make.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "ruvo/core/Application.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// One of the /proc/self/status lines, in MB.
double statusMb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

QString hugeTemplate()
{
    QString texts;
    for (int y = 0; y < 14000; y += 700)
        for (int x = 0; x < 14000; x += 1400)
            texts += QStringLiteral(R"(<text x="%1" y="%2" width="300" height="40" size="24">第 %1, %2 点</text>)").arg(x).arg(y);
    return QStringLiteral(R"(<report pageWidth="14400" pageHeight="14400" marginLeft="0" marginRight="0" marginTop="0" marginBottom="0">
  <band kind="title" height="14400">%1<rect x="10" y="10" width="14380" height="14380" color="#000000"/></band>
</report>)")
        .arg(texts);
}

struct Scene {
    rt::DisplayObject* named(rt::DisplayObject* n, const QString& name)
    {
        if (n->name() == name)
            return n;
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(n))
            for (const auto& k : c->children())
                if (auto* f = named(k.get(), name))
                    return f;
        return nullptr;
    }
    void press(const QString& key)
    {
        rt::DisplayObject* b = named(stage.get(), key);
        if (!b)
            return;
        const QPointF at = b->localToGlobal(QPointF(b->width() / 2, b->height() / 2));
        stage->mouseMove(at.x(), at.y());
        stage->mouseDown(at.x(), at.y());
        stage->mouseUp(at.x(), at.y());
        clock.stepFrame();
        stage->renderToImage();
    }
    void wheel(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            stage->mouseMove(600, 400);
            stage->wheel(600, 400, -3);
            clock.stepFrame();
        }
        stage->renderToImage();
    }

    rt::TestClock clock {0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app = rt::make<ruvo::Application>();
    reporthost::ReportHost host;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    QTemporaryDir dir;
    rt::Folders::setProgramDir(dir.path());
    rt::Folders::setStorageDir(dir.path());
    Scene s;
    s.stage->addChild(s.app);
    if (!s.host.load()) {
        std::fprintf(stderr, "the module does not load: %s\n", qPrintable(s.host.error()));
        return 1;
    }
    s.app->addChild(s.host.container());
    s.host.viewer().setWidth(1024);
    s.host.viewer().setHeight(769);
    s.clock.stepFrames(2);
    s.host.viewer().loadReportFromString(hugeTemplate());
    s.stage->renderToImage();
    const double own = statusMb("VmRSS:");
    s.host.viewer().showReport(rt::Value::array({}));
    for (int i = 0; i < 20; ++i)
        s.clock.stepFrame();
    s.stage->renderToImage();
    std::printf("shown at 100 %%: %.0f MB resident\n", statusMb("VmRSS:"));
    for (int i = 0; i < 7; ++i)
        s.press(QStringLiteral("zoomIn"));
    std::printf("at 400 %%: %.0f MB resident\n", statusMb("VmRSS:"));
    s.wheel(20);
    s.press(QStringLiteral("twoPages"));
    s.press(QStringLiteral("continuous"));
    s.wheel(20);
    for (int i = 0; i < 10; ++i)
        s.press(QStringLiteral("zoomOut"));
    s.press(QStringLiteral("fitPage"));
    const double peak = statusMb("VmHWM:");
    std::printf("resident memory: %.0f MB before showing, peak %.0f MB (%.0f MB over the program's own)\n", own, peak,
                peak - own);
    std::printf("goal ratio: %.2f (peak memory over the program's own / 200 MB, goal <= 1)\n", (peak - own) / 200.0);
    return 0;
}
