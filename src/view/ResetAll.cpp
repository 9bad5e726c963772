#include "view/ResetAll.h"

#include "component/WidgetState.h"
#include "ruvo/core/ToolkitState.h"
#include "runtime/core/RuntimeState.h"
#include "service/ServiceState.h"
#include "shell/ScreenRegistry.h"
#include "shell/ShellState.h"
#include "util/UtilState.h"

namespace views {

void resetAll()
{
    ScreenRegistry::reset();
    resetShellState();
    resetUtilState();
    resetServiceState();
    widgets::resetWidgetState();
    ruvo::resetToolkitState();
    rt::resetRuntimeState();
}

} // namespace views
