/*
 * Turns each typed method into one remote::invoke call: the method supplies the operation name,
 * wraps strings with remote::text and a record with remote::rec, and moves both callbacks on. The
 * argument list is positional, so its order has to match the server operation. The methods keep no
 * state, and an answer reaches the caller through the callbacks alone. Some method names differ
 * from the operation they send, so the string literal decides what runs on the server.
 */
#include "service/SysOptionFacadeService.h"

void SysOptionFacadeService::getBizDate(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getBizDate"), {}, std::move(success), std::move(fault));
}

// Sends the same operation and arguments as findSysOptionByCatalogItem; the 1 belongs to this
// method's name, not to the operation name.
void SysOptionFacadeService::findSysOptionByCatalogItem1(const QString& catalog, const QString& item, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSysOptionByCatalogItem"), {remote::text(catalog), remote::text(item)}, std::move(success), std::move(fault));
}

// The record travels as the third argument, after both ids.
void SysOptionFacadeService::updateByItemGroup(const QString& hotelGroupId, const QString& hotelId, const Rec& sysOption /* SysOption */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateByItemGroup"), {remote::text(hotelGroupId), remote::text(hotelId), remote::rec(sysOption)}, std::move(success), std::move(fault));
}

void SysOptionFacadeService::findSysOptionByCatalogItem(const QString& catalog, const QString& item, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSysOptionByCatalogItem"), {remote::text(catalog), remote::text(item)}, std::move(success), std::move(fault));
}

// The operation name ends in 1 although the method name ends in 2. This is the four-argument form,
// with the group and hotel ids after catalog and item; the operation without the 1 is sent with
// two arguments.
void SysOptionFacadeService::findSysOptionByCatalogItem2(const QString& catalog, const QString& item, const QString& hotelGroupId, const QString& hotelId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSysOptionByCatalogItem1"), {remote::text(catalog), remote::text(item), remote::text(hotelGroupId), remote::text(hotelId)}, std::move(success), std::move(fault));
}

// Another sender of the findSysOptionByCatalogItem operation: a change to that operation's name or
// arguments has to be made here and in the two methods above that share it.
void SysOptionFacadeService::getMaxTabpages(const QString& catalog, const QString& item, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSysOptionByCatalogItem"), {remote::text(catalog), remote::text(item)}, std::move(success), std::move(fault));
}

void SysOptionFacadeService::findSysOptionListByCatalog(const QString& catalog, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findSysOptionListByCatalog"), {remote::text(catalog)}, std::move(success), std::move(fault));
}

void SysOptionFacadeService::findBizDate(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findBizDate"), {}, std::move(success), std::move(fault));
}

// Both ids are put in the argument list even when the caller leaves them out, whereas findBizDate
// sends an empty list.
void SysOptionFacadeService::findHotelBizDate(const QString& hotelGroupId, const QString& hotelId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findHotelBizDate"), {remote::text(hotelGroupId), remote::text(hotelId)}, std::move(success), std::move(fault));
}

void SysOptionFacadeService::currentDate(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("currentDate"), {}, std::move(success), std::move(fault));
}

void SysOptionFacadeService::findInterfaceActionInfo(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findInterfaceActionInfo"), {}, std::move(success), std::move(fault));
}

void SysOptionFacadeService::listProfileDeleteCondition(const QString& hotelGroupId, const QString& hotelId, const QString& catalog, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listProfileDeleteCondition"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(catalog)}, std::move(success), std::move(fault));
}

void SysOptionFacadeService::updateByItem(const QString& item, const QString& value, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateByItem"), {remote::text(item), remote::text(value)}, std::move(success), std::move(fault));
}

// The catalog is sent ahead of the item here, while updateByItem names the item alone; the new
// value comes last in both.
void SysOptionFacadeService::updateSysOption(const QString& catalog, const QString& item, const QString& setValue, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateSysOption"), {remote::text(catalog), remote::text(item), remote::text(setValue)}, std::move(success), std::move(fault));
}

