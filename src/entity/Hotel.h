/*
 * Declares the hotel record, with its address, contact, display and classification fields, in one
 * list handed to MODEL_RECORD. It derives from BaseEntity rather than EntityInfo, so identifier,
 * group and change-tracking fields are listed here. There is no hotelId, as the row is itself the
 * hotel and id identifies it.
 */
#pragma once
// The hotel logged into.

#include "entity/BaseEntity.h"

namespace model {

// Entries pass three, four or five arguments, so F has to be variadic or otherwise accept all
// three forms. Only id uses five, adding absent and model::Id, just as EntityInfo does. Ordering
// and rating fields such as listOrder, bookListOrder and score are Text: compared as plain
// strings, "10" sorts before "9", so parse them first. The logo is the one Bytes entry, while
// photo and pairPic are Text. A line comment placed inside the list would swallow the entries
// after it, because the backslashes join the lines before comments are removed.
#define MODEL_FIELDS_Hotel(F)                                 \
    F(Text, id, setId, absent, model::Id)                     \
    F(Text, hotelGroupId, setHotelGroupId, "0")               \
    F(Text, code, setCode)                                    \
    F(Text, sta, setSta, "R")                                 \
    F(Text, audit, setAudit, "0")                             \
    F(Text, descript, setDescript)                            \
    F(Text, descriptEn, setDescriptEn, "")                    \
    F(Text, descriptShort, setDescriptShort)                  \
    F(Text, country, setCountry, "")                          \
    F(Text, city, setCity, "")                                \
    F(Text, address1, setAddress1, "")                        \
    F(Text, address2, setAddress2, "")                        \
    F(Text, phone, setPhone, "")                              \
    F(Text, fax, setFax, "")                                  \
    F(Text, phoneRsv, setPhoneRsv)                            \
    F(Text, website, setWebsite)                              \
    F(Text, email, setEmail, "")                              \
    F(Text, dns, setDns)                                      \
    F(Text, remark, setRemark)                                \
    F(Bytes, logo, setLogo)                                   \
    F(Text, photo, setPhoto)                                  \
    F(Text, htmlInfo, setHtmlInfo)                            \
    F(Text, listOrder, setListOrder, "0")                     \
    F(Text, createUser, setCreateUser, "")                    \
    F(DateTime, createDatetime, setCreateDatetime)            \
    F(Text, modifyUser, setModifyUser, "")                    \
    F(DateTime, modifyDatetime, setModifyDatetime)            \
    F(Text, provinceCode, setProvinceCode)                    \
    F(Text, cityCode, setCityCode)                            \
    F(Text, districtCode, setDistrictCode)                    \
    F(Text, townCode, setTownCode)                            \
    F(Text, shoppingDistrictCode, setShoppingDistrictCode)    \
    F(Text, scenicSpotCode, setScenicSpotCode)                \
    F(Text, bookListOrder, setBookListOrder, "0")             \
    F(Text, startLevelCode, setStartLevelCode)                \
    F(Text, brandCode, setBrandCode)                          \
    F(Text, score, setScore)                                  \
    F(Text, categoryCode, setCategoryCode)                    \
    F(Text, manageType, setManageType)                        \
    F(Text, mapHtml, setMapHtml)                              \
    F(Text, pairPic, setPairPic)                              \
    F(Text, appType, setAppType)                              \
    F(Text, onlineCheck, setOnlineCheck, "T")                 \
    F(Text, clientType, setClientType)

// No MODEL_INDEXES follows here, unlike in CodeBase and CodeTransaction.
class Hotel : public BaseEntity {
    MODEL_RECORD(Hotel, BaseEntity, "com.zarvelle.entity.Hotel", MODEL_FIELDS_Hotel)
};

} // namespace model
