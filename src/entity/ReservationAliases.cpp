// Reservation, kitchen-ticket, scan-pay, voucher, receipt, coupon and invoice records.
#include "entity/ModelAliases.h"

#include "entity/PosRes.h"
#include "entity/PosDishcard.h"
#include "dto/POSInterfaceScanDto.h"
#include "entity/PosSignRequisitions.h"
#include "dto/PosReceiptListDto.h"
#include "entity/PosCouponUserDetail.h"
#include "entity/FerrowInvoiceInfo.h"
#include "dto/FerrowBusinessItemDto.h"
#include "dto/FerrowInvoiceQueryDto.h"

namespace model {

// Each registerRecord call takes its type as a template argument, so the type's header has to be
// included above. A new record of this group needs both an include and a line here; the function
// itself has no parameters, result or condition.
void registerReservationAliases()
{
    registerRecord<PosRes>();
    registerRecord<PosDishcard>();
    registerRecord<POSInterfaceScanDto>();
    registerRecord<PosSignRequisitions>();
    registerRecord<PosReceiptListDto>();
    registerRecord<PosCouponUserDetail>();
    registerRecord<FerrowInvoiceInfo>();
    registerRecord<FerrowBusinessItemDto>();
    registerRecord<FerrowInvoiceQueryDto>();
}

} // namespace model
