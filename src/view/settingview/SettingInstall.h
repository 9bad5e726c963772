#pragma once
// Registers the settings module, its pages and the printer pop-up in the
// screen registry.

namespace views {
void installSettingViews();
}
