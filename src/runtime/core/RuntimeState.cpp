#include "runtime/core/RuntimeState.h"

#include "runtime/core/AppDescriptor.h"
#include "runtime/core/NetworkInterfaces.h"
#include "runtime/net/HttpClient.h"
#include "runtime/process/Process.h"
#include "runtime/remoting/Channel.h"
#include "runtime/storage/Folders.h"
#include "runtime/storage/SettingsStore.h"
#include "runtime/time/Clock.h"

namespace rt {

void resetRuntimeState()
{
    Channel::dropAllCalls();
    HttpClient::reset();
    NetworkInterfaces::setSource({});
    Clock::reset();
    SettingsStore::reset();
    Folders::reset();
    AppDescriptor::reset();
    FlexClient::reset();
    process::setStarter({});
    process::setOpener({});
}

} // namespace rt
