#pragma once
// Registers the fast-food counter's screens with the screen registry.

namespace views {

void installFastFoodScreens();

} // namespace views
