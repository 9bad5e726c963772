/*
 * Turns synchronisation requests into single remote calls that carry either no arguments or a
 * short positional list. Nothing is kept between calls, and answers arrive only through the
 * callbacks moved into remote::invoke.
 */
#include "service/PosSycFacade.h"

void PosSycFacade::saveSyncMaster(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveSyncMaster"), {}, std::move(success), std::move(fault));
}

void PosSycFacade::getRes(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getRes"), {}, std::move(success), std::move(fault));
}

void PosSycFacade::getCode(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCode"), {}, std::move(success), std::move(fault));
}

// The operation sent is "getCodeForCondition", which differs from the method's name; renaming the
// string to match the method would call a different operation.
void PosSycFacade::getCodeCondition(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCodeForCondition"), {}, std::move(success), std::move(fault));
}

void PosSycFacade::getPmsCode(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPmsCode"), {}, std::move(success), std::move(fault));
}

// Unlike getPmsCode, this sends one argument, the flag as text, under an operation name of its
// own.
void PosSycFacade::getPmsCodeByFlag(const QString& flag, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPmsCodeByFlag"), {remote::text(flag)}, std::move(success), std::move(fault));
}

void PosSycFacade::updatePosAuditUpdatePosBizdate(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosAuditUpdatePosBizdate"), {}, std::move(success), std::move(fault));
}

// Sends four positional arguments: url, serverCode, the user record, then doType. The record sits
// third, between texts, and must keep that place.
void PosSycFacade::updatePosServerRegisterAuditFlag(const QString& url, const QString& serverCode, const Rec& user /* UserDto */, const QString& doType, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosServerRegisterAuditFlag"), {remote::text(url), remote::text(serverCode), remote::rec(user), remote::text(doType)}, std::move(success), std::move(fault));
}

