#pragma once

#include <memory>

#include "renderer/ThemedItemRenderer.h"

namespace ruvo { class Label; }

namespace widgets {

class BaseListRenderer : public ThemedItemRenderer {
public:
    ruvo::Label* label() const { return m_label.get(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    std::shared_ptr<ruvo::Label> m_label;
};

} // namespace widgets
