/*
 * Registers the bill records with one registerRecord call for each type; a type added to the list
 * also needs its definition among the includes.
 */
#include "entity/ModelAliases.h"

#include "dto/PosCheckOutInfoDto.h"
#include "dto/PosMasterDto.h"
#include "entity/PosHotelTransfer.h"
#include "entity/PosPay.h"
#include "entity/PosTimingPluNote.h"

namespace model {

void registerBillAliases()
{
    registerRecord<PosDetail>();
    registerRecord<PosOrder>();
    registerRecord<PosAccount>();
    registerRecord<PosPay>();
    registerRecord<PosMaster>();
    registerRecord<WeChatPosMaster>();
    registerRecord<PosMasterDto>();
    // Declared in dto/PosMasterDto.h next to PosMasterDto.
    registerRecord<OrderPageDto>();
    registerRecord<PosCheckOutInfoDto>();
    registerRecord<PosHotelTransfer>();
    // Result records the server sends under aliases of the same form.
    registerRecord<PosMasterHistory>();
    registerRecord<PosTimingPluNote>();
}

} // namespace model
