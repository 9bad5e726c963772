#pragma once
// Registers the bill list's pages and pop-ups and the entry calls the home
// rail gives its module screens.

namespace views {
void installBillListPages();
}
