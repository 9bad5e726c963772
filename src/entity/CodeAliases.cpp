// Station, printer, address, code, option, rights and template records.
#include "entity/ModelAliases.h"

#include "entity/PosStation.h"
#include "entity/PosVirtualStation.h"
#include "entity/PosPrinter.h"
#include "entity/PosIp.h"
#include "entity/CodeBase.h"
#include "entity/CodeCache.h"
#include "entity/SysOption.h"
#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"
#include "entity/CodeTransaction.h"
#include "entity/PosRoleDiscounts.h"
#include "entity/MrtReport.h"
#include "entity/EdmVerify.h"
#include "entity/BillDefine.h"

namespace model {

// PosPrnscope and PosPserver are only ever sent (as arguments of the printer
// maintenance operations), so their aliases are not registered for decoding.
void registerCodeAliases()
{
    registerRecord<PosStation>();
    registerRecord<PosVirtualStation>();
    registerRecord<PosPrinter>();
    registerRecord<PosIp>();
    registerRecord<CodeBase>();
    registerRecord<CodeCache>();
    registerRecord<SysOption>();
    registerRecord<UserPosAuth>();
    registerRecord<UserPosAuthUserAuth>();
    registerRecord<CodeTransaction>();
    registerRecord<PosRoleDiscounts>();
    registerRecord<MrtReport>();
    registerRecord<EdmVerify>();
    registerRecord<BillDefine>();
}

} // namespace model
