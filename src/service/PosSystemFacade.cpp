/*
 * Packs each request's parameters into a positional argument list and passes it to remote::invoke
 * with the shared destination. Texts go through remote::text, records through remote::rec, and the
 * single boolean is wrapped directly in an rt::Value. The operation string equals the method name
 * throughout, so renaming a method must not change its string. No state is held here, and results
 * come back only through the callbacks.
 */
#include "service/PosSystemFacade.h"

// The SQL travels as one finished text with no separate parameters, so the caller must have put
// its values into the statement already.
void PosSystemFacade::getDataBySql(const QString& sql, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getDataBySql"), {remote::text(sql)}, std::move(success), std::move(fault));
}

// Same shape as getDataBySql but a separate operation, so a caller picks the method by whether the
// statement reads or changes data.
void PosSystemFacade::updateDataBySql(const QString& sql, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateDataBySql"), {remote::text(sql)}, std::move(success), std::move(fault));
}

void PosSystemFacade::getCodeBaseByParentCode(const QString& parentCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCodeBaseByParentCode"), {remote::text(parentCode)}, std::move(success), std::move(fault));
}

// Sends the record alone; with no type name beside it, the record itself has to tell the server
// what is asked for. getCodeList and getCodeDetailHistory put an ename text in front.
void PosSystemFacade::getCodeDetail(const Rec& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCodeDetail"), {remote::rec(object)}, std::move(success), std::move(fault));
}

void PosSystemFacade::getCodeList(const QString& ename, const Rec& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCodeList"), {remote::text(ename), remote::rec(object)}, std::move(success), std::move(fault));
}

// The flag is sent as a boolean value, not as the text "true" or "false".
void PosSystemFacade::getHotelTree(bool filterR, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getHotelTree"), {rt::Value(filterR)}, std::move(success), std::move(fault));
}

// Only forwards the two texts. Neither the session flag nor the user identity held by Service is
// set here; that is left to the code that handles the answer.
void PosSystemFacade::login(const QString& username, const QString& password, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("login"), {remote::text(username), remote::text(password)}, std::move(success), std::move(fault));
}

void PosSystemFacade::getCondstDto(const QString& pccode, const QString& sortCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCondstDto"), {remote::text(pccode), remote::text(sortCode)}, std::move(success), std::move(fault));
}

// No outlet or date is passed, so the caller cannot narrow the run from here;
// updatePosPccodeAuditFlag is the audit call that takes an id.
void PosSystemFacade::updatePosAuditProcess(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosAuditProcess"), {}, std::move(success), std::move(fault));
}

void PosSystemFacade::getSyncProperties(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getSyncProperties"), {}, std::move(success), std::move(fault));
}

// The whole set of properties goes back as one text, the counterpart of getSyncProperties.
void PosSystemFacade::saveSyncProperties(const QString& properties, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveSyncProperties"), {remote::text(properties)}, std::move(success), std::move(fault));
}

void PosSystemFacade::saveSyncSpringQuartz(const QString& tasks, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveSyncSpringQuartz"), {remote::text(tasks)}, std::move(success), std::move(fault));
}

void PosSystemFacade::getCodeDetailHistory(const QString& ename, const Rec& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCodeDetailHistory"), {remote::text(ename), remote::rec(object)}, std::move(success), std::move(fault));
}

void PosSystemFacade::updatePosPccodeAuditFlag(const QString& pcid, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosPccodeAuditFlag"), {remote::text(pcid)}, std::move(success), std::move(fault));
}

// The order is user id, old password, new password. All three are texts, so swapped passwords
// would still compile.
void PosSystemFacade::updateUserPassword(const QString& userId, const QString& oldPwd, const QString& pwd, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateUserPassword"), {remote::text(userId), remote::text(oldPwd), remote::text(pwd)}, std::move(success), std::move(fault));
}

// The mark is sent with accnt, pcrec and mode, while getPosSelectedObjectByAccnt looks it up with
// accnt and pcrec only, so mode is no part of that look-up.
void PosSystemFacade::savePosSelectedObject(const QString& accnt, const QString& pcrec, const QString& mode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("savePosSelectedObject"), {remote::text(accnt), remote::text(pcrec), remote::text(mode)}, std::move(success), std::move(fault));
}

// Takes no key, unlike the save and the look-up: the call does not say which mark is meant.
void PosSystemFacade::deletePosSelectedObject(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deletePosSelectedObject"), {}, std::move(success), std::move(fault));
}

void PosSystemFacade::getPosSelectedObjectByAccnt(const QString& accnt, const QString& pcrec, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosSelectedObjectByAccnt"), {remote::text(accnt), remote::text(pcrec)}, std::move(success), std::move(fault));
}

// Sends both the user's id and code ahead of the password; the verdict comes through the success
// callback, since the method itself returns nothing.
void PosSystemFacade::getPassWordCheck(const QString& userId, const QString& userCode, const QString& passWord, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPassWordCheck"), {remote::text(userId), remote::text(userCode), remote::text(passWord)}, std::move(success), std::move(fault));
}

void PosSystemFacade::getBillDefineCode(const QString& pccode, const QString& tableType, const QString& tableno, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getBillDefineCode"), {remote::text(pccode), remote::text(tableType), remote::text(tableno)}, std::move(success), std::move(fault));
}

void PosSystemFacade::uploadingPosPrintData(const QString& serverCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("uploadingPosPrintData"), {remote::text(serverCode)}, std::move(success), std::move(fault));
}

// The spelling "Wecheat" is part of the operation name sent to the server and must stay as it is.
// The port is passed as text, like the address.
void PosSystemFacade::updatePosWecheatUrl(const QString& serverCode, const QString& serverIp, const QString& port, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosWecheatUrl"), {remote::text(serverCode), remote::text(serverIp), remote::text(port)}, std::move(success), std::move(fault));
}

// The record comes first and the authorisation code second, as a separate text.
void PosSystemFacade::saveLogAndAuthorization(const Rec& user /* User */, const QString& authCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveLogAndAuthorization"), {remote::rec(user), remote::text(authCode)}, std::move(success), std::move(fault));
}

