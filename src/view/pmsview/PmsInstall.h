#pragma once

namespace views {

// The PMS information pages of the settings module, by their class names.
void installPmsViews();

} // namespace views
