#pragma once

namespace views {

// Registers the quick cashier's lists, screens and card panels by name.
void installQuickCashierScreens();

} // namespace views
