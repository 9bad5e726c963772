/*
 * Declares the hotel-group record, whose list largely mirrors Hotel but stands on its own. A
 * change to a field both records carry has to be made in each list.
 */
#pragma once
// The hotel group logged into.

#include "entity/BaseEntity.h"

namespace model {

// The entries are not exact copies of Hotel's: id passes neither absent nor model::Id, and
// createUser and modifyUser have no fourth argument. Copying a line from one list to the other can
// therefore change how the field is set up.
#define MODEL_FIELDS_HotelGroup(F)                  \
    F(Text, id, setId)                              \
    F(Text, code, setCode)                          \
    F(Text, sta, setSta, "R")                       \
    F(Text, audit, setAudit, "0")                   \
    F(Text, descript, setDescript)                  \
    F(Text, descriptEn, setDescriptEn, "")          \
    F(Text, descriptShort, setDescriptShort)        \
    F(Text, country, setCountry, "")                \
    F(Text, city, setCity, "")                      \
    F(Text, address1, setAddress1, "")              \
    F(Text, address2, setAddress2, "")              \
    F(Text, phone, setPhone, "")                    \
    F(Text, fax, setFax, "")                        \
    F(Text, phoneRsv, setPhoneRsv)                  \
    F(Text, website, setWebsite)                    \
    F(Text, email, setEmail, "")                    \
    F(Text, dns, setDns)                            \
    F(Text, remark, setRemark)                      \
    F(Bytes, logo, setLogo)                         \
    F(Text, photo, setPhoto)                        \
    F(Text, htmlInfo, setHtmlInfo)                  \
    F(Text, listOrder, setListOrder, "0")           \
    F(Text, createUser, setCreateUser)              \
    F(DateTime, createDatetime, setCreateDatetime)  \
    F(Text, modifyUser, setModifyUser)              \
    F(DateTime, modifyDatetime, setModifyDatetime)  \
    F(Text, isSingle, setIsSingle)

// The base is BaseEntity, so the group and hotel scope fields of EntityInfo are not part of this
// record.
class HotelGroup : public BaseEntity {
    MODEL_RECORD(HotelGroup, BaseEntity, "com.zarvelle.entity.HotelGroup", MODEL_FIELDS_HotelGroup)
};

} // namespace model
