/*
 * Collects search conditions as plain fields without combining them: texts to match, flags that go
 * with some of those texts, and From/To or begin/end pairs. Nothing here parses the pairs or
 * checks their order, so that is up to the code that fills or reads the record.
 */
#pragma once
// The filter of a card search.

#include "entity/Record.h"

namespace model {

// A Fuzzy flag stands next to cardNo, cardNo2, cardName, email, mobile and idNo; idCode has none.
// Those flags and isIncludeYear are Bool, but isSimpleSearch is Text. The point, pay and account
// bounds are Text as well, so comparing them unparsed would put "100" before "20".
#define MODEL_FIELDS_CardSearchDto(F) \
    F(Text, cardNo, setCardNo) \
    F(Bool, cardNoFuzzy, setCardNoFuzzy) \
    F(Text, cardNo2, setCardNo2) \
    F(Bool, cardNo2Fuzzy, setCardNo2Fuzzy) \
    F(Text, cardName, setCardName) \
    F(Bool, cardNameFuzzy, setCardNameFuzzy) \
    F(Text, email, setEmail) \
    F(Bool, emailFuzzy, setEmailFuzzy) \
    F(Text, mobile, setMobile) \
    F(Bool, mobileFuzzy, setMobileFuzzy) \
    F(Text, idCode, setIdCode) \
    F(Text, idNo, setIdNo) \
    F(Bool, idNoFuzzy, setIdNoFuzzy) \
    F(Text, sta, setSta) \
    F(Text, cardType, setCardType) \
    F(Text, cardLevel, setCardLevel) \
    F(Text, cardSrc, setCardSrc) \
    F(Text, cardMaster, setCardMaster) \
    F(Text, salesMan, setSalesMan) \
    F(Text, isSimpleSearch, setIsSimpleSearch) \
    F(Text, searchText, setSearchText) \
    F(Text, issHotel, setIssHotel) \
    F(Text, birthDate, setBirthDate) \
    F(Text, beginDate, setBeginDate) \
    F(Text, endDate, setEndDate) \
    F(Bool, isIncludeYear, setIsIncludeYear) \
    F(Text, sumPointFrom, setSumPointFrom) \
    F(Text, sumPointTo, setSumPointTo) \
    F(Text, chargePointFrom, setChargePointFrom) \
    F(Text, chargePointTo, setChargePointTo) \
    F(Text, balancePointFrom, setBalancePointFrom) \
    F(Text, balancePointTo, setBalancePointTo) \
    F(Text, sumPayFrom, setSumPayFrom) \
    F(Text, sumPayTo, setSumPayTo) \
    F(Text, chargeAccountFrom, setChargeAccountFrom) \
    F(Text, chargeAccountTo, setChargeAccountTo) \
    F(Text, balanceAccountFrom, setBalanceAccountFrom) \
    F(Text, balanceAccountTo, setBalanceAccountTo) \
    F(Text, validBeginDate, setValidBeginDate) \
    F(Text, validEndDate, setValidEndDate)

class CardSearchDto : public model::Record {
    MODEL_RECORD(CardSearchDto, model::Record, "com.zarvelle.card.dto.CardSearchDto", MODEL_FIELDS_CardSearchDto)
};

} // namespace model
