// A program run for its output: arguments passed as they are, output handed
// over as it arrives, the program killed when stopped.

#include "runtime/process/ToolProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

bool spin(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST(ToolProcess, OutputArrivesAndArgumentsAreNotParsedByAShell)
{
    if (!QFile::exists("/bin/echo"))
        GTEST_SKIP() << "no /bin/echo";
    rt::process::ToolProcess tool;
    QByteArray out;
    tool.start("/bin/echo", {"a;b", "$HOME", "主机"}, [&](const QByteArray& b) { out += b; });
    ASSERT_TRUE(spin([&] { return out.endsWith('\n'); }));
    EXPECT_EQ(out, QByteArray("a;b $HOME 主机\n"));

    if (!QFile::exists("/bin/sleep"))
        return;
    tool.start("/bin/sleep", {"30"}, {});
    ASSERT_TRUE(spin([&] { return tool.running(); }));
    tool.stop();
    EXPECT_FALSE(tool.running());
}

} // namespace
