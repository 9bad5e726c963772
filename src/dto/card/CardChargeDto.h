/*
 * Declares one flat record of text fields without methods; charge, arr and nights are strings too,
 * so nothing here checks or converts them.
 */
#pragma once
// One consumption charge of a card, sent for point calculation (every field text).

#include "entity/Record.h"

namespace model {

// The names are close to those of PointCalcDto but not the same: ratecode is spelled rateCode
// there, and bizDate is a DateTime there. bizDate and bDate are two separate fields, as are taCode
// and taCodeOld. A // comment between the rows would swallow the rows after it, because the
// backslashes join the lines before comments are removed.
#define MODEL_FIELDS_CardChargeDto(F) \
    F(Text, resultCode, setResultCode) \
    F(Text, result, setResult) \
    F(Text, bizDate, setBizDate) \
    F(Text, accnt, setAccnt) \
    F(Text, haccnt, setHaccnt) \
    F(Text, name, setName) \
    F(Text, idType, setIdType) \
    F(Text, idNo, setIdNo) \
    F(Text, cardNo, setCardNo) \
    F(Text, cardId, setCardId) \
    F(Text, memberId, setMemberId) \
    F(Text, market, setMarket) \
    F(Text, src, setSrc) \
    F(Text, channel, setChannel) \
    F(Text, ratecode, setRatecode) \
    F(Text, rmtype, setRmtype) \
    F(Text, roomno, setRoomno) \
    F(Text, rackRate, setRackRate) \
    F(Text, negoRate, setNegoRate) \
    F(Text, realRate, setRealRate) \
    F(Text, arr, setArr) \
    F(Text, dep, setDep) \
    F(Text, nights, setNights) \
    F(Text, timesCxl, setTimesCxl) \
    F(Text, timesNoshow, setTimesNoshow) \
    F(Text, bDate, setBDate) \
    F(Text, taCode, setTaCode) \
    F(Text, taCodeOld, setTaCodeOld) \
    F(Text, categoryCode, setCategoryCode) \
    F(Text, catSum, setCatSum) \
    F(Text, payCode, setPayCode) \
    F(Text, taDescript, setTaDescript) \
    F(Text, taDescriptEn, setTaDescriptEn) \
    F(Text, charge, setCharge) \
    F(Text, number, setNumber) \
    F(Text, cashier, setCashier) \
    F(Text, closeId, setCloseId) \
    F(Text, remark, setRemark) \
    F(Text, rsvType, setRsvType) \
    F(Text, createUser, setCreateUser) \
    F(Text, createDatetime, setCreateDatetime)

class CardChargeDto : public model::Record {
    MODEL_RECORD(CardChargeDto, model::Record, "com.zarvelle.card.dto.CardChargeDto", MODEL_FIELDS_CardChargeDto)
};

} // namespace model
