/*
 * Runs the six group registrations one after another, as the model's single entry point.
 */
#include "entity/ModelAliases.h"

namespace model {

void registerModelAliases()
{
    registerSessionAliases();
    registerBillAliases();
    registerMenuAliases();
    registerCodeAliases();
    registerReservationAliases();
    registerMemberAliases();
}

} // namespace model
