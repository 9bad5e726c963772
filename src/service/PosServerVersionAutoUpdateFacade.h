#pragma once
// The self-update of the hotel's local POS server: backing up its files,
// checking for and downloading a new version, telling whether one is ready,
// and applying it (the server then restarts).
// Static only: each operation takes no argument, then the optional success
// and fault callbacks, and sends one call to "posServerVersionAutoUpdateFacade"
// through a new Service.

#include "service/FacadeSupport.h"

class PosServerVersionAutoUpdateFacade {
public:
    static inline const QString kDestination = QStringLiteral("posServerVersionAutoUpdateFacade");

    static void updateFilesBackup(ResultHandler success = {}, FaultHandler fault = {});
    static void getDownLoadServerVersion(ResultHandler success = {}, FaultHandler fault = {});
    static void updateDownLoadLocalServerVersion(ResultHandler success = {}, FaultHandler fault = {});
    // "1" when a downloaded version is ready to be applied.
    static void getDownLoadLocalServerVersion(ResultHandler success = {}, FaultHandler fault = {});
};
