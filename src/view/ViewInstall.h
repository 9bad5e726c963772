#pragma once
// Registers the screens and pop-ups of the views layer in the screen
// registry, where the shell finds them; called once at start-up, before the
// first login (and by tests after a reset of all holders).

namespace views {
void installViews();
}
