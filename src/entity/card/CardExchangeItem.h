/*
 * Declares the exchange item record, mixing fields that start filled with fields that have no
 * starting value.
 */
#pragma once
// An item that card points can be exchanged for.

#include "entity/OperationInfo.h"

namespace model {

// `isGroup` starts as "" here but as "F" in WorkStation, so a comparison with "F" misses a fresh
// item. `groupCode` has no starting value, whereas `codeType` starts as "1".
#define MODEL_FIELDS_CardExchangeItem(F) \
    F(Text, code, setCode, "") \
    F(Text, descript, setDescript, "") \
    F(Text, descriptEn, setDescriptEn, "") \
    F(Text, category, setCategory) \
    F(Text, amount, setAmount) \
    F(Text, exchangeUnit, setExchangeUnit) \
    F(Text, price, setPrice) \
    F(Text, point, setPoint) \
    F(Text, stocks, setStocks) \
    F(Text, special, setSpecial) \
    F(Text, pic, setPic) \
    F(Text, picUrl, setPicUrl) \
    F(Text, descriptDetail, setDescriptDetail) \
    F(Text, isHalt, setIsHalt, "F") \
    F(Text, listOrder, setListOrder, "0") \
    F(Text, cardTypeCodes, setCardTypeCodes) \
    F(Text, codeType, setCodeType, "1") \
    F(Text, groupCode, setGroupCode) \
    F(Text, isGroup, setIsGroup, "")

class CardExchangeItem : public OperationInfo {
    MODEL_RECORD(CardExchangeItem, OperationInfo, "com.zarvelle.card.entity.CardExchangeItem", MODEL_FIELDS_CardExchangeItem)
};

} // namespace model
