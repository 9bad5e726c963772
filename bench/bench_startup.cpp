// Start-up time: the real program (noltforpc of the same build) from process
// start to its first drawn frame, beside a bare QRasterWindow started the same
// way to its first frame, in the same run. Both run as child processes on the
// offscreen platform and end right after that frame: the program through its
// window's POS_EXIT_AFTER_FIRST_FRAME switch, with a fresh settings folder
// each time and its update servers pointed at a closed loopback port.
// Goal: at most 1.2 times the bare window that draws the login screen's texts
// and pictures (the last line). Both floors are printed: the bare window, and
// the bare window with the login screen's texts and pictures. The build is
// also installed into a temporary prefix and that copy started through its
// link in bin: at most 1.05x the build tree's program.
//   --startup-child=bare   shows a bare QRasterWindow and exits after its first paint.
//   --startup-child=text   the same window drawing the login screen's texts and
//                          pictures: what that first frame costs at the least
//                          (the font configuration read, the CJK font opened,
//                          its glyphs laid out and drawn, the pictures decoded
//                          from the program's folder and drawn).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRasterWindow>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

QString g_self;
QString g_program;

// The login screen's pictures, as the program's folder holds them.
const char* const kPictures[] = {"app_icon.png",
                                 "minimizable_up.png",
                                 "close_up.png",
                                 "loginviewsettingicon.png",
                                 "loginview_line.png",
                                 "loginview_textinput_hotelcode.png",
                                 "loginview_textinput_username.png",
                                 "loginview_textinput_password.png"};

// The login screen's texts with their pixel sizes and places.
struct LoginText {
    const char* text;
    int size;
    int x, y;
};
const LoginText kTexts[] = {{"酒店代码", 13, 412, 276},   {"用户名", 13, 412, 327}, {"密码", 13, 412, 378},
                            {"登录", 15, 446, 446},       {"刷卡登录", 15, 582, 446},
                            {"综合收银扫码登录", 12, 464, 502}, {"1.0.0", 12, 970, 744}};

class BareWindow : public QRasterWindow {
public:
    explicit BareWindow(bool text) : text_(text) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRect(0, 0, width(), height()), QColor(0xF2, 0xF2, 0xF2));
        if (text_) {
            // the pictures decoded from the program's folder and drawn
            const QString assets = QCoreApplication::applicationDirPath() + QStringLiteral("/../app/assets/");
            int x = 20;
            for (const char* name : kPictures) {
                const QImage picture(assets + QString::fromLatin1(name));
                p.drawImage(QPoint(x, 20), picture);
                x += picture.width() + 4;
            }
            // the texts laid out and drawn in the program's font, as its
            // text fields do (the CJK family, pixel sizes, no hinting,
            // design metrics)
            for (const LoginText& t : kTexts) {
                QFont font;
                font.setFamilies({QStringLiteral("WenQuanYi Micro Hei")});
                font.setPixelSize(t.size);
                font.setKerning(false);
                font.setHintingPreference(QFont::PreferNoHinting);
                QTextLayout layout(QString::fromUtf8(t.text), font);
                QTextOption option;
                option.setWrapMode(QTextOption::NoWrap);
                option.setUseDesignMetrics(true);
                layout.setTextOption(option);
                layout.beginLayout();
                QTextLine line = layout.createLine();
                line.setLineWidth(1e6);
                layout.endLayout();
                p.setPen(QColor(0x33, 0x33, 0x33));
                layout.draw(&p, QPointF(t.x, t.y));
            }
        }
        if (!done_) {
            done_ = true;
            // ends as the program's window switch ends it: at once, without
            // taking the process apart
            QTimer::singleShot(0, qApp, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
    }

private:
    bool text_;
    bool done_ = false;
};

int runBareChild(int argc, char** argv, bool text)
{
    QGuiApplication app(argc, argv);
    BareWindow window(text);
    window.resize(1024, 769);
    window.show();
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}

// One start of the program (or of the bare window): the child's wall time in
// seconds, nothing when it failed.
std::optional<double> startExe(const QString& exe);

std::optional<double> startOnce(bool program)
{
    return startExe(program ? g_program : QString());
}

const QString kTextChild = QStringLiteral("text:");

