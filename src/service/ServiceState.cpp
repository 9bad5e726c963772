/*
 * Calls the reset of each remoting class in turn and forces call statistics off, whatever the
 * application description says.
 */
#include "service/ServiceState.h"

#include "service/AppEventDispatcher.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/ServiceAnalysis.h"
#include "service/ServiceForPlatform.h"

void resetServiceState()
{
    Service::reset();
    ServiceForPlatform::reset();
    RemoteConn::reset();
    ServiceAnalysis::reset(false);
    AppEventDispatcher::reset();
}
