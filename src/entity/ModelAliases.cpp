#include "entity/ModelAliases.h"

namespace model {

void registerModelAliases()
{
    registerSessionAliases();
    registerBillAliases();
    registerMenuAliases();
    registerCodeAliases();
    registerReservationAliases();
}

} // namespace model
