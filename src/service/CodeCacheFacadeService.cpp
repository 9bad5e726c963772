#include "service/CodeCacheFacadeService.h"

void CodeCacheFacadeService::findAllCodeCaches(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findAllCodeCaches"), {}, std::move(success), std::move(fault), remote::CallOptions{false, false});
}

void CodeCacheFacadeService::findCompressedCache(const QDateTime& modifyDatetime, const QString& entityName, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCompressedCache"), {remote::date(modifyDatetime), remote::text(entityName)}, std::move(success), std::move(fault), remote::CallOptions{false, false});
}

void CodeCacheFacadeService::findTabToolBarByCondition(const QString& winName, const QString& entityType, const QString& entityPeriod, const QString& entityStatus, const QString& hotelGroupId, const QString& hotelId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findTabToolBarByCondition"), {remote::text(winName), remote::text(entityType), remote::text(entityPeriod), remote::text(entityStatus), remote::text(hotelGroupId), remote::text(hotelId)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findLinkTabToolBarByCondition(const QString& winName, const QString& entityType, const QString& entityPeriod, const QString& entityStatus, const QString& hotelGroupId, const QString& hotelId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findLinkTabToolBarByCondition"), {remote::text(winName), remote::text(entityType), remote::text(entityPeriod), remote::text(entityStatus), remote::text(hotelGroupId), remote::text(hotelId)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::saveCodeCache(const Rec& codeCache /* CodeCache */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCodeCache"), {remote::rec(codeCache)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::updateCodeCache(const Rec& codeCache /* CodeCache */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCodeCache"), {remote::rec(codeCache)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::deleteCodeCache(const Rec& codeCache /* CodeCache */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCodeCache"), {remote::rec(codeCache)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeCacheById(const QString& id, ResultHandler success, FaultHandler fault)
{
    bool id_ok = false;
    const double id_d = id.trimmed().toDouble(&id_ok);
    if (!id_ok)
        return remote::refuse(kDestination, QStringLiteral("findCodeCacheById"), QStringLiteral("id is not a number"), std::move(success), std::move(fault));
    const rt::Value id_v = rt::Value::number(id_d);
    remote::invoke(kDestination, QStringLiteral("findCodeCacheById"), {id_v}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodecacheByCode(const QString& hotelId, const QString& entityName, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodecacheByCode"), {remote::text(hotelId), remote::text(entityName)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeTransaction2(const QString& hotelId, const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodeTransaction2"), {remote::text(hotelId), remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeBase(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodeBase"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findTabToolBar(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findTabToolBar"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findSysOption(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSysOption"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeTransaction(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodeTransaction"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeArticle(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodeArticle"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeReason(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodeReason"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeBankcardLink(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodeBankcardLink"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findToolbar(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findToolbar"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findSysHelp(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSysHelp"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeCurrency(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodeCurrency"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeProfileCardLevel(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodeProfileCardLevel"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findSalesGroup(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSalesGroup"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findSalesMan(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSalesMan"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeRentalShowPeriod(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodeRentalShowPeriod"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findPhoneCallno(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findPhoneCallno"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findPhoneChargeCode(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findPhoneChargeCode"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findPhoneExtno(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findPhoneExtno"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findPhoneParams(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findPhoneParams"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findPhonePeriodDiscount(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findPhonePeriodDiscount"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findPhoneServiceCode(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findPhoneServiceCode"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeRound(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodeRound"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCodeCountry(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCodeCountry"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findSysConstraint(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSysConstraint"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findSysConstraintRule(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSysConstraintRule"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findSysListMeta(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSysListMeta"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findWorkSheet(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findWorkSheet"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findWorkStatus(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findWorkStatus"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findWorkBtn(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findWorkBtn"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findWorkSheetStatusCfg(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findWorkSheetStatusCfg"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findWorkSheetBtnCfg(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findWorkSheetBtnCfg"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

void CodeCacheFacadeService::findCardLevel(const QDateTime& modifyDatetime, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardLevel"), {remote::date(modifyDatetime)}, std::move(success), std::move(fault));
}

