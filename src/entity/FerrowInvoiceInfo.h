/*
 * Declares the invoice header that InvoiceRules.cpp fills, either from a looked-up title or from
 * values passed in for a bill. It derives directly from Record, so it does not take the id and
 * scope fields of EntityInfo.
 */
#pragma once
// The header of one electronic-invoice request: buyer and bill.

#include "entity/Record.h"

namespace model {

// No entry passes a fourth argument. The buyer's phone has its own field, yet fillBuyerFromTitle
// appends the phone to address instead.
#define MODEL_FIELDS_FerrowInvoiceInfo(F) \
    F(Text, accnt, setAccnt)                 \
    F(Text, posAccnt, setPosAccnt)           \
    F(DateTime, bizDate, setBizDate)         \
    F(Text, invoiceType, setInvoiceType)     \
    F(Text, isEle, setIsEle)                 \
    F(Text, sourceFlag, setSourceFlag)       \
    F(Text, isEarly, setIsEarly)             \
    F(Text, company, setCompany)             \
    F(Text, phone, setPhone)                 \
    F(Text, address, setAddress)             \
    F(Text, taxpayerId, setTaxpayerId)       \
    F(Text, bank, setBank)                   \
    F(Text, bankAccount, setBankAccount)     \
    F(Text, openId, setOpenId)               \
    F(Text, invoiceNo, setInvoiceNo)         \
    F(DateTime, invoiceDate, setInvoiceDate) \
    F(Text, remark, setRemark)               \
    F(Text, invoiceUnit, setInvoiceUnit)

class FerrowInvoiceInfo : public model::Record {
    MODEL_RECORD(FerrowInvoiceInfo, model::Record, "com.zarvelle.entity.FerrowInvoiceInfo", MODEL_FIELDS_FerrowInvoiceInfo)

    static inline const QString SOURCE_FLAG_PMS = QStringLiteral("PMS");
    // The value invoiceRequestHeader puts in sourceFlag. Being static inline, these constants can
    // be defined in the header and included by several sources without duplicate definitions.
    static inline const QString SOURCE_FLAG_POS = QStringLiteral("POS");
    static inline const QString SOURCE_FLAG_AR = QStringLiteral("AR");
    static inline const QString SOURCE_FLAG_3RD = QStringLiteral("3RD");
    static inline const QString SOURCE_FLAG_KPOS = QStringLiteral("KPOS");
};

} // namespace model
