#pragma once
// The bundle of one card: the card with its type, level and extra settings.

#include "entity/Record.h"
#include "entity/card/CardBase.h"
#include "entity/card/CardType.h"
#include "entity/card/CardLevel.h"
#include "entity/card/CardLevelExtra.h"
#include "runtime/value/Array.h"

namespace model {

#define MODEL_FIELDS_CardInfoDto(F) \
    F(Rec<CardBase>, cardBase, setCardBase) \
    F(Rec<CardType>, cardType, setCardType) \
    F(Rec<CardLevel>, cardLevel, setCardLevel) \
    F(ListOf<CardLevelExtra>, listCardLevelExtra, setListCardLevelExtra) \
    F(Int, readWay, setReadWay) \
    F(Bool, checkedPassword, setCheckedPassword)

class CardInfoDto : public model::Record {
    MODEL_RECORD(CardInfoDto, model::Record, "com.zarvelle.card.dto.CardInfoDto", MODEL_FIELDS_CardInfoDto)
    // The value of `extraItem` among the rows (item names compared upper-cased):
    // the first row of the wanted isSelf flag, else the last row of the item;
    // null when no row has it or the list is null.
    static QString getExtraValue(const std::shared_ptr<rt::Array>& listCardLevelExtra, const QString& extraItem,
                                 bool isSelf);

};

} // namespace model
