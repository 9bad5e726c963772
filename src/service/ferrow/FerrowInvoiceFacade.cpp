#include "service/ferrow/FerrowInvoiceFacade.h"

using remote::list;
using remote::rec;
using remote::text;

void FerrowInvoiceFacade::postInvoiceDataByCondition(const QString& type, const QString& condition,
                                                     ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("postInvoiceDataByCondition"), {text(type), text(condition)},
                   std::move(success), std::move(fault));
}

void FerrowInvoiceFacade::listPosInvoiceInfo(const Rec& queryDto, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listPosInvoiceInfo"), {rec(queryDto)}, std::move(success),
                   std::move(fault));
}

void FerrowInvoiceFacade::listPosSettlement(const Rec& queryDto, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listPosSettlement"), {rec(queryDto)}, std::move(success),
                   std::move(fault));
}

void FerrowInvoiceFacade::updateInvalidInvoice(const QString& hotelGroupId, const QString& hotelId,
                                               const QString& invoiceNo, const QString& invoiceCode,
                                               const QString& isEle, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateInvalidInvoice"),
                   {text(hotelGroupId), text(hotelId), text(invoiceNo), text(invoiceCode), text(isEle)},
                   std::move(success), std::move(fault));
}

void FerrowInvoiceFacade::deletePosInvoiceHander(const QString& hotelGroupId, const QString& hotelId,
                                                 const QString& posAccnt, const QString& groupId,
                                                 ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deletePosInvoiceHander"),
                   {text(hotelGroupId), text(hotelId), text(posAccnt), text(groupId)}, std::move(success),
                   std::move(fault));
}

void FerrowInvoiceFacade::updateInvoiceSettlement(const QString& hotelGroupId, const QString& hotelId,
                                                  const QString& groupId, const QString& status,
                                                  ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateInvoiceSettlement"),
                   {text(hotelGroupId), text(hotelId), text(groupId), text(status)}, std::move(success),
                   std::move(fault));
}

void FerrowInvoiceFacade::saveInoviceByGroupid(const QString& hotelGroupId, const QString& hotelId,
                                               const RecList& groupIdList, const QString& accnt,
                                               ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveInoviceByGroupid"),
                   {text(hotelGroupId), text(hotelId), list(groupIdList), text(accnt)}, std::move(success),
                   std::move(fault));
}

void FerrowInvoiceFacade::listInvoiceDetail(const QString& hotelGroupId, const QString& hotelId,
                                            const QString& invoiceId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listInvoiceDetail"), {text(hotelGroupId), text(hotelId), text(invoiceId)},
                   std::move(success), std::move(fault));
}

void FerrowInvoiceFacade::saveInvoceByItemWithHander(const QString& hotelGroupId, const QString& hotelId,
                                                     const Rec& invoiceInfo, const RecList& dataList,
                                                     ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveInvoceByItemWithHander"),
                   {text(hotelGroupId), text(hotelId), rec(invoiceInfo), list(dataList)}, std::move(success),
                   std::move(fault));
}

void FerrowInvoiceFacade::saveEleInvoceInterface(const QString& hotelGroupId, const QString& hotelId,
                                                 const Rec& invoiceInfo, const RecList& accountDtos,
                                                 ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveEleInvoceInterface"),
                   {text(hotelGroupId), text(hotelId), rec(invoiceInfo), list(accountDtos)}, std::move(success),
                   std::move(fault));
}

void FerrowInvoiceFacade::updateGetWxCustomerScan(const QString& hotelGroupId, const QString& hotelId,
                                                  const QString& scanText, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateGetWxCustomerScan"),
                   {text(hotelGroupId), text(hotelId), text(scanText)}, std::move(success), std::move(fault));
}
