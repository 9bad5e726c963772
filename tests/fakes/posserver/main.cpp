// The test POS server as a program: posserver_main [--port N] [--seed FILE] [--context NAME]
#include "posserver/PosServer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    quint16 port = 8080;
    QString seed;
    QString context = QStringLiteral("pos");
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--port")) port = quint16(args[i + 1].toUInt());
        else if (args[i] == QLatin1String("--seed")) seed = args[i + 1];
        else if (args[i] == QLatin1String("--context")) context = args[i + 1];
    }
    fake::PosServer server(context);
    if (!server.start(port, seed)) {
        QTextStream(stderr) << "posserver: cannot start on port " << port << "\n";
        return 1;
    }
    QTextStream(stdout) << "posserver listening at " << server.endpoint() << "\n";
    return app.exec();
}
