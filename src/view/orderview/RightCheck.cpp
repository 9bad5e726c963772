/*
 * Asks for the user's authority by code; only the answer "1" grants, and another answer becomes
 * the alert's own text.
 */
#include "view/orderview/RightCheck.h"

#include "component/CusAlert.h"
#include "shell/UserPosAuthUtil.h"

namespace views {

bool RightCheck::granted(const QString& code)
{
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(code);
    if (answer == QLatin1String("1"))
        return true;
    widgets::CusAlert::show(answer, UserPosAuthUtil::ALERT_TITLE);
    return false;
}

} // namespace views
