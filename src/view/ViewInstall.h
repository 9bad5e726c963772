#pragma once
// Hands the screens of the views layer to the shell's hooks; called once at
// start-up, before the first login.

namespace views {
void installViews();
}
