/*
 * Declares the record for one bill line together with the few calculations the screens need from
 * it. The macro list defines the stored fields, and MODEL_RECORD turns it into the accessors. The
 * methods work on those same fields: lineTotal and taxShown are const and return text for display,
 * while applyDiscountRate is the one that changes the line.
 */
#pragma once
// A placed bill line (sent to the kitchen).

#include "entity/OperationInfo.h"

namespace model {

// Decimal entries are handed around as text, as PosMaster.cpp shows by parsing dsc() before it
// calculates, so parse a value before doing arithmetic on it. A // comment placed inside the list
// would swallow the entries after it, because the backslashes join the lines first.
#define MODEL_FIELDS_PosDetail(F)               \
    F(Text, accnt, setAccnt)                    \
    F(Text, inumber, setInumber)                \
    F(Text, tnumber, setTnumber)                \
    F(Text, anumber, setAnumber)                \
    F(Text, mnumber, setMnumber)                \
    F(Text, type, setType)                      \
    F(Text, billno, setBillno)                  \
    F(Text, orderno, setOrderno)                \
    F(Text, sta, setSta)                        \
    F(Text, shift, setShift)                    \
    F(Text, empid, setEmpid)                    \
    F(DateTime, bizDate, setBizDate)            \
    F(Text, noteCode, setNoteCode)              \
    F(Text, sortCode, setSortCode)              \
    F(Text, code, setCode)                      \
    F(Text, tocode, setTocode)                  \
    F(Text, condCode, setCondCode)              \
    F(Text, cook, setCook)                      \
    F(Text, printid, setPrintid)                \
    F(Text, descript, setDescript)              \
    F(Text, descriptEn, setDescriptEn)          \
    F(Text, unit, setUnit)                      \
    F(Decimal, number, setNumber)               \
    F(Text, pinumber, setPinumber)              \
    F(Decimal, price, setPrice)                 \
    F(Decimal, amount, setAmount)               \
    F(Decimal, amount1, setAmount1)             \
    F(Decimal, amount2, setAmount2)             \
    F(Decimal, amount3, setAmount3)             \
    F(Decimal, amount4, setAmount4)             \
    F(Decimal, amount5, setAmount5)             \
    F(Decimal, cost, setCost)                   \
    F(Text, flag, setFlag)                      \
    F(Text, flag1, setFlag1)                    \
    F(Text, reason, setReason)                  \
    F(Decimal, dsc, setDsc)                     \
    F(Decimal, srv, setSrv)                     \
    F(Decimal, srv0, setSrv0)                   \
    F(Decimal, srvDsc, setSrvDsc)               \
    F(Decimal, tax, setTax)                     \
    F(Decimal, tax0, setTax0)                   \
    F(Decimal, taxDsc, setTaxDsc)               \
    F(Text, tableno, setTableno)                \
    F(Text, siteno, setSiteno)                  \
    F(Text, info, setInfo)                      \
    F(Text, cardno, setCardno)                  \
    F(Text, cardinfo, setCardinfo)              \
    F(Text, kitchen, setKitchen)                \
    F(Text, pcid, setPcid)                      \
    F(Text, empid1, setEmpid1)                  \
    F(Text, empid2, setEmpid2)                  \
    F(Text, empid3, setEmpid3)                  \
    F(DateTime, drawDate, setDrawDate)          \
    F(DateTime, orderDate, setOrderDate)

// Here dsc is a sum of money and amount5 the discount fraction, whereas dsc on a bill header is
// itself the fraction. Rounding each part before adding matters: 10.004 plus 0.004 gives 10.00,
// not 10.01.
class PosDetail : public OperationInfo {
    MODEL_RECORD(PosDetail, OperationInfo, "com.zarvelle.entity.PosDetail", MODEL_FIELDS_PosDetail)

    // The line's total on the order screen: amount + srv − dsc, each rounded
    // to two decimals first ("12.50").
    QString lineTotal() const;
    // Applies a typed payable rate r (0..1): amount5 = 1 − r and
    // dsc = amount × amount5, both with two decimals. False when r is invalid.
    bool applyDiscountRate(const QString& rate);
    // The guest list's tax column: tax + tax0 with two decimals.
    QString taxShown() const;
};

} // namespace model
