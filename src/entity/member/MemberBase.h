/*
 * Carries a member's personal data as a record; the field table supplies the fixed start values,
 * and a creation stamp then fills the one date that must start as the current time.
 */
#pragma once
// A member's person data.

#include "entity/OperationInfo.h"
#include "entity/card/CreationDefaults.h"

namespace model {

// A new record already says sex "1", language "C" and nation "CN", so these values do not show
// that anyone entered them. The innerId and birth fields have no start value.
#define MODEL_FIELDS_MemberBase(F) \
    F(Text, innerId, setInnerId) \
    F(Text, guestId, setGuestId, "") \
    F(Text, name, setName, "") \
    F(Text, lastName, setLastName, "") \
    F(Text, firstName, setFirstName, "") \
    F(Text, name2, setName2, "") \
    F(Text, name3, setName3, "") \
    F(Text, nameCombine, setNameCombine, "") \
    F(Text, isSave, setIsSave, "F") \
    F(Text, sex, setSex, "1") \
    F(Text, language, setLanguage, "C") \
    F(Text, title, setTitle, "") \
    F(Text, salutation, setSalutation, "") \
    F(DateTime, birth, setBirth) \
    F(Text, race, setRace, "") \
    F(Text, religion, setReligion, "") \
    F(Text, career, setCareer, "") \
    F(Text, occupation, setOccupation, "") \
    F(Text, nation, setNation, "CN") \
    F(Text, idCode, setIdCode, "") \
    F(Text, idNo, setIdNo, "") \
    F(Text, salary, setSalary, "") \
    F(Text, education, setEducation, "") \
    F(Text, marital, setMarital, "") \
    F(Text, companyId, setCompanyId, "") \
    F(Text, companyName, setCompanyName, "") \
    F(Text, picPhoto, setPicPhoto, "") \
    F(Text, picSign, setPicSign, "") \
    F(Text, remark, setRemark, "") \
    F(Text, isAnonymous, setIsAnonymous, "F") \
    F(Text, createHotel, setCreateHotel, "") \
    F(Text, modifyHotel, setModifyHotel, "") \
    F(DateTime, idEnd, setIdEnd)

class MemberBase : public OperationInfo {
    // This has to stand before m_creationStamp: members are initialised in order of declaration,
    // and the stamp writes into the fields through slot_idEnd, a name that comes from this table.
    MODEL_RECORD(MemberBase, OperationInfo, "com.zarvelle.member.entity.MemberBase", MODEL_FIELDS_MemberBase)
    // dates that start as the moment the record is made
    CreationStamp m_creationStamp{*this, {slot_idEnd}};

};

} // namespace model
