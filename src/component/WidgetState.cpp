#include "component/WidgetState.h"

#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/SoftKeyBoard.h"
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
    WidgetServices::reset();
    ruvo::Juggler::reset();
}

} // namespace widgets
