// The fake local interface service as a program, for the demo:
// interfaceservice_main            listens on free loopback ports, prints
//                                  "interfaceservice listening at <host>" and
//                                  "interfaceservice doorcard at <host>", then
//                                  one line per frame received and answered
//                                  and per bill printed
// interfaceservice_main --door-lock LOCK
//                                  the same, with a valid room key card of
//                                  that lock number on the key-card writer
// interfaceservice_main --write-settings DIR --host HOST [--doorcard HOST]
//                                  writes the workstation settings that name
//                                  the service hosts (the print, card,
//                                  terminal and other services) into the
//                                  settings under the storage folder DIR, and exits;
//                                  with --auto-read FLAGS also the quick cashier
//                                  on ("IS_AUTO_KC") with the reading flags FLAGS
//                                  ("IS_AUTO_RD", e.g. "T2|F2|F3"); with
//                                  --fast-food T the fast-food counter on
//                                  ("isKuaiCan")
// interfaceservice_main --card TEXT
//                                  the member-card reader reports that card
#include "interfaceservice/InterfaceService.h"

#include "posInterface/IntSocketUtil.h"
#include "runtime/storage/Folders.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString settingsDir, host, doorHost, doorLock, card, autoRead, fastFood;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--write-settings")) settingsDir = args[i + 1];
        else if (args[i] == QLatin1String("--host")) host = args[i + 1];
        else if (args[i] == QLatin1String("--doorcard")) doorHost = args[i + 1];
        else if (args[i] == QLatin1String("--door-lock")) doorLock = args[i + 1];
        else if (args[i] == QLatin1String("--card")) card = args[i + 1];
        else if (args[i] == QLatin1String("--auto-read")) autoRead = args[i + 1];
        else if (args[i] == QLatin1String("--fast-food")) fastFood = args[i + 1];
    }
    if (!settingsDir.isEmpty()) {
        if (host.isEmpty()) {
            QTextStream(stderr) << "interfaceservice: --write-settings needs --host\n";
            return 2;
        }
        rt::Folders::setStorageDir(settingsDir);
        for (const QString& key : {IntSocketUtil::SYS_PRINT_SERVER, IntSocketUtil::SYS_MEMBERCARD_SERVER,
                                   IntSocketUtil::SYS_POS303, IntSocketUtil::SYS_CARD_SERVER, IntSocketUtil::SYS_DZFP,
                                   IntSocketUtil::SYS_PS_SERVER})
            EncryptedLocalStoreUtil::setItem(key, host);
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_DOOR_SERVER, doorHost.isEmpty() ? host : doorHost);
        if (!fastFood.isEmpty())
            EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_KUAICAN, fastFood);
        if (!autoRead.isEmpty()) {
            EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_AUTO_KC, QStringLiteral("T"));
            EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_AUTO_RD, autoRead);
        }
        return 0;
    }
    fake::InterfaceService service;
    if (!doorLock.isEmpty())
        service.setDoorCard(fake::InterfaceService::DoorCard::Valid, doorLock);
    if (!card.isEmpty())
        service.setCardText(card);
    QTextStream out(stdout);
    service.log = [&out](const QString& line) {
        out << line << "\n";
        out.flush();
    };
    if (!service.listen()) {
        QTextStream(stderr) << "interfaceservice: cannot listen\n";
        return 1;
    }
    out << "interfaceservice listening at " << service.hostText() << "\n";
    out << "interfaceservice doorcard at " << service.doorCardHostText() << "\n";
    out.flush();
    return app.exec();
}
