#pragma once
// One payment line of a bill.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosAccount(F)          \
    F(Text, accnt, setAccnt)                \
    F(Text, number, setNumber)              \
    F(Text, inumber, setInumber)            \
    F(Text, subid, setSubid)                \
    F(Text, shift, setShift)                \
    F(Text, pccode, setPccode)              \
    F(Text, tableno, setTableno)            \
    F(Text, empid, setEmpid)                \
    F(DateTime, bizDate, setBizDate)        \
    F(DateTime, logdate, setLogdate)        \
    F(Text, paycode, setPaycode)            \
    F(Text, descript, setDescript)          \
    F(Text, descriptEn, setDescriptEn)      \
    F(Text, paytype, setPaytype)            \
    F(Decimal, amount, setAmount)           \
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
    F(Text, cardno, setCardno)              \
    F(Text, dtlAccnt, setDtlAccnt)

class PosAccount : public OperationInfo {
    MODEL_RECORD(PosAccount, OperationInfo, "com.zarvelle.entity.PosAccount", MODEL_FIELDS_PosAccount)

    static constexpr const char* STA_OPEN = "I";
    static constexpr const char* STA_SETTLED = "O";
    static constexpr const char* STA_CANCELLED = "X";
    static constexpr const char* REASON_TICKET = "M-T";

    // sign position 2 "1": the payment may never be revoked.
    bool isIrrevocable() const;
    // Why the payment detail list refuses to cancel this line ("" when it may):
    // only open ("I") lines, and never an irrevocable one.
    QString cancelRefusal() const;
    // A wallet payment refunds the guest only when both trade numbers are set.
    bool refundsGuest() const { return !orderno().isEmpty() && !foliono().isEmpty(); }
    static QString refundQuestion()
    {
        return QStringLiteral("移动支付删除付款将把钱退还给客人，请谨慎删除，确定要删除付款？");
    }
    // A bank-terminal payment needs a terminal void only with a voucher number.
    bool needsTerminalVoid() const { return !foliono().isEmpty(); }
    // The amount of a terminal void, in cents without decimals.
    QString creditInCents() const;
    bool isTicketPayment() const { return reason() == QLatin1String(REASON_TICKET); }
};

} // namespace model
