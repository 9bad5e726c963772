#include "shell/LoginUtil.h"

#include "service/LoginFacadeService.h"

void LoginUtil::loginCenter(Ok ok, Fail fail)
{
    LoginFacadeService::loginCenter(userCode, password, hotelOrHotelGroupCode, loginType, toResult(ok), toFault(fail));
}
