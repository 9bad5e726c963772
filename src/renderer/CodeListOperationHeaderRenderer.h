#pragma once

#include "renderer/CodeListHeaderRenderer.h"

namespace widgets {

class CodeListOperationHeaderRenderer : public CodeListHeaderRenderer {
protected:
    void updateDisplayList() override;
    int columnCount() const override { return 4; }
};

} // namespace widgets
