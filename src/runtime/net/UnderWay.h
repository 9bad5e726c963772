#pragma once
// Requests the program sent and whose answers it still awaits. A test that
// waits for an answer waits in real time while any of them is under way, and
// lets its clock move only once the program waits for nothing but its timers.

namespace rt {

// Remoting calls queued or in flight on any channel, not yet answered,
// faulted, timed out or dropped.
int remotingCallsUnderWay();

// Client sockets connecting, or that wrote bytes and have read nothing since.
int socketExchangesUnderWay();

} // namespace rt
