#pragma once
// Starting the running program anew.

namespace rt::process {

// Starts the running program's own file again with the arguments it was
// given, detached, through the starter of Process.h (which tests replace).
// Each build is a program file of its own, so the new instance is the same
// build. False when it could not be started; the running instance goes on
// either way and ends itself when it should.
bool relaunch();

} // namespace rt::process
