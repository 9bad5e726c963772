/*
 * Links to a referrer by id and name, as plain fields.
 */
#pragma once
// Who referred a member.

#include "entity/OperationInfo.h"

namespace model {

// The id and name are set separately, so change both together; neither has a start value.
#define MODEL_FIELDS_MemberLinkReferrer(F) \
    F(Text, referrerId, setReferrerId) \
    F(Text, referrerName, setReferrerName) \
    F(Text, createHotel, setCreateHotel) \
    F(Text, modifyHotel, setModifyHotel)

class MemberLinkReferrer : public OperationInfo {
    MODEL_RECORD(MemberLinkReferrer, OperationInfo, "com.zarvelle.member.entity.MemberLinkReferrer", MODEL_FIELDS_MemberLinkReferrer)
};

} // namespace model
