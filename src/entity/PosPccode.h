#pragma once
// An outlet (restaurant, bar or counter); `exp3` is the server registration that owns it.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosPccode(F) \
    F(Text, taCode, setTaCode)             \
    F(Text, code, setCode)                 \
    F(Text, descript, setDescript)         \
    F(Text, descriptEn, setDescriptEn)     \
    F(Text, menuType, setMenuType)         \
    F(Text, dscRate, setDscRate)           \
    F(Text, serveRate, setServeRate)       \
    F(Text, taxRate, setTaxRate)           \
    F(Text, decLength, setDecLength)       \
    F(Text, decMode, setDecMode)           \
    F(Text, groundBmp, setGroundBmp)       \
    F(Text, quantity, setQuantity)         \
    F(Text, overquan, setOverquan)         \
    F(Text, deptno, setDeptno)             \
    F(Text, language, setLanguage)         \
    F(Text, remark, setRemark)             \
    F(Text, exp1, setExp1)                 \
    F(Text, exp2, setExp2)                 \
    F(Text, exp3, setExp3)                 \
    F(Text, exp4, setExp4)                 \
    F(Text, isGroup, setIsGroup)           \
    F(Text, groupCode, setGroupCode)       \
    F(Text, codeType, setCodeType)         \
    F(Text, isHalt, setIsHalt)             \
    F(Text, listOrder, setListOrder)       \
    F(Text, profitCenter, setProfitCenter) \
    F(Text, storage, setStorage)           \
    F(Text, staticalCode, setStaticalCode) \
    F(Text, sowingNum, setSowingNum)

class PosPccode : public OperationInfo {
    MODEL_RECORD(PosPccode, OperationInfo, "com.zarvelle.entity.PosPccode", MODEL_FIELDS_PosPccode)
};

} // namespace model