// The bare window when exe is empty, the window with texts for kTextChild,
// else that program.
std::optional<double> startExe(const QString& exe)
{
    QTemporaryDir home, documents;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("POS_HOME"), home.path());
    env.insert(QStringLiteral("POS_DOCUMENTS"), documents.path());
    env.insert(QStringLiteral("POS_UPDATE_SERVER"), QStringLiteral("http://127.0.0.1:9"));
    env.insert(QStringLiteral("POS_ASSET_SERVER"), QStringLiteral("http://127.0.0.1:9"));
    env.insert(QStringLiteral("POS_EXIT_AFTER_FIRST_FRAME"), qEnvironmentVariable("POS_BENCH_SNAPSHOT", "1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    if (exe == kTextChild)
        child.start(g_self, {QStringLiteral("--startup-child=text")});
    else if (!exe.isEmpty())
        child.start(exe, {});
    else
        child.start(g_self, {QStringLiteral("--startup-child=bare")});
    if (!child.waitForStarted(10000) || !child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished(1000);
        return std::nullopt;
    }
    const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    return seconds;
}

void runChild(benchmark::State& state, bool program)
{
    for (auto _ : state) {
        const auto seconds = startOnce(program);
        if (!seconds) {
            state.SkipWithError("child did not start, finish or succeed");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}

void BM_StartupBareWindow(benchmark::State& state) { runChild(state, false); }
void BM_StartupProgram(benchmark::State& state) { runChild(state, true); }

BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupProgram)->UseManualTime()->Unit(benchmark::kMillisecond);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

constexpr int kStarts = 41;

// The median ms to the first frame of a and of b (empty: the bare window),
// started in turns, each side first in every other pair so neither gains by
// the other warming the machine; the first pair only warms the file cache.
std::optional<std::pair<double, double>> startsInTurns(const QString& a, const QString& b)
{
    std::vector<double> first, second;
    for (int i = 0; i < kStarts + 1; ++i) {
        std::optional<double> x, y;
        if (i % 2) {
            y = startExe(b);
            x = startExe(a);
        } else {
            x = startExe(a);
            y = startExe(b);
        }
        if (!x || !y)
            return std::nullopt;
        if (i == 0)
            continue;
        first.push_back(*x * 1000);
        second.push_back(*y * 1000);
    }
    return std::make_pair(median(first), median(second));
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--startup-child=bare") == 0 || std::strcmp(argv[i], "--startup-child=text") == 0)
            return runBareChild(argc, argv, std::strcmp(argv[i], "--startup-child=text") == 0);
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    g_program = QCoreApplication::applicationDirPath() + QStringLiteral("/../app/noltforpc");
    if (!QFileInfo(g_program).isExecutable()) {
        std::fprintf(stderr, "bench_startup: %s is not built\n", qPrintable(g_program));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Starts taken in turns, so both sides see the same machine: the bare
    // window against the program, then the window with the login screen's
    // texts and pictures against the program.
    const auto bare = startsInTurns(QString(), g_program);
    const auto text = bare ? startsInTurns(kTextChild, g_program) : std::nullopt;
    if (!bare || !text) {
        std::printf("goal ratio: not measured (a child failed; goal <= 1.2)\n");
        return 1;
    }
    std::printf("floor, the bare window to the first frame, median of %d starts: %.1f ms (noltforpc in turns with "
                "it %.1f ms, %.2f of it)\n",
                kStarts, bare->first, bare->second, bare->second / bare->first);
    std::printf("floor, the bare window with the login screen's texts and pictures, median of %d starts: %.1f ms "
                "(%.2f of the bare window)\n",
                kStarts, text->first, text->first / bare->first);

    // The installed copy, started through its link, in turns with the build
    // tree's program.
    QTemporaryDir prefix;
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.setStandardOutputFile(QProcess::nullDevice());
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"),
                                            QCoreApplication::applicationDirPath() + QStringLiteral("/.."),
                                            QStringLiteral("--prefix"), prefix.path()});
    const QString installed = prefix.path() + QStringLiteral("/bin/noltforpc");
    const bool built = install.waitForFinished(120000) && install.exitCode() == 0 && QFileInfo(installed).isExecutable();
    const auto copy = built ? startsInTurns(g_program, installed) : std::nullopt;
    if (copy)
        std::printf("installed ratio: %.2f (installed copy %.1f ms / build tree's program %.1f ms to the first "
                    "frame, median of %d starts; goal <= 1.05: %s)\n",
                    copy->second / copy->first, copy->second, copy->first, kStarts,
                    copy->second / copy->first <= 1.05 ? "met" : "missed");
    else
        std::printf("installed ratio: not measured (%s; goal <= 1.05)\n", built ? "a child failed" : "the install failed");

    const double ratio = text->second / text->first;
    std::printf("to the first frame, median of %d starts: noltforpc %.1f ms, the window with the login screen's "
                "texts and pictures %.1f ms\n", kStarts, text->second, text->first);
    std::printf("goal ratio: %.2f (noltforpc / the bare window with the login screen's texts and pictures; goal "
                "<= 1.2: %s)\n", ratio, ratio <= 1.2 ? "met" : "missed");
    return copy ? 0 : 1;
    return 0;
}
