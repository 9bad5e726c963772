// The report viewer's memory on the largest page a template may ask for
// (14,400 points square, with texts all over it): shown at 100 %, then at
// every zoom step up to 400 % and back, scrolled, and in two-page view. Goal,
// printed last as a ratio: the peak resident memory over the program's own
// (the module loaded, the report rendered, nothing shown) stays within 200 MB.
#include "ReportStage.h"

#include "runtime/storage/Folders.h"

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

// The stage, scrolled with the wheel.
struct Scene : ReportStage {
    void wheel(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            stage->mouseMove(600, 400);
            stage->wheel(600, 400, -3);
            clock.stepFrame();
        }
        stage->renderToImage();
    }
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
