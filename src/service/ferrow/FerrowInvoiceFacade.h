#pragma once
// The electronic-invoice gateway of the server: invoice titles by taxpayer id
// or company name, invoice and settlement lists, voiding, issuing and the
// customer-code scan. Static only: each operation takes the server
// operation's arguments in order, then the optional success and fault
// callbacks, and sends one call to "ferrowInvoiceFacade" through a new
// Service; every one shows the busy mask.

#include "service/FacadeSupport.h"

class FerrowInvoiceFacade {
public:
    static inline const QString kDestination = QStringLiteral("ferrowInvoiceFacade");

    // type "tax" (condition is a taxpayer id) or "companyName"
    static void postInvoiceDataByCondition(const QString& type, const QString& condition, ResultHandler success = {},
                                           FaultHandler fault = {});
    static void listPosInvoiceInfo(const Rec& queryDto /* FerrowInvoiceQueryDto */, ResultHandler success = {},
                                   FaultHandler fault = {});
    static void listPosSettlement(const Rec& queryDto /* FerrowInvoiceQueryDto */, ResultHandler success = {},
                                  FaultHandler fault = {});
    static void updateInvalidInvoice(const QString& hotelGroupId, const QString& hotelId, const QString& invoiceNo,
                                     const QString& invoiceCode, const QString& isEle, ResultHandler success = {},
                                     FaultHandler fault = {});
    static void deletePosInvoiceHander(const QString& hotelGroupId, const QString& hotelId, const QString& posAccnt,
                                       const QString& groupId, ResultHandler success = {}, FaultHandler fault = {});
    static void updateInvoiceSettlement(const QString& hotelGroupId, const QString& hotelId, const QString& groupId,
                                        const QString& status, ResultHandler success = {}, FaultHandler fault = {});
    static void saveInoviceByGroupid(const QString& hotelGroupId, const QString& hotelId, const RecList& groupIdList,
                                     const QString& accnt, ResultHandler success = {}, FaultHandler fault = {});
    static void listInvoiceDetail(const QString& hotelGroupId, const QString& hotelId, const QString& invoiceId,
                                  ResultHandler success = {}, FaultHandler fault = {});
    static void saveInvoceByItemWithHander(const QString& hotelGroupId, const QString& hotelId,
                                           const Rec& invoiceInfo /* FerrowInvoiceInfo */, const RecList& dataList,
                                           ResultHandler success = {}, FaultHandler fault = {});
    static void saveEleInvoceInterface(const QString& hotelGroupId, const QString& hotelId,
                                       const Rec& invoiceInfo /* FerrowInvoiceInfo */, const RecList& accountDtos,
                                       ResultHandler success = {}, FaultHandler fault = {});
    static void updateGetWxCustomerScan(const QString& hotelGroupId, const QString& hotelId, const QString& scanText,
                                        ResultHandler success = {}, FaultHandler fault = {});
};
