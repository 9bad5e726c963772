/*
 * Describes a plain data record made up entirely of Text fields, with no logic in the class.
 */
#pragma once
// A target hotel of a transfer to another hotel's room or city-ledger account.

#include "entity/OperationInfo.h"

namespace model {

// The transfer-prefixed ids name the target hotel. They are distinct from the hotelGroupId and
// hotelId that records inherit from their base, so the two pairs must not be swapped.
#define MODEL_FIELDS_PosHotelTransfer(F)                    \
    F(Text, transferHotelGroupId, setTransferHotelGroupId)  \
    F(Text, transferHotelId, setTransferHotelId)            \
    F(Text, transactionPmsCode, setTransactionPmsCode)      \
    F(Text, transactionPmsDescript, setTransactionPmsDescript) \
    F(Text, transferServerIp, setTransferServerIp)          \
    F(Text, transactionArCode, setTransactionArCode)        \
    F(Text, transactionArDescript, setTransactionArDescript) \
    F(Text, transferHotelCode, setTransferHotelCode)        \
    F(Text, transferHotelDescript, setTransferHotelDescript)

class PosHotelTransfer : public OperationInfo {
    MODEL_RECORD(PosHotelTransfer, OperationInfo, "com.zarvelle.entity.PosHotelTransfer",
                 MODEL_FIELDS_PosHotelTransfer)
};

} // namespace model
