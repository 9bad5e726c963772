/*
 * Keeps one promotion as a record whose fields come from a single table, with the class itself
 * adding only the start value that the table cannot express, a list for the parameters.
 */
#pragma once
// A card promotion with its parameters.

#include "entity/OperationInfo.h"
#include "runtime/value/Array.h"
#include "entity/card/CreationDefaults.h"

namespace model {

// Within the table only halt has a start value, "F". The point and listOrder fields are Text, so
// comparing them as they stand puts "10" before "9"; convert them first where number order
// matters.
#define MODEL_FIELDS_CardPromotion(F) \
    F(Text, code, setCode) \
    F(Text, descript, setDescript) \
    F(Text, descriptEn, setDescriptEn) \
    F(Text, remark, setRemark) \
    F(DateTime, dateBegin, setDateBegin) \
    F(DateTime, dateEnd, setDateEnd) \
    F(Text, cardType, setCardType) \
    F(Text, cardLevel, setCardLevel) \
    F(Text, hotel, setHotel) \
    F(Text, triggerWay, setTriggerWay) \
    F(Text, parameter, setParameter) \
    F(Text, point, setPoint) \
    F(Text, targetWay, setTargetWay) \
    F(Text, listOrder, setListOrder) \
    F(Text, halt, setHalt, "F") \
    F(Text, targetMember, setTargetMember) \
    F(List, lstPromotionParameter, setLstPromotionParameter)

class CardPromotion : public OperationInfo {
    MODEL_RECORD(CardPromotion, OperationInfo, "com.zarvelle.card.entity.CardPromotion", MODEL_FIELDS_CardPromotion)
    // the parameters start as an empty list
    EmptyLists m_emptyLists{*this, {slot_lstPromotionParameter}};

};

} // namespace model
