#pragma once
// Waiting for the program without letting a busy machine move its clock.
//
// runUntil() runs the event loop in real time until `done` holds. While the
// program awaits an answer (a remoting call, an HTTP request, a socket
// exchange with a local service, an image load) it only waits; once nothing
// is under way and the loop has nothing left to do, the program waits for its
// own timers, and `step` moves the test clock by one step. So the test time
// that passes depends on what the program does, never on how long the
// machine takes to answer.

#include <functional>

namespace testsupport {

// No request of the program awaits its answer.
bool nothingUnderWay();

// Runs the event loop until `done` holds (true) or `ms` of real time have
// passed (false); `step` runs only between answers, as described above.
bool runUntil(const std::function<bool()>& done, const std::function<void()>& step, int ms = 10000);

} // namespace testsupport
