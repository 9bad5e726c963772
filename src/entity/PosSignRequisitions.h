#pragma once
// The voucher record of one bank-card terminal transaction.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosSignRequisitions(F) \
    F(Text, accntType, setAccntType)           \
    F(Text, accnt, setAccnt)                   \
    F(Text, merchantName, setMerchantName)     \
    F(Text, merchantNo, setMerchantNo)         \
    F(Text, terminalNo, setTerminalNo)         \
    F(Text, operator_, setOperator)            \
    F(Text, cardNo, setCardNo)                 \
    F(Text, transType, setTransType)           \
    F(Text, batchNo, setBatchNo)               \
    F(Text, voucherNo, setVoucherNo)           \
    F(DateTime, dealDatetime, setDealDatetime) \
    F(Text, refNo, setRefNo)                   \
    F(Text, authNo, setAuthNo)                 \
    F(Decimal, amount, setAmount)              \
    F(Text, reference, setReference)           \
    F(Text, request, setRequest)               \
    F(Text, response, setResponse)             \
    F(Text, isChecked, setIsChecked)           \
    F(Text, taCode, setTaCode)

class PosSignRequisitions : public OperationInfo {
    MODEL_RECORD(PosSignRequisitions, OperationInfo, "com.zarvelle.entity.PosSignRequisitions", MODEL_FIELDS_PosSignRequisitions)
};

} // namespace model
