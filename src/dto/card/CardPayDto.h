/*
 * Declares a flat, text-only record; payMoney is a string too, so code that calculates with it has
 * to parse it first. feeCode, payMode and payCode are separate fields, and nothing here checks one
 * against another.
 */
#pragma once
// A fee payment that goes with a card operation.

#include "entity/Record.h"

namespace model {

#define MODEL_FIELDS_CardPayDto(F) \
    F(Text, hotelGroupId, setHotelGroupId) \
    F(Text, hotelId, setHotelId) \
    F(Text, reason, setReason) \
    F(Text, cardNo, setCardNo) \
    F(Text, payMoney, setPayMoney) \
    F(Text, feeCode, setFeeCode) \
    F(Text, payMode, setPayMode) \
    F(Text, payCode, setPayCode) \
    F(Text, roomno, setRoomno) \
    F(Text, accntId, setAccntId) \
    F(Text, cashier, setCashier) \
    F(Text, remark, setRemark)

class CardPayDto : public model::Record {
    MODEL_RECORD(CardPayDto, model::Record, "com.zarvelle.card.dto.CardPayDto", MODEL_FIELDS_CardPayDto)
};

} // namespace model
