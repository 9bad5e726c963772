/*
 * Declares the transaction-code record: the field list and the class name go to MODEL_RECORD, and
 * MODEL_INDEXES names two indexes, one ending in code and one in descript.
 */
#pragma once
// A transaction code; its posting category `catPosting` chooses the payment form (PaymentRouting.h).

#include "entity/OperationInfo.h"

namespace model {

// The first three entries pass no fourth argument, while the rest pass an empty text, except
// isGroup with "F". Amount-like fields such as commission and creditLimit are Text too, so they
// need parsing before arithmetic or numeric comparison.
#define MODEL_FIELDS_CodeTransaction(F) \
    F(Text, code, setCode)                         \
    F(Text, descript, setDescript)                 \
    F(Text, descriptEn, setDescriptEn)             \
    F(Text, moduCode, setModuCode, "")             \
    F(Text, codeTag, setCodeTag, "")               \
    F(Text, commission, setCommission, "")         \
    F(Text, creditLimit, setCreditLimit, "")       \
    F(Text, isNeedReason, setIsNeedReason, "")     \
    F(Text, scene, setScene, "")                   \
    F(Text, categoryCode, setCategoryCode, "")     \
    F(Text, appScope, setAppScope, "")             \
    F(Text, isRebate, setIsRebate, "")             \
    F(Text, catDept, setCatDept, "")               \
    F(Text, catPosting, setCatPosting, "")         \
    F(Text, catBal, setCatBal, "")                 \
    F(Text, catSum, setCatSum, "")                 \
    F(Text, catInv, setCatInv, "")                 \
    F(Text, tailCode, setTailCode, "")             \
    F(Text, arrangeCode, setArrangeCode, "")       \
    F(Text, arAccnt, setArAccnt, "")               \
    F(Text, extraCategroy1, setExtraCategroy1, "") \
    F(Text, extraCategroy2, setExtraCategroy2, "") \
    F(Text, extraCategroy3, setExtraCategroy3, "") \
    F(Text, extraCategroy4, setExtraCategroy4, "") \
    F(Text, isShow, setIsShow, "")                 \
    F(Text, isHalt, setIsHalt, "")                 \
    F(Text, listOrder, setListOrder, "")           \
    F(Text, codeType, setCodeType, "")             \
    F(Text, groupCode, setGroupCode, "")           \
    F(Text, isGroup, setIsGroup, "F")

// The index definitions name fields inside plain strings, which the compiler does not check
// against the list above. Renaming code or descript therefore means changing these strings by hand
// as well.
class CodeTransaction : public OperationInfo {
    MODEL_RECORD(CodeTransaction, OperationInfo, "com.zarvelle.entity.CodeTransaction", MODEL_FIELDS_CodeTransaction)
    MODEL_INDEXES(CodeTransaction, {"index_1", "hotelGroupId,hotelId,code"}, {"index_2", "hotelGroupId,hotelId,descript"})
};

} // namespace model
