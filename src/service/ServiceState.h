#pragma once
// Puts the remoting client's process-wide state back to its start (tests):
// the shared channels and identity, the connection settings, the call
// analysis and the application bus.

void resetServiceState();
