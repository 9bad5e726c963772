#pragma once
// One account of a member card as the POS server reports it: "BASE" the main
// account, "TREAT" the gift account; the amounts are decimal text.

#include "entity/Record.h"

namespace model {

#define MODEL_FIELDS_CardAccountMasterDto(F) \
    F(Text, cardId, setCardId) \
    F(Text, accnt, setAccnt) \
    F(Text, balance, setBalance) \
    F(Text, balanceUsable, setBalanceUsable) \
    F(Text, freeze, setFreeze) \
    F(DateTime, validateEnd, setValidateEnd) \
    F(Text, tag, setTag) \
    F(Text, sta, setSta)

class CardAccountMasterDto : public model::Record {
    MODEL_RECORD(CardAccountMasterDto, model::Record, "com.zarvelle.member.dto.CardAccountMasterDto", MODEL_FIELDS_CardAccountMasterDto)
    static inline const QString TAG_BASE = QStringLiteral("BASE");
    static inline const QString TAG_TREAT = QStringLiteral("TREAT");

};

} // namespace model
