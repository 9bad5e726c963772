/*
 * Carries a member's classification codes and validity dates; the field table sets the status
 * first, and a creation stamp then fills both dates.
 */
#pragma once
// A member's classification, status and validity.

#include "entity/OperationInfo.h"
#include "entity/card/CreationDefaults.h"

namespace model {

// A new record has sta "I". The vip field has a different start value from the one in MasterGuest,
// which begins at "0".
#define MODEL_FIELDS_MemberType(F) \
    F(Text, memberId, setMemberId, "") \
    F(Text, sta, setSta, "I") \
    F(Text, manualNo, setManualNo, "") \
    F(Text, sysCat, setSysCat, "") \
    F(Text, flagCat, setFlagCat, "") \
    F(Text, grade, setGrade, "") \
    F(Text, latency, setLatency, "") \
    F(Text, class1, setClass1, "") \
    F(Text, class2, setClass2, "") \
    F(Text, class3, setClass3, "") \
    F(Text, class4, setClass4, "") \
    F(Text, src, setSrc, "") \
    F(Text, market, setMarket, "") \
    F(Text, vip, setVip, "") \
    F(Text, belongAppCode, setBelongAppCode, "") \
    F(Text, membershipType, setMembershipType, "") \
    F(Text, membershipNo, setMembershipNo, "") \
    F(Text, membershipLevel, setMembershipLevel, "") \
    F(Text, overRsvsrc, setOverRsvsrc, "") \
    F(Text, code1, setCode1, "") \
    F(Text, code2, setCode2, "") \
    F(Text, flag, setFlag, "") \
    F(Text, saleman, setSaleman, "") \
    F(Text, arNo1, setArNo1, "") \
    F(Text, arNo2, setArNo2, "") \
    F(Text, extraFlag, setExtraFlag, "") \
    F(Text, extraInfo, setExtraInfo, "") \
    F(Text, comments, setComments, "") \
    F(DateTime, validBegin, setValidBegin) \
    F(DateTime, validEnd, setValidEnd)

// CreationStamp reads the clock once for all its slots, so validBegin and validEnd start exactly
// equal. A new record therefore spans no time until validEnd is moved on.
class MemberType : public OperationInfo {
    MODEL_RECORD(MemberType, OperationInfo, "com.zarvelle.member.entity.MemberType", MODEL_FIELDS_MemberType)
    // dates that start as the moment the record is made
    CreationStamp m_creationStamp{*this, {slot_validBegin, slot_validEnd}};

};

} // namespace model
