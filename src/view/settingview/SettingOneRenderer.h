#pragma once
// A tile of the sold-out grid: the item's name over the tile, red while the
// item is limited, and its remaining quantity (whole part) in a red badge at
// the top right when it has one other than -1; a theme-blue border while chosen.

#include "renderer/ThemedItemRenderer.h"

#include <memory>

namespace ruvo { class Label; }

namespace views {

class SettingOneRenderer : public widgets::ThemedItemRenderer {
public:
    QString name() const;
    QString badge() const;   // "" when none is shown
    unsigned nameColor() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_name, m_badge;
};

} // namespace views
