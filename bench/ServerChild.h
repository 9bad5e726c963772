#pragma once
// The test POS server in a child process, so that its own database (which
// keeps every bill of a long run) is not counted in the memory of the
// program measured beside it.
#include "entity/ModelAliases.h"
#include "posserver/PosServer.h"
#include "service/vo/RemoteResults.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace daybench {

struct ServerProcess {
    pid_t pid = -1;
    quint16 port = 0;
    QString bizDate;   // the seed's "bizDate"
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    QString endpoint() const { return baseUrl() + QStringLiteral("/pos/messagebroker/amf"); }
};

// Forks the server before the program's own application exists; the child
// answers until it is ended.
inline ServerProcess startServer(int argc, char** argv)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("no pipe");
    ServerProcess s;
    s.pid = fork();
    if (s.pid < 0)
        throw std::runtime_error("no fork");
    if (s.pid == 0) {
        close(fds[0]);
        QCoreApplication app(argc, argv);
        model::registerModelAliases();
        registerServiceAliases();
        fake::PosServer server;
        server.setListAllCachedTables(true);
        if (!server.start())
            _exit(2);
        const QByteArray line =
            QByteArray::number(server.port()) + '\n' + server.seed().value("bizDate").toString().toUtf8() + '\n';
        if (write(fds[1], line.constData(), size_t(line.size())) != line.size())
            _exit(3);
        close(fds[1]);
        app.exec();
        _exit(0);
    }
    close(fds[1]);
    QByteArray got;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        got.append(buf, int(n));
    close(fds[0]);
    const QList<QByteArray> lines = got.split('\n');
    if (lines.size() < 2 || lines[0].toInt() <= 0)
        throw std::runtime_error("the test server does not start");
    s.port = quint16(lines[0].toInt());
    s.bizDate = QString::fromUtf8(lines[1]);
    return s;
}

inline void stopServer(const ServerProcess& s)
{
    if (s.pid > 0) {
        kill(s.pid, SIGTERM);
        waitpid(s.pid, nullptr, 0);
    }
}

} // namespace daybench
