#include "runtime/core/RuntimeState.h"

#include "runtime/core/AppDescriptor.h"
#include "runtime/remoting/Channel.h"
#include "runtime/storage/Folders.h"
#include "runtime/storage/SettingsStore.h"
#include "runtime/time/Clock.h"

namespace rt {

void resetRuntimeState()
{
    Clock::reset();
    SettingsStore::reset();
    Folders::reset();
    AppDescriptor::reset();
    FlexClient::reset();
    Channel::dropAllCalls();
}

} // namespace rt
