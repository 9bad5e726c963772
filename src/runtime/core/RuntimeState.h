#pragma once
// Puts the runtime's process-wide state back to its start (tests): the
// clock, the settings stores, the folders, the application descriptor and
// the remoting client identity.
namespace rt {

void resetRuntimeState();

} // namespace rt
