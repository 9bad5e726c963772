/*
 * Defines a query record from a single field list, combining identifiers, invoice details, a date
 * range and paging.
 */
#pragma once
// The filter of the electronic-invoice and settlement lists.

#include "entity/Record.h"

namespace model {

// Types matter when filling this in: currentPage, pageSize and invoiceCharge are Text, so numbers
// must be turned into strings first. The two dates are DateTime, and count is a Bool flag, not a
// number of rows.
#define MODEL_FIELDS_FerrowInvoiceQueryDto(F) \
    F(Text, id, setId)                       \
    F(Text, hotelId, setHotelId)             \
    F(Text, hotelGroupId, setHotelGroupId)   \
    F(Text, accnt, setAccnt)                 \
    F(Text, posAccnt, setPosAccnt)           \
    F(Text, settlementNo, setSettlementNo)   \
    F(Text, sourceFlag, setSourceFlag)       \
    F(Text, invoiceType, setInvoiceType)     \
    F(Text, isEle, setIsEle)                 \
    F(Text, invoiceNo, setInvoiceNo)         \
    F(Text, invoiceCode, setInvoiceCode)     \
    F(Text, invoiceCharge, setInvoiceCharge) \
    F(Text, status, setStatus)               \
    F(DateTime, beginDate, setBeginDate)     \
    F(DateTime, endDate, setEndDate)         \
    F(Bool, count, setCount)                 \
    F(Text, currentPage, setCurrentPage)     \
    F(Text, pageSize, setPageSize)           \
    F(Text, payCode, setPayCode)

class FerrowInvoiceQueryDto : public model::Record {
    MODEL_RECORD(FerrowInvoiceQueryDto, model::Record, "com.zarvelle.dto.FerrowInvoiceQueryDto", MODEL_FIELDS_FerrowInvoiceQueryDto)
};

} // namespace model
