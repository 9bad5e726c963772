/*
 * Carries a member's web log-in data and the mobile, mail and open-id bindings as plain fields.
 */
#pragma once
// A member's web account and its bindings.

#include "entity/OperationInfo.h"

namespace model {

// No field has a start value in this table, so readers must cope with unset ones. The bind and
// verify fields are Text, not booleans, while mobileValid and emailValid are dates. The accessor
// is spelled longinType, and callers have to use that spelling.
#define MODEL_FIELDS_MemberWeb(F) \
    F(Text, memberId, setMemberId) \
    F(Text, nickName, setNickName) \
    F(Text, loginAccnt, setLoginAccnt) \
    F(Text, loginPw, setLoginPw) \
    F(Text, pwQuestion, setPwQuestion) \
    F(Text, pwAnswer, setPwAnswer) \
    F(Text, longinType, setLonginType) \
    F(DateTime, loginTime, setLoginTime) \
    F(Text, loginAddr, setLoginAddr) \
    F(Text, loginCard, setLoginCard) \
    F(Text, headNo, setHeadNo) \
    F(Text, head1, setHead1) \
    F(Text, head2, setHead2) \
    F(Text, head3, setHead3) \
    F(Text, head4, setHead4) \
    F(Text, mobileSend, setMobileSend) \
    F(Text, mobileBind, setMobileBind) \
    F(Text, mobileVerify, setMobileVerify) \
    F(DateTime, mobileValid, setMobileValid) \
    F(Text, emailSend, setEmailSend) \
    F(Text, emailBind, setEmailBind) \
    F(Text, emailVerify, setEmailVerify) \
    F(DateTime, emailValid, setEmailValid) \
    F(Text, createHotel, setCreateHotel) \
    F(Text, modifyHotel, setModifyHotel) \
    F(Text, openIdType, setOpenIdType) \
    F(Text, openIdUserId, setOpenIdUserId)

class MemberWeb : public OperationInfo {
    MODEL_RECORD(MemberWeb, OperationInfo, "com.zarvelle.member.entity.MemberWeb", MODEL_FIELDS_MemberWeb)
};

} // namespace model
