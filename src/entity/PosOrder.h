#pragma once
// An unplaced bill line (ordered, not yet sent to the kitchen).

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosOrder(F)                \
    F(Text, pcid, setPcid)                      \
    F(Text, accnt, setAccnt)                    \
    F(Text, inumber, setInumber)                \
    F(Text, tnumber, setTnumber)                \
    F(Text, anumber, setAnumber)                \
    F(Text, mnumber, setMnumber)                \
    F(Text, type, setType)                      \
    F(Text, orderno, setOrderno)                \
    F(Text, condCode, setCondCode)              \
    F(Text, descript, setDescript)              \
    F(Text, descriptEn, setDescriptEn)          \
    F(Text, noteCode, setNoteCode)              \
    F(Text, sortCode, setSortCode)              \
    F(Text, pluCode, setPluCode)                \
    F(Text, tocode, setTocode)                  \
    F(Text, pinumber, setPinumber)              \
    F(Text, unit, setUnit)                      \
    F(Decimal, price, setPrice)                 \
    F(Decimal, number, setNumber)               \
    F(Decimal, amount, setAmount)               \
    F(Text, sta, setSta)                        \
    F(Text, flag, setFlag)                      \
    F(Text, flag1, setFlag1)                    \
    F(Text, empid, setEmpid)                    \
    F(DateTime, logdate, setLogdate)            \
    F(Text, saleid, setSaleid)                  \
    F(Text, tableno, setTableno)                \
    F(Text, siteno, setSiteno)                  \
    F(Text, cook, setCook)                      \
    F(Text, remark, setRemark)                  \
    F(Text, printer, setPrinter)                \
    F(Text, empid1, setEmpid1)                  \
    F(Text, empid2, setEmpid2)                  \
    F(Text, empid3, setEmpid3)                  \
    F(Decimal, dsc, setDsc)                     \
    F(Decimal, srv, setSrv)                     \
    F(Decimal, tax, setTax)                     \
    F(Text, info, setInfo)                      \
    F(Text, appid, setAppid)                    \
    F(Text, openid, setOpenid)                  \
    F(Text, cardno, setCardno)

class PosOrder : public OperationInfo {
    MODEL_RECORD(PosOrder, OperationInfo, "com.zarvelle.entity.PosOrder", MODEL_FIELDS_PosOrder)

    // What a staged (table-less) line takes from the menu item and the session.
    struct StagedItem {
        QString hotelGroupId, hotelId;
        QString workStationId; // pcid
        QString userCode;      // empid
        QString pluCode;       // the item's code
        QString descript, descriptEn, sortCode, tocode, unit, price, flag;
        QDateTime now;         // logdate
    };
    // A staged line for one dish tap: quantity "1", amount = price.
    static std::shared_ptr<PosOrder> staged(const StagedItem& item);

    // Edits a staged line: quantity, price and name, amount = number × price.
    void editStaged(const QString& number, const QString& price, const QString& descript);
    // Sets the cooking request of a line: codes, text and remark.
    void setCookingRequest(const QString& condCode, const QString& cook, const QString& remark);
};

} // namespace model
