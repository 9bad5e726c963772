#include "shell/LoginUtil4QrCode.h"

#include "service/LoginFacadeService.h"

void LoginUtil4QrCode::loginCenter(Ok ok, Fail fail)
{
    LoginFacadeService::loginCenter4QrCode(userCode, password, hotelOrHotelGroupCode, loginType, pwdMode, toResult(ok),
                                           toFault(fail));
}
