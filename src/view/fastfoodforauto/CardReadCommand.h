#pragma once
// The member-card read the quick cashier asks the automatic card client for:
// read kind "4" on port "1" at 115200 baud, sector "4", with the sector key
// of the workstation setting that every member-card read of the program uses.
// A key setting that is not 12 hexadecimal digits sends nothing. The key is
// never traced.

namespace views::cardread {

// Queues the read on the automatic card client; false when nothing was sent.
bool send();

} // namespace views::cardread
