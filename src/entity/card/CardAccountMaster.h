#pragma once
// One account of a card: its type, the money amounts as decimal text and
// the use counts of a times account.

#include "entity/OperationInfo.h"
#include "runtime/value/Decimal.h"

namespace model {

#define MODEL_FIELDS_CardAccountMaster(F) \
    F(Text, cardId, setCardId) \
    F(Text, memberId, setMemberId) \
    F(Text, name, setName) \
    F(Text, sta, setSta) \
    F(DateTime, validateBegin, setValidateBegin) \
    F(DateTime, validateEnd, setValidateEnd) \
    F(Text, charge, setCharge) \
    F(Text, pay, setPay) \
    F(Text, credit, setCredit) \
    F(Text, chargeLimit, setChargeLimit) \
    F(Text, freeze, setFreeze) \
    F(Text, lastNum, setLastNum) \
    F(Text, freezeLastNum, setFreezeLastNum) \
    F(Text, tag, setTag) \
    F(Text, typeId, setTypeId) \
    F(Text, feeAllow, setFeeAllow) \
    F(Text, hotelAllow, setHotelAllow) \
    F(Text, priority, setPriority) \
    F(Text, chargePt, setChargePt) \
    F(Text, timesFeeCode, setTimesFeeCode) \
    F(Int, timesPay, setTimesPay) \
    F(Int, timesCharge, setTimesCharge) \
    F(Text, remark, setRemark)

class CardAccountMaster : public OperationInfo {
    MODEL_RECORD(CardAccountMaster, OperationInfo, "com.zarvelle.card.entity.CardAccountMaster", MODEL_FIELDS_CardAccountMaster)
    // pay − charge, two decimals
    rt::Decimal Balance() const;
    // pay − charge + credit + chargeLimit − freeze, rounded once to two decimals
    rt::Decimal BalanceUsable() const;
    int BalanceTimes() const { return timesPay() - timesCharge(); }

};

} // namespace model
