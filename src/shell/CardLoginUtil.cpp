/*
 * Sends the card login with the base class's fields and wraps both callbacks for the service.
 */
#include "shell/CardLoginUtil.h"

#include "service/LoginFacadeService.h"

void CardLoginUtil::loginCenter(Ok ok, Fail fail)
{
    LoginFacadeService::cardloginCenter(userCode, hotelOrHotelGroupCode, loginType, toResult(ok), toFault(fail));
}
