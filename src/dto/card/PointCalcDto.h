/*
 * Declares a flat record without methods that carries the accounts, codes and amount of the
 * consumption; no points are worked out here.
 */
#pragma once
// A request to calculate the points of one consumption.

#include "entity/Record.h"

namespace model {

// bizDate is the one DateTime; the other fields are Text, amount included, so a number has to be
// formatted before it is set.
#define MODEL_FIELDS_PointCalcDto(F) \
    F(Text, linkId, setLinkId) \
    F(Text, cardNo, setCardNo) \
    F(Text, accnt, setAccnt) \
    F(Text, subaccnt, setSubaccnt) \
    F(Text, haccnt, setHaccnt) \
    F(Text, guestId, setGuestId) \
    F(Text, consumeHotel, setConsumeHotel) \
    F(Text, consumeWorkstation, setConsumeWorkstation) \
    F(Text, consumeWeek, setConsumeWeek) \
    F(Text, src, setSrc) \
    F(Text, market, setMarket) \
    F(Text, channel, setChannel) \
    F(Text, rsvType, setRsvType) \
    F(Text, rateCode, setRateCode) \
    F(Text, rmtype, setRmtype) \
    F(Text, fbtype, setFbtype) \
    F(Text, feeCode, setFeeCode) \
    F(Text, payCode, setPayCode) \
    F(Text, amount, setAmount) \
    F(Text, remark, setRemark) \
    F(Text, roomno, setRoomno) \
    F(DateTime, bizDate, setBizDate)

class PointCalcDto : public model::Record {
    MODEL_RECORD(PointCalcDto, model::Record, "com.zarvelle.card.dto.PointCalcDto", MODEL_FIELDS_PointCalcDto)
};

} // namespace model
