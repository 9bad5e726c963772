#pragma once
// A menu item; `flag` holds positional switches (see MenuRules.h).

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosPluAll(F) \
    F(Text, code, setCode)                                            \
    F(Text, sortCode, setSortCode)                                    \
    F(Text, descript, setDescript)                                    \
    F(Text, descriptEn, setDescriptEn)                                \
    F(Text, helpcode, setHelpcode)                                    \
    F(Decimal, price, setPrice)                                       \
    F(Decimal, referencePrice, setReferencePrice)                     \
    F(Text, unit, setUnit)                                            \
    F(Decimal, costPrice, setCostPrice)                               \
    F(Text, mode, setMode)                                            \
    F(Text, menu, setMenu)                                            \
    F(Text, flag, setFlag)                                            \
    F(Text, condgp1, setCondgp1)                                      \
    F(Text, tocode, setTocode)                                        \
    F(Text, timecode, setTimecode)                                    \
    F(Text, ptNum, setPtNum)                                          \
    F(Text, hasPic, setHasPic)                                        \
    F(Text, picPath1, setPicPath1)                                    \
    F(Text, isCentral, setIsCentral)                                  \
    F(Text, introduction, setIntroduction)                            \
    F(Text, pluMaterial, setPluMaterial)                              \
    F(Text, remark, setRemark)                                        \
    F(Text, isHalt, setIsHalt)                                        \
    F(Text, listOrder, setListOrder)                                  \
    F(Text, codeType, setCodeType)                                    \
    F(Text, groupCode, setGroupCode)                                  \
    F(Text, isGroup, setIsGroup)                                      \
    F(Text, scanCode, setScanCode)                                    \
    F(Bool, itemClear, setItemClear, model::absent, model::Transient) \
    F(Text, itemNum, setItemNum, "", model::Transient)                \
    F(Text, materialCode, setMaterialCode)                            \
    F(Text, baseunit, setBaseunit)                                    \
    F(Text, subjectCode, setSubjectCode)                              \
    F(Text, conversionRate, setConversionRate)                        \
    F(Text, insideCode, setInsideCode)                                \
    F(Text, consignFlag, setConsignFlag)                              \
    F(Text, uidCode, setUidCode)                                      \
    F(Text, isSellOff, setIsSellOff, "F")

class PosPluAll : public OperationInfo {
    MODEL_RECORD(PosPluAll, OperationInfo, "com.zarvelle.entity.PosPluAll", MODEL_FIELDS_PosPluAll)
};

} // namespace model
