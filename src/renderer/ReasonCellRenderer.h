#pragma once
// A reason of a code list in the reason pickers of the line forms and of the
// bill's cancellation: the standard picker cell at 100 x 45 with a 14-point
// label.

#include "renderer/HandListRenderer.h"

namespace widgets {

class ReasonCellRenderer : public HandListRenderer {
public:
    ReasonCellRenderer();

protected:
    void createChildren() override;
};

} // namespace widgets
