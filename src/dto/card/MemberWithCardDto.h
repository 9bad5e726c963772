#pragma once
// The member behind a card together with the card; `memberInfoDto` may be
// absent.

#include "entity/Record.h"
#include "dto/member/MemberInfoDto.h"
#include "dto/card/CardInfoDto.h"

namespace model {

#define MODEL_FIELDS_MemberWithCardDto(F) \
    F(Rec<MemberInfoDto>, memberInfoDto, setMemberInfoDto) \
    F(Rec<CardInfoDto>, cardInfoDto, setCardInfoDto)

class MemberWithCardDto : public model::Record {
    MODEL_RECORD(MemberWithCardDto, model::Record, "com.zarvelle.card.dto.MemberWithCardDto", MODEL_FIELDS_MemberWithCardDto)
};

} // namespace model
