/*
 * Calls the static reset() of each widget-set part that keeps process-wide state, and of the
 * animation juggler, in one go. A new part with such state needs its own line here, or its state
 * carries over.
 */
#include "component/WidgetState.h"

#include "component/AppSearchTextInput.h"
#include "component/CusAlert.h"
#include "component/CusAlertWithFunction.h"
#include "component/LoadingView.h"
#include "component/SoftKeyBoard.h"
#include "component/SoftKeyBoardController.h"
#include "component/SoftKeyBoardLift.h"
#include "component/ViewContainer.h"
#include "component/WidgetServices.h"
#include "ruvo/animation/Juggler.h"
#include "theme/ThemeManager.h"

namespace widgets {

void resetWidgetState()
{
    SoftKeyBoardLift::reset();
    SoftKeyBoard::reset();
    SoftKeyBoardController::reset();
    LoadingView::reset();
    CusAlert::reset();
    CusAlertWithFunction::reset();
    ViewContainer::reset();
    ThemeManager::reset();
    AppSearchTextInput::reset();
    // Drops installed functions too, so a test must install its fakes after this call.
    WidgetServices::reset();
    ruvo::Juggler::reset();
}

} // namespace widgets
