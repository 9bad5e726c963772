#pragma once
// Puts the widget set's process-wide state back to its start (tests): the
// soft keyboard, the busy mask, the message-box slots, the navigator trail,
// the theme manager, the search box and the widget services.
namespace widgets {

void resetWidgetState();

} // namespace widgets
