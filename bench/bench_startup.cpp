// Start-up time: from process start to the first drawn frame of the login
// screen, beside a bare QRasterWindow started the same way in the same run.
// Each iteration spawns this program as a child (offscreen platform) in one
// of two modes and measures the child's wall time:
//   --startup-child=login  builds the program's root on a stage in a window and
//                          exits right after the first paint that shows the login screen;
//   --startup-child=bare   shows a bare QRasterWindow and exits after its first paint.
#include "runtime/core/AppDescriptor.h"
#include "runtime/core/Make.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/window/Window.h"
#include "shell/LogoutView.h"
#include "shell/MainView.h"
#include "shell/NoltForPad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRasterWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

QString g_self;
QElapsedTimer g_clock;
void mark(const char* what)
{
    if (qEnvironmentVariableIsSet("POS_BENCH_TRACE"))
        std::fprintf(stderr, "%6.1f ms %s\n", g_clock.nsecsElapsed() / 1e6, what);
}

bool showsLogin(const rt::DisplayObject& node)
{
    // the login view counts once it has been created, measured and laid out
    if (auto* v = dynamic_cast<const LogoutView*>(&node))
        return v->initialized() && v->width() > 0 && v->height() > 0 && v->numChildren() > 0;
    if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&node)) {
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto child = c->getChildAt(i); child && showsLogin(*child))
                return true;
    }
    return false;
}

// The program's window; quits after the first paint with the login screen on stage.
class LoginWindow : public rt::Window {
public:
    using rt::Window::Window;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        rt::Window::paintEvent(e);
        mark("paint");
        if (!done_ && showsLogin(stage())) {
            done_ = true;
            // POS_BENCH_SNAPSHOT=<file.png>: keep the frame, to see what was measured
            if (const QString shot = qEnvironmentVariable("POS_BENCH_SNAPSHOT"); !shot.isEmpty())
                stage().renderToImage().save(shot);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        } else if (!done_) {
            requestUpdate();
        }
    }

private:
    bool done_ = false;
};

class BareWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRect(0, 0, width(), height()), QColor(0xF2, 0xF2, 0xF2));
        if (!done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    }

private:
    bool done_ = false;
};

int runLoginChild(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    mark("application");
    rt::AppDescriptor::setCurrent(QStringLiteral("com.zarvelle.noltforpc"));
    auto stage = std::make_shared<rt::Stage>(1024, 769);
    stage->setColor(0xF2F2F2);
    stage->setFrameRate(24);
    auto root = rt::make<NoltForPad>();
    stage->addChild(root);
    mark("root built");
    LoginWindow window(stage);
    MainView::closeWindow = [] {};
    MainView::minimizeWindow = [] {};
    window.resize(1024, 769);
    window.show();
    mark("shown");
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); }); // never hang the bench
    return app.exec();
}

int runBareChild(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    BareWindow window;
    window.resize(1024, 769);
    window.show();
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}

void runChild(benchmark::State& state, const char* mode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // the program's settings and cache go to a scratch folder, not the user's
    static QTemporaryDir home;
    env.insert(QStringLiteral("POS_HOME"), home.path());
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setStandardErrorFile(QProcess::nullDevice());
        child.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        child.start(g_self, {QStringLiteral("--startup-child=%1").arg(QLatin1String(mode))});
        if (!child.waitForStarted(10000) || !child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished(1000);
            state.SkipWithError("child did not start or finish");
            return;
        }
        const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("child failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartupLoginScreen(benchmark::State& state) { runChild(state, "login"); }
void BM_StartupBareWindow(benchmark::State& state) { runChild(state, "bare"); }

BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupLoginScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    g_clock.start();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--startup-child=login") == 0)
            return runLoginChild(argc, argv);
        if (std::strcmp(argv[i], "--startup-child=bare") == 0)
            return runBareChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
