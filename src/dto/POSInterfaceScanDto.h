/*
 * Defines a transaction record from one field list, with fee as its single Decimal and the
 * identifiers and statuses as Text.
 */
#pragma once
// One scan-pay (wallet) transaction as the server logged it.

#include "entity/Record.h"

namespace model {

// Underscore and camel-case names are mixed, and setters keep the underscores: pay_status goes
// with setPay_status, scanPayId with setScanPayId.
#define MODEL_FIELDS_POSInterfaceScanDto(F) \
    F(Text, hotel_out_id, setHotel_out_id)     \
    F(Text, master_id, setMaster_id)           \
    F(Text, rsv_no, setRsv_no)                 \
    F(Text, descript, setDescript)             \
    F(Text, scan_channel, setScan_channel)     \
    F(Decimal, fee, setFee)                    \
    F(Text, trade_no, setTrade_no)             \
    F(Text, refund_id, setRefund_id)           \
    F(Text, pay_status, setPay_status)         \
    F(Text, account_status, setAccount_status) \
    F(Text, scanPayId, setScanPayId)           \
    F(Text, empno, setEmpno)

class POSInterfaceScanDto : public model::Record {
    MODEL_RECORD(POSInterfaceScanDto, model::Record, "com.zarvelle.dto.POSInterfaceScanDto", MODEL_FIELDS_POSInterfaceScanDto)
};

} // namespace model
