/*
 * Declares the rule detail record, where the conditions are text fields that start empty and the
 * counting fields partly start with a usable setting.
 */
#pragma once
// One detail of a point rule: what it applies to and how points are counted.

#include "entity/OperationInfo.h"

namespace model {

// `rate` starts as "1:1", a ratio in text, so it has to be split before any arithmetic. `truncate`
// holds a word such as "ROUNDING" and not a "T" or "F" flag. `base` and `priority` start as "",
// not "0" as `base` does in CardCalcDefine, so handle the empty text before converting.
#define MODEL_FIELDS_CardPointRuleDe(F) \
    F(Text, code, setCode, "") \
    F(Text, descript, setDescript, "") \
    F(Text, descriptEn, setDescriptEn, "") \
    F(Text, cardProduceHotel, setCardProduceHotel, "") \
    F(Text, consumeHotel, setConsumeHotel, "") \
    F(Text, consumeWorkstation, setConsumeWorkstation, "") \
    F(Text, consumeWeek, setConsumeWeek, "") \
    F(Text, src, setSrc, "") \
    F(Text, market, setMarket, "") \
    F(Text, channel, setChannel, "") \
    F(Text, rsvType, setRsvType, "") \
    F(Text, rateCode, setRateCode, "") \
    F(Text, rmtype, setRmtype, "") \
    F(Text, fbtype, setFbtype, "") \
    F(Text, feeCode, setFeeCode, "") \
    F(Text, payCode, setPayCode, "") \
    F(Text, calcItem, setCalcItem, "") \
    F(Text, base, setBase, "") \
    F(Text, rate, setRate, "1:1") \
    F(Text, truncate, setTruncate, "ROUNDING") \
    F(Text, priority, setPriority, "") \
    F(Text, statAttr, setStatAttr, "") \
    F(DateTime, dateBegin, setDateBegin) \
    F(DateTime, dateEnd, setDateEnd) \
    F(Text, isTransNotPoint, setIsTransNotPoint, "F") \
    F(Text, accntBizDateInfo, setAccntBizDateInfo)

class CardPointRuleDe : public OperationInfo {
    MODEL_RECORD(CardPointRuleDe, OperationInfo, "com.zarvelle.card.entity.CardPointRuleDe", MODEL_FIELDS_CardPointRuleDe)
};

} // namespace model
