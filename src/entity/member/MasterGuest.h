/*
 * Carries a guest's profile as plain fields, with no logic beyond what the record base provides.
 */
#pragma once
// A guest profile: names, person data, address, contact, identity, visa and entry.

#include "entity/OperationInfo.h"

namespace model {

// The name fields are independent: setting lastName or firstName does not rebuild name or
// nameCombine, so a caller that changes one must keep the others in step. The date fields have no
// start value, and unlike MemberBase, which stamps idEnd with the creation time, this record
// leaves idEnd without one. The photoPic and photoSign fields are Number, whereas picPhoto and
// picSign in MemberBase are Text, so copying between the two records needs a conversion. The vip
// field is Text and starts as "0", which is not empty.
#define MODEL_FIELDS_MasterGuest(F) \
    F(Text, profileType, setProfileType, "") \
    F(Number, profileId, setProfileId, 0.0) \
    F(Text, name, setName, "") \
    F(Text, lastName, setLastName, "") \
    F(Text, firstName, setFirstName, "") \
    F(Text, name2, setName2, "") \
    F(Text, name3, setName3, "") \
    F(Text, nameCombine, setNameCombine, "") \
    F(Text, sex, setSex, "") \
    F(Text, language, setLanguage, "") \
    F(Text, title, setTitle, "") \
    F(Text, salutation, setSalutation, "") \
    F(Text, interest, setInterest, "") \
    F(DateTime, birth, setBirth) \
    F(Text, race, setRace, "") \
    F(Text, religion, setReligion, "") \
    F(Text, career, setCareer, "") \
    F(Text, occupation, setOccupation, "") \
    F(Text, nation, setNation, "") \
    F(Text, country, setCountry, "") \
    F(Text, state, setState, "") \
    F(Text, city, setCity, "") \
    F(Text, division, setDivision, "") \
    F(Text, street, setStreet, "") \
    F(Text, zipCode, setZipCode, "") \
    F(Text, vip, setVip, "0") \
    F(Text, phone, setPhone, "") \
    F(Text, mobile, setMobile, "") \
    F(Text, fax, setFax, "") \
    F(Text, email, setEmail, "") \
    F(Text, idCode, setIdCode, "") \
    F(Text, idNo, setIdNo, "") \
    F(DateTime, idEnd, setIdEnd) \
    F(Text, visaType, setVisaType, "") \
    F(Text, visaNo, setVisaNo, "") \
    F(DateTime, visaBegin, setVisaBegin) \
    F(DateTime, visaEnd, setVisaEnd) \
    F(Text, visaGrant, setVisaGrant, "") \
    F(Text, enterPort, setEnterPort, "") \
    F(DateTime, enterDate, setEnterDate) \
    F(DateTime, enterDateEnd, setEnterDateEnd) \
    F(Number, photoPic, setPhotoPic) \
    F(Number, photoSign, setPhotoSign) \
    F(Text, remark, setRemark, "") \
    F(Number, timesIn, setTimesIn)

class MasterGuest : public OperationInfo {
    MODEL_RECORD(MasterGuest, OperationInfo, "com.zarvelle.entity.MasterGuest", MODEL_FIELDS_MasterGuest)
};

} // namespace model
