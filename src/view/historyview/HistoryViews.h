#pragma once
// Registers the screens of the closed-bill, split-bill, kitchen-message and
// invoice folder with the screen registry and their handovers.

namespace views {

void installHistoryViews();

} // namespace views
