#include "view/ViewInstall.h"

#include "runtime/core/Make.h"
#include "shell/LoginView.h"
#include "view/setting/SettingViewPosPrinter.h"

namespace views {

void installViews()
{
    LoginView::makePrinterPopUp = [] { return rt::make<SettingViewPosPrinter>(); };
}

} // namespace views
