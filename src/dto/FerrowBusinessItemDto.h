/*
 * Defines a record whose fields come from one macro list, which MODEL_RECORD receives together
 * with the base class and a quoted class name. Money and quantity are Decimal, while codes and
 * descriptions are Text.
 */
#pragma once
// One billable business item of a settled bill (InvoiceRules.h).

#include "entity/Record.h"

namespace model {

// Three of the amounts carry "0" as a fourth argument, their starting value; invoiceMoney has
// none. The backslashes join the list into one line, so a // comment inside it would swallow the
// fields that follow.
#define MODEL_FIELDS_FerrowBusinessItemDto(F) \
    F(Text, id, setId)                                               \
    F(Text, taDesc, setTaDesc)                                       \
    F(Decimal, quantity, setQuantity)                                \
    F(Decimal, charge, setCharge)                                    \
    F(Decimal, chargeTax, setChargeTax)                              \
    F(Text, catInv, setCatInv)                                       \
    F(Text, commission, setCommission)                               \
    F(Text, itemCode, setItemCode)                                   \
    F(Text, itemDesc, setItemDesc)                                   \
    F(Text, itemDescEn, setItemDescEn)                               \
    F(Text, closeId, setCloseId)                                     \
    F(Text, goodsTaxNo, setGoodsTaxNo)                               \
    F(Decimal, hasInvoiceMoney, setHasInvoiceMoney, "0")             \
    F(Decimal, effectHasInvoiceMoney, setEffectHasInvoiceMoney, "0") \
    F(Decimal, limitChargeMoney, setLimitChargeMoney, "0")           \
    F(Decimal, invoiceMoney, setInvoiceMoney)

class FerrowBusinessItemDto : public model::Record {
    // The quoted name is a plain literal: renaming the C++ class does not change it.
    MODEL_RECORD(FerrowBusinessItemDto, model::Record, "com.zarvelle.dto.FerrowBusinessItemDto", MODEL_FIELDS_FerrowBusinessItemDto)
};

} // namespace model
