#include "shell/ShellState.h"

#include "shell/AssetImage.h"
#include "shell/EventLocator.h"
#include "shell/ExceptUtil.h"
#include "shell/KeyboardManager.h"
#include "shell/LoginView.h"
#include "shell/LogoutView.h"
#include "shell/MachineManager.h"
#include "shell/MainView.h"
#include "shell/TimeOutUtil.h"
#include "shell/UserManager.h"

void resetShellState()
{
    TimeOutUtil::reset();
    TimeOutUtilCore::reset();
    KeyboardManager::reset();
    FocusManager::reset();
    ExceptUtil::reset();
    EventLocator::reset();
    UserManager::reset();
    MachineManager::reset();
    MainView::reset();
    LoginView::reset();
    ServerSettingView::reset();
    AssetImage::reset();
    LogoutViewPanel1::skipVersionCheck = false;
    LogoutViewPanel2::timeOfDay = nullptr;
    LogoutView::startMove = nullptr;
}
