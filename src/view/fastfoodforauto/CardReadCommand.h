#pragma once
// The member-card read the quick cashier asks the automatic card client for:
// read kind "4" on port "1" at 115200 baud, sector "4", with the sector key
// of the workstation setting that every member-card read of the program uses.
// A key setting that is not 12 hexadecimal digits sends nothing. The key is
// never traced.

#include <QString>

#include <functional>
#include <memory>

namespace rt {
class Trackable;
}

namespace views::cardread {

// Takes the card client's member-card reads for `owner` (in place of any
// other taker): each read text goes to `read`, a fault of the reader to
// `failed`, both only while `alive` lives; the fault is listened to once
// (`listening` tells). Then a read is asked for.
void listen(const rt::Trackable* owner, const std::weak_ptr<int>& alive, bool& listening,
            std::function<void(const QString&)> read, std::function<void()> failed);


// Queues the read on the automatic card client; false when nothing was sent.
bool send();

} // namespace views::cardread
