#pragma once

#include <memory>

#include "renderer/CodeListRenderer.h"

namespace ruvo { class Image; }

namespace widgets {

class CodeListOperationRenderer : public CodeListRenderer {
public:
    CodeListOperationRenderer();
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    bool separator() const override { return false; }
private:
    std::shared_ptr<ruvo::Image> m_state;
};

} // namespace widgets
