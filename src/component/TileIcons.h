#pragma once
// The close icon of the payment tiles.

#include <QString>

namespace ruvo { class Image; }

namespace widgets {

// A bundled picture by file name.
QString asset(const char* name);
// A press tints the icon blue; the release or leaving restores it.
void pressTint(ruvo::Image* icon);

} // namespace widgets
