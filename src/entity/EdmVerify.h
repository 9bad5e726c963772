/*
 * Declares a record that ties a verification code, sign and time to a linked item.
 */
#pragma once
// A verification record.

#include "entity/OperationInfo.h"

namespace model {

// The linked amount linkMoney is Text, so it has to be parsed before arithmetic; verifyTime is the
// only DateTime entry.
#define MODEL_FIELDS_EdmVerify(F) \
    F(Text, linkType, setLinkType)         \
    F(Text, linkId, setLinkId)             \
    F(Text, linkCode, setLinkCode)         \
    F(Text, linkMobile, setLinkMobile)     \
    F(Text, linkMoney, setLinkMoney)       \
    F(Text, verifyCode, setVerifyCode)     \
    F(Text, verigySign, setVerigySign)     \
    F(DateTime, verifyTime, setVerifyTime)

class EdmVerify : public OperationInfo {
    MODEL_RECORD(EdmVerify, OperationInfo, "com.zarvelle.entity.EdmVerify", MODEL_FIELDS_EdmVerify)
};

} // namespace model
