#include "service/facade/BillFacadeService.h"

void BillFacadeService::getBillPrinterByBillCode(const QString& stationCode, const QString& billCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getBillPrinterByBillCode"), {remote::text(stationCode), remote::text(billCode)}, std::move(success), std::move(fault));
}

void BillFacadeService::getPdfFormat(const rt::Value& billDataId, const rt::Value& billCode, const rt::Value& listMetaCode, const rt::Value& filterSql, const rt::Value& params, const QString& laguage, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPdfFormat"), {billDataId, billCode, listMetaCode, filterSql, params, remote::text(laguage)}, std::move(success), std::move(fault));
}

void BillFacadeService::getBillDefineByCode(const QString& billCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getBillDefineByCode"), {remote::text(billCode)}, std::move(success), std::move(fault));
}

void BillFacadeService::saveToHardDisk(const rt::Value& billDataId, const QString& billCode, const rt::Value& listMetaCode, const rt::Value& filterSql, const rt::Value& params, double startPageIndex, double endPageIndex, const QString& laguage, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveToHardDisk"), {billDataId, remote::text(billCode), listMetaCode, filterSql, params, rt::Value(startPageIndex), rt::Value(endPageIndex), remote::text(laguage)}, std::move(success), std::move(fault));
}

void BillFacadeService::loadData(const rt::Value& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("loadData"), {object}, std::move(success), std::move(fault));
}

void BillFacadeService::saveData(const rt::Value& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveData"), {object}, std::move(success), std::move(fault));
}

void BillFacadeService::updateData(const rt::Value& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateData"), {object}, std::move(success), std::move(fault));
}

void BillFacadeService::deleteData(const rt::Value& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteData"), {object}, std::move(success), std::move(fault));
}

void BillFacadeService::saveBillSceneLink(const rt::Value& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveBillSceneLink"), {object}, std::move(success), std::move(fault));
}

void BillFacadeService::updateBillSceneLink(const rt::Value& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateBillSceneLink"), {object}, std::move(success), std::move(fault));
}

void BillFacadeService::listBillSceneLink(const rt::Value& sceneCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listBillSceneLink"), {sceneCode}, std::move(success), std::move(fault));
}

void BillFacadeService::getXmlFormat(const rt::Value& billDataId, const QString& billCode, const rt::Value& listMetaCode, const rt::Value& filterSql, const rt::Value& params, double startPageIndex, double endPageIndex, const QString& laguage, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getXmlFormat"), {billDataId, remote::text(billCode), listMetaCode, filterSql, params, rt::Value(startPageIndex), (endPageIndex > 0 ? rt::Value(endPageIndex) : rt::Value::null()), remote::text(laguage)}, std::move(success), std::move(fault));
}

void BillFacadeService::getWordFormat(const rt::Value& billDataId, const rt::Value& billCode, const rt::Value& listMetaCode, const rt::Value& filterSql, const rt::Value& params, const QString& laguage, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getWordFormat"), {billDataId, billCode, listMetaCode, filterSql, params, remote::text(laguage)}, std::move(success), std::move(fault));
}

void BillFacadeService::getExcelFormat(const rt::Value& billDataId, const rt::Value& billCode, const rt::Value& listMetaCode, const rt::Value& filterSql, const rt::Value& params, const QString& laguage, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getExcelFormat"), {billDataId, billCode, listMetaCode, filterSql, params, remote::text(laguage)}, std::move(success), std::move(fault));
}

void BillFacadeService::getSceneCodeList(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getSceneCodeList"), {}, std::move(success), std::move(fault));
}

