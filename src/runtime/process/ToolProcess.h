#pragma once
// A program run for its output: started with an argument list (never through
// a shell), its standard output handed over as it arrives, on the UI thread.
// Killed when stopped or destroyed.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;

namespace rt::process {

class ToolProcess {
public:
    using Output = std::function<void(const QByteArray& bytes)>;
    ToolProcess() = default;
    ~ToolProcess();
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    // Starts program; an earlier run is stopped first.
    void start(const QString& program, const QStringList& args, Output onOutput);
    void stop();
    bool running() const;

private:
    QProcess* m_process = nullptr;
};

} // namespace rt::process
