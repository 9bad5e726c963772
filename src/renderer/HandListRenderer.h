/*
 * Declares the base that other picker cells extend by setting their own size and restyling the
 * children after createChildren.
 */
#pragma once
// The standard picker cell.

#include <QString>
#include <memory>

#include "renderer/ThemedItemRenderer.h"

namespace ruvo { class Image; class Label; }

namespace widgets {

class HandListRenderer : public ThemedItemRenderer {
public:
    HandListRenderer();
    ruvo::Label* label() const { return m_label.get(); }
    // "assets/icon_right_small.png" by default.
    static inline QString arrowPath = QStringLiteral("assets/icon_right_small.png");
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    // Both children are null until createChildren has run, so label() can return null before that.
    std::shared_ptr<ruvo::Label> m_label;
    std::shared_ptr<ruvo::Image> m_arrow;
};

} // namespace widgets
