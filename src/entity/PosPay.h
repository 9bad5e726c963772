#pragma once
// A deposit (prepayment) taken for a reservation.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosPay(F)              \
    F(Text, accnt, setAccnt)                \
    F(Text, inumber, setInumber)            \
    F(Text, anumber, setAnumber)            \
    F(Text, subid, setSubid)                \
    F(Text, trand, setTrand)                \
    F(Text, taccnt, setTaccnt)              \
    F(Text, tnumber, setTnumber)            \
    F(Text, tsubid, setTsubid)              \
    F(Text, shift, setShift)                \
    F(Text, empid, setEmpid)                \
    F(Text, tshift, setTshift)              \
    F(Text, tempid, setTempid)              \
    F(DateTime, bizDate, setBizDate)        \
    F(DateTime, logdate, setLogdate)        \
    F(DateTime, tbdate, setTbdate)          \
    F(DateTime, oldate, setOldate)          \
    F(Text, opccode, setOpccode)            \
    F(Text, pccode, setPccode)              \
    F(Text, descript, setDescript)          \
    F(Text, descriptEn, setDescriptEn)      \
    F(Text, paytype, setPaytype)            \
    F(Text, numb, setNumb)                  \
    F(Decimal, charge, setCharge)           \
    F(Decimal, credit, setCredit)           \
    F(Decimal, bal, setBal)                 \
    F(Text, billno, setBillno)              \
    F(Text, foliono, setFoliono)            \
    F(Text, orderno, setOrderno)            \
    F(Text, sign, setSign)                  \
    F(Text, flag, setFlag)                  \
    F(Text, sta, setSta)                    \
    F(Text, reason, setReason)              \
    F(Text, info1, setInfo1)                \
    F(Text, info2, setInfo2)                \
    F(Text, bank, setBank)                  \
    F(Text, cardcode, setCardcode)          \
    F(Text, dtlAccnt, setDtlAccnt)

class PosPay : public OperationInfo {
    MODEL_RECORD(PosPay, OperationInfo, "com.zarvelle.entity.PosPay", MODEL_FIELDS_PosPay)

    // The deposit query of a bill: scope, the reservation number, and "I"
    // for the checkout (the reservation screen leaves sta unset).
    static std::shared_ptr<PosPay> query(const QString& hotelGroupId, const QString& hotelId,
                                         const QString& resno, bool openOnly);

    // The arguments of updateCheckOut that apply this deposit at checkout.
    struct Posting {
        QString pay;        // credit with two decimals (not editable)
        QString reason;     // "CDJ"
        QString reasonDesc; // accnt + "," + foliono + "," + credit (as the deposit holds it)
        QString cardno;     // ""
        QString remark;     // "定金单号:" + foliono + " 备注:" + info1 (editable by the operator)
        QString balance;    // ""
        QString coi;        // "0" when pay equals the amount due, else "1"
    };
    Posting posting(const QString& amountDue) const;
};

} // namespace model
