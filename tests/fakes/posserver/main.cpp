// The test POS server as a program:
// posserver_main [--port N] [--seed FILE] [--context NAME] [--lists array|arraycollection]
//                [--terminal-posting-fault before-writing|after-writing|late-answer:SECONDS]
//                [--business-day YYYY-MM-DD]
//
// --business-day moves the seed's dates to that business day (the demo plays
// the hotel's today).
//
// --terminal-posting-fault has the posting of each charge the bank-card
// terminal approved fault once, before or after it wrote the payment line,
// or keeps it and answers SECONDS late (past the client's time-out).
//
// posserver_main --write-settings DIR --url URL writes the server address URL
// into the client's "nolt_pc" settings store under the storage folder DIR
// (the folder the client reads from POS_HOME) and exits, so a client can be
// started against this server without typing the address.
#include "posserver/PosServer.h"
#include "posserver/destinations/Destinations.h"

#include "runtime/storage/Folders.h"
#include "runtime/storage/SettingsStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    quint16 port = 8080;
    QString seed;
    QString context = QStringLiteral("pos");
    QString settingsDir, url, lists, postingFault, businessDay;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--port")) port = quint16(args[i + 1].toUInt());
        else if (args[i] == QLatin1String("--seed")) seed = args[i + 1];
        else if (args[i] == QLatin1String("--context")) context = args[i + 1];
        else if (args[i] == QLatin1String("--write-settings")) settingsDir = args[i + 1];
        else if (args[i] == QLatin1String("--url")) url = args[i + 1];
        else if (args[i] == QLatin1String("--lists")) lists = args[i + 1];
        else if (args[i] == QLatin1String("--terminal-posting-fault")) postingFault = args[i + 1];
        else if (args[i] == QLatin1String("--business-day")) businessDay = args[i + 1];
    }
    if (!settingsDir.isEmpty()) {
        if (url.isEmpty()) {
            QTextStream(stderr) << "posserver: --write-settings needs --url\n";
            return 2;
        }
        rt::Folders::setStorageDir(settingsDir);
        auto store = rt::SettingsStore::getLocal(QStringLiteral("nolt_pc"));
        store->setValue(QStringLiteral("orvyPlatformURL"), url);
        if (!store->flush()) {
            QTextStream(stderr) << "posserver: cannot write the settings in " << settingsDir << "\n";
            return 1;
        }
        return 0;
    }
    fake::PosServer server(context);
    server.setListAllCachedTables(true);
    if (lists.compare(QLatin1String("arraycollection"), Qt::CaseInsensitive) == 0)
        server.setListEncoding(fake::PosServer::ListEncoding::ArrayCollection);
    if (!businessDay.isEmpty()) {
        const QDate day = QDate::fromString(businessDay, Qt::ISODate);
        if (!day.isValid()) {
            QTextStream(stderr) << "posserver: --business-day takes a date YYYY-MM-DD\n";
            return 2;
        }
        server.setBusinessDay(day);
    }
    if (!server.start(port, seed)) {
        QTextStream(stderr) << "posserver: cannot start on port " << port << "\n";
        return 1;
    }
    if (!postingFault.isEmpty() && !fake::destinations::installTerminalPostingFault(server, postingFault)) {
        QTextStream(stderr) << "posserver: --terminal-posting-fault takes before-writing, after-writing or late-answer:SECONDS\n";
        return 2;
    }
    QTextStream(stdout) << "posserver listening at " << server.endpoint() << "\n";
    return app.exec();
}
