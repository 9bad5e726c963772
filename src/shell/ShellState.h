#pragma once
// Puts the shell's process-wide state back to its start (tests): the idle
// timer, the key router and focus keeper, the fault router and error bus,
// the session context, the workstation identity, the root window, the login
// screen's dialog and switches, the home frame and the pictures.

void resetShellState();
