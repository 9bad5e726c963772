/*
 * Carries contact data as plain text fields, with no logic of its own.
 */
#pragma once
// A member's contact data.

#include "entity/OperationInfo.h"

namespace model {

// No format is checked here for phone numbers or mail addresses, and the table has no field for
// the member's id, unlike MemberPrefer and MemberType.
#define MODEL_FIELDS_MemberLinkBase(F) \
    F(Text, mobile, setMobile, "") \
    F(Text, phone, setPhone, "") \
    F(Text, fax, setFax, "") \
    F(Text, email, setEmail, "") \
    F(Text, website, setWebsite, "") \
    F(Text, msn, setMsn, "") \
    F(Text, qq, setQq, "") \
    F(Text, sns, setSns, "") \
    F(Text, blog, setBlog, "") \
    F(Text, linkman1, setLinkman1, "") \
    F(Text, linkman2, setLinkman2, "") \
    F(Text, createHotel, setCreateHotel, "") \
    F(Text, modifyHotel, setModifyHotel, "")

class MemberLinkBase : public OperationInfo {
    MODEL_RECORD(MemberLinkBase, OperationInfo, "com.zarvelle.member.entity.MemberLinkBase", MODEL_FIELDS_MemberLinkBase)
};

} // namespace model
