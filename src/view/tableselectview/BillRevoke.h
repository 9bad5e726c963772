#pragma once
// The void of an open bill as the table map and the mall list run it: the
// server is asked first whether dishes of the bill were already sent, the
// cashier confirms (warned when some were), gives a reason in the reason
// pop-up, and the bill is voided with it. The outcome is told in an alert.

#include <QString>

#include <functional>
#include <memory>

namespace views::billrevoke {

// Voids bill `accnt`; `voided` runs after the server voided it (the caller
// reloads). Nothing more happens once `alive` has expired.
void run(const QString& accnt, const std::weak_ptr<int>& alive, std::function<void()> voided);

} // namespace views::billrevoke
