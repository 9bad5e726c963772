#include "shell/ShellState.h"

#include "shell/AssetImage.h"
#include "shell/EventLocator.h"
#include "shell/ExceptUtil.h"
#include "shell/KeyboardManager.h"
#include "shell/LoginView.h"
#include "shell/LogoutView.h"
#include "shell/LogoutViewPanel1.h"
#include "shell/LogoutViewPanel2.h"
#include "shell/ServerSettingView.h"
#include "shell/TimeOutUtilCore.h"
#include "shell/FocusManager.h"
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
    LogoutView::startMove = nullptr;
}
