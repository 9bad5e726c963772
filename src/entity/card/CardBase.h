#pragma once
// One issued member card. `sta` is its status letter ("R" for a new card);
// `createUser2` … `modifyDatetime2` are the card's own, apart from the
// inherited operation fields.

#include "entity/OperationInfo.h"
#include "runtime/value/Decimal.h"
#include "entity/card/CreationDefaults.h"

namespace model {

#define MODEL_FIELDS_CardBase(F) \
    F(Text, memberId, setMemberId, "") \
    F(Text, cardNo, setCardNo, "") \
    F(Text, cardNo2, setCardNo2, "") \
    F(Text, innerCardNo, setInnerCardNo, "") \
    F(Text, cardMaster, setCardMaster, "") \
    F(Text, sta, setSta, "R") \
    F(Text, cardType, setCardType, "") \
    F(Text, cardLevel, setCardLevel, "") \
    F(Text, cardSrc, setCardSrc, "") \
    F(Text, cardName, setCardName, "") \
    F(Text, ratecode, setRatecode, "") \
    F(Text, posmode, setPosmode, "") \
    F(Text, code3, setCode3, "") \
    F(Text, code4, setCode4, "") \
    F(Text, code5, setCode5, "") \
    F(Text, code6, setCode6, "") \
    F(Text, password, setPassword, "") \
    F(Text, salesman, setSalesman, "") \
    F(Text, extraFlag, setExtraFlag, "") \
    F(Text, cardFlag, setCardFlag, "") \
    F(Text, crc, setCrc, "") \
    F(Text, remark, setRemark, "") \
    F(Text, pointCharge, setPointCharge, "0") \
    F(Text, pointPay, setPointPay, "0") \
    F(Text, pointLastNum, setPointLastNum, "0") \
    F(Text, pointLastNumLink, setPointLastNumLink, "0") \
    F(Text, charge, setCharge, "0") \
    F(Text, pay, setPay, "0") \
    F(Text, freeze, setFreeze, "0") \
    F(Text, credit, setCredit, "0") \
    F(Text, receipt, setReceipt, "0") \
    F(Text, realPay, setRealPay, "0") \
    F(Text, lastNum, setLastNum, "0") \
    F(Text, lastNumLink, setLastNumLink, "0") \
    F(Text, issHotel, setIssHotel, "") \
    F(DateTime, staTransDate, setStaTransDate) \
    F(Text, createUser2, setCreateUser2, "") \
    F(Text, modifyUser2, setModifyUser2, "") \
    F(DateTime, dateBegin, setDateBegin) \
    F(DateTime, dateEnd, setDateEnd) \
    F(DateTime, createDatetime2, setCreateDatetime2) \
    F(DateTime, modifyDatetime2, setModifyDatetime2)

class CardBase : public OperationInfo {
    MODEL_RECORD(CardBase, OperationInfo, "com.zarvelle.card.entity.CardBase", MODEL_FIELDS_CardBase)
    // dates that start as the moment the record is made
    CreationStamp m_creationStamp{*this, {slot_dateBegin, slot_dateEnd, slot_createDatetime2, slot_modifyDatetime2}};

    // pay − charge + credit − freeze, not rounded (NaN when an amount is no number)
    rt::Decimal BalanceUsable() const;
    // realPay − receipt, not rounded
    rt::Decimal balanceReceipt() const;
    // the status letter in words ("" for a letter it does not know)
    QString staDescript() const;

};

} // namespace model
