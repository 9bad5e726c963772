/*
 * Describes a plain data record for a kitchen ticket line, with one macro list for the fields and
 * no behaviour in the class.
 */
#pragma once
// One kitchen-ticket line waiting at (or printed by) a kitchen printer.

#include "entity/OperationInfo.h"

namespace model {

// number is Text here but Decimal in PosDetail, although price and amount are Decimal in both. The
// table is held as tableCode and tableName rather than tableno, so values moved over from a bill
// line need mapping by hand.
#define MODEL_FIELDS_PosDishcard(F) \
    F(Text, accnt, setAccnt)           \
    F(Text, inumber, setInumber)       \
    F(Text, tnumber, setTnumber)       \
    F(Text, mnumber, setMnumber)       \
    F(DateTime, bizDate, setBizDate)   \
    F(Text, pccode, setPccode)         \
    F(Text, pccodeName, setPccodeName) \
    F(Text, tableCode, setTableCode)   \
    F(Text, tableName, setTableName)   \
    F(Text, gsts, setGsts)             \
    F(Text, printid, setPrintid)       \
    F(Text, type, setType)             \
    F(Text, sta, setSta)               \
    F(Text, code, setCode)             \
    F(Text, descript, setDescript)     \
    F(Text, descriptEn, setDescriptEn) \
    F(Text, unit, setUnit)             \
    F(Decimal, price, setPrice)        \
    F(Text, number, setNumber)         \
    F(Decimal, amount, setAmount)      \
    F(Text, cookAll, setCookAll)       \
    F(Text, cook, setCook)             \
    F(Text, printer, setPrinter)       \
    F(Text, printer1, setPrinter1)     \
    F(Text, pnumber, setPnumber)       \
    F(Text, pnumber1, setPnumber1)     \
    F(Text, changed, setChanged)       \
    F(Text, times, setTimes)           \
    F(Text, isprint, setIsprint)       \
    F(Text, station, setStation)       \
    F(Text, class1, setClass1)         \
    F(Text, psort, setPsort)           \
    F(Text, foliono, setFoliono)       \
    F(Text, siteno, setSiteno)

class PosDishcard : public OperationInfo {
    // The dotted name is a plain string, so renaming the class does not change it and the compiler
    // will not notice a mismatch.
    MODEL_RECORD(PosDishcard, OperationInfo, "com.zarvelle.entity.PosDishcard", MODEL_FIELDS_PosDishcard)
};

} // namespace model
