#pragma once
// The bundle of one member: six records and the address list, each new
// and empty in a new bundle.

#include "entity/BaseEntity.h"
#include "entity/member/MemberBase.h"
#include "entity/member/MemberLinkBase.h"
#include "entity/member/MemberPrefer.h"
#include "entity/member/MemberType.h"
#include "entity/member/MemberWeb.h"
#include "entity/member/MemberLinkReferrer.h"
#include "entity/card/CreationDefaults.h"

namespace model {

#define MODEL_FIELDS_MemberInfoDto(F) \
    F(Rec<MemberBase>, memberBase, setMemberBase) \
    F(Rec<MemberLinkBase>, memberLinkBase, setMemberLinkBase) \
    F(Rec<MemberPrefer>, memberPrefer, setMemberPrefer) \
    F(Rec<MemberType>, memberType, setMemberType) \
    F(List, memberLinkAddrs, setMemberLinkAddrs) \
    F(Rec<MemberWeb>, memberWeb, setMemberWeb) \
    F(Rec<MemberLinkReferrer>, memberLinkReferrer, setMemberLinkReferrer)

class MemberInfoDto : public BaseEntity {
    MODEL_RECORD(MemberInfoDto, BaseEntity, "com.zarvelle.member.dto.MemberInfoDto", MODEL_FIELDS_MemberInfoDto)
    // record fields that start as new empty records
    NewRecords m_newRecords{*this, {{slot_memberBase, &MemberBase::staticInfo}, {slot_memberLinkBase, &MemberLinkBase::staticInfo}, {slot_memberPrefer, &MemberPrefer::staticInfo}, {slot_memberType, &MemberType::staticInfo}, {slot_memberWeb, &MemberWeb::staticInfo}, {slot_memberLinkReferrer, &MemberLinkReferrer::staticInfo}}};

    EmptyLists m_emptyLists{*this, {slot_memberLinkAddrs}};

};

} // namespace model
