// Menu, cooking-requirement, timed-dish and outlet records.
#include "entity/ModelAliases.h"

#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPccodeNoteType.h"
#include "dto/PosPluDto.h"
#include "entity/PosAccess.h"
#include "entity/PosOpenFoodHistory.h"
#include "entity/PosCouponType.h"
#include "entity/PosCondst.h"
#include "entity/PosConddtl.h"
#include "dto/CondstDto.h"
#include "entity/PosPluTimeRule.h"
#include "entity/PosPccode.h"

namespace model {

// Stored entities and transfer objects share this list. PosPluDto and CondstDto are separate types
// from PosPluAll and PosCondst, so each has its own call. A record added to this group needs both
// its include above and a line here, as one without the other registers nothing.
void registerMenuAliases()
{
    registerRecord<PosPluAll>();
    registerRecord<PosSortAll>();
    registerRecord<PosPccodeNote>();
    registerRecord<PosPccodeNoteType>();
    registerRecord<PosPluDto>();
    registerRecord<PosAccess>();
    registerRecord<PosOpenFoodHistory>();
    registerRecord<PosCouponType>();
    registerRecord<PosCondst>();
    registerRecord<PosConddtl>();
    registerRecord<CondstDto>();
    registerRecord<PosPluTimeRule>();
    registerRecord<PosPccode>();
}

} // namespace model
