// posServerVersionAutoUpdateFacade: the local server's self-update.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

// Plays the update sequence purely on the server's session, with no file or download involved. The
// download call raises localVersionReady, the query reports it, and the update call lowers it
// again and counts the update, so download must come before update. Backups are only counted and
// do not depend on that order.
void installPosServerVersionAutoUpdateFacade(PosServer& s)
{
    const QString up = QStringLiteral("posServerVersionAutoUpdateFacade");
    s.setHandler(up, QStringLiteral("updateFilesBackup"), [&s](const PosServer::Call&) {
        ++s.session().backups;
        return rt::Value(QStringLiteral("1"));
    });
    // checks for a newer version and downloads it
    s.setHandler(up, QStringLiteral("getDownLoadServerVersion"), [&s](const PosServer::Call&) {
        s.session().localVersionReady = true;
        return rt::Value(QStringLiteral("1"));
    });
    // "1" while a downloaded version waits to be applied
    s.setHandler(up, QStringLiteral("getDownLoadLocalServerVersion"), [&s](const PosServer::Call&) {
        return rt::Value(s.session().localVersionReady ? QStringLiteral("1") : QStringLiteral("0"));
    });
    s.setHandler(up, QStringLiteral("updateDownLoadLocalServerVersion"), [&s](const PosServer::Call&) -> rt::Value {
        // The refusal is an ordinary text answer, so callers must compare with "1"; a second
        // update without another download ends here.
        if (!s.session().localVersionReady) return QStringLiteral("没有可升级的版本");
        s.session().localVersionReady = false;
        ++s.session().localUpdates;
        return QStringLiteral("1");
    });
}

} // namespace fake::destinations
