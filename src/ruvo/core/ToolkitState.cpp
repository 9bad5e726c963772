/*
 * Calls the static reset() of seven classes in a row; each one restores its own shared state, and
 * this function keeps none.
 */
#include "ruvo/core/ToolkitState.h"

#include "ruvo/animation/Juggler.h"
#include "ruvo/core/Application.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/manager/CacheManager.h"
#include "ruvo/manager/PopUpManager.h"
#include "ruvo/util/DateUtil.h"
#include "ruvo/util/Platform.h"

namespace ruvo {

void resetToolkitState()
{
    RuvoUI::reset();
    Application::reset();
    PopUpManager::reset();
    CacheManager::reset();
    Platform::reset();
    Juggler::reset();
    DateUtil::reset();
}

} // namespace ruvo
