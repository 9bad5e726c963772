/*
 * Carries a member's preferences as text fields, tied to the member by memberId.
 */
#pragma once
// A member's preferences.

#include "entity/OperationInfo.h"

namespace model {

// Every field is a single Text, so a preference with several choices has to be packed into one
// string by the code that sets it.
#define MODEL_FIELDS_MemberPrefer(F) \
    F(Text, memberId, setMemberId, "") \
    F(Text, specials, setSpecials, "") \
    F(Text, amenity, setAmenity, "") \
    F(Text, feature, setFeature, "") \
    F(Text, roomPrefer, setRoomPrefer, "") \
    F(Text, interest, setInterest, "") \
    F(Text, preferFront, setPreferFront, "") \
    F(Text, preferFb, setPreferFb, "") \
    F(Text, preferOther, setPreferOther, "") \
    F(Text, taboo, setTaboo, "")

class MemberPrefer : public OperationInfo {
    MODEL_RECORD(MemberPrefer, OperationInfo, "com.zarvelle.member.entity.MemberPrefer", MODEL_FIELDS_MemberPrefer)
};

} // namespace model
