/*
 * Declares a flat record without methods: the macro lists the fields with their types and setters,
 * and MODEL_RECORD takes that list into the class.
 */
#pragma once
// One invoice recorded against a bill.

#include "entity/Record.h"

namespace model {

// The text fields from accnt to createUser pass "" as a fourth argument; receiptId, detailId and
// modifyUser pass none, and neither do amount and createDatetime.
#define MODEL_FIELDS_PosReceiptListDto(F) \
    F(Text, accnt, setAccnt, "")                   \
    F(Text, pcrec, setPcrec, "")                   \
    F(Text, tableno, setTableno, "")               \
    F(Text, sta, setSta, "")                       \
    F(Text, companyName, setCompanyName, "")       \
    F(Text, receiptNo, setReceiptNo, "")           \
    F(Decimal, amount, setAmount)                  \
    F(Text, remark, setRemark, "")                 \
    F(Text, createUser, setCreateUser, "")         \
    F(DateTime, createDatetime, setCreateDatetime) \
    F(Text, receiptId, setReceiptId)               \
    F(Text, detailId, setDetailId)                 \
    F(Text, modifyUser, setModifyUser)

class PosReceiptListDto : public model::Record {
    MODEL_RECORD(PosReceiptListDto, model::Record, "com.zarvelle.dto.PosReceiptListDto", MODEL_FIELDS_PosReceiptListDto)
};

} // namespace model
