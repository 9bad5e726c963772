/*
 * Runs one QProcess at a time, pushing its standard output to a callback until it ends or is
 * killed.
 */
#include "runtime/process/ToolProcess.h"

#include <QProcess>

namespace rt::process {

ToolProcess::~ToolProcess()
{
    stop();
}

void ToolProcess::start(const QString& program, const QStringList& args, Output onOutput)
{
    stop();
    m_process = new QProcess();
    QProcess* p = m_process;
    QObject::connect(p, &QProcess::readyReadStandardOutput, p, [p, onOutput] {
        const QByteArray bytes = p->readAllStandardOutput();
        if (onOutput)
            onOutput(bytes);
    });
    // Error output is read and dropped so that it does not pile up in the process's buffer.
    QObject::connect(p, &QProcess::readyReadStandardError, p, [p] { p->readAllStandardError(); });
    p->start(program, args);
}

void ToolProcess::stop()
{
    if (!m_process)
        return;
    // Disconnecting first keeps the wait below, which may block for 500 ms, from calling the
    // output handler.
    m_process->disconnect();
    m_process->kill();
    m_process->waitForFinished(500);
    delete m_process;
    m_process = nullptr;
}

bool ToolProcess::running() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

} // namespace rt::process
