#pragma once

namespace views {
// The reservation screens and pop-ups, by the names their openers use.
void installReservationPages();
}
