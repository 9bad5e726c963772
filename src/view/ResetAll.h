#pragma once
// Puts every process-wide holder of the program back to its start, layer by
// layer from the screens down to the runtime (tests, between two runs of the
// window). The screens are registered again with installViews().

namespace views {
void resetAll();
}
