/*
 * Forwards four argument-less update operations to the server, each as one remote::invoke with an
 * empty argument list. The callbacks are moved into the call, so the outcome reaches the caller
 * only through them. No method waits for or triggers another; a caller that needs a sequence must
 * chain the callbacks.
 */
#include "service/PosServerVersionAutoUpdateFacade.h"

void PosServerVersionAutoUpdateFacade::updateFilesBackup(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateFilesBackup"), {}, std::move(success), std::move(fault));
}

void PosServerVersionAutoUpdateFacade::getDownLoadServerVersion(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getDownLoadServerVersion"), {}, std::move(success), std::move(fault));
}

void PosServerVersionAutoUpdateFacade::updateDownLoadLocalServerVersion(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateDownLoadLocalServerVersion"), {}, std::move(success),
                   std::move(fault));
}

void PosServerVersionAutoUpdateFacade::getDownLoadLocalServerVersion(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getDownLoadLocalServerVersion"), {}, std::move(success),
                   std::move(fault));
}
