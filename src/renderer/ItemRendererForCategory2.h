#pragma once
// The category cell of the menu browser in level mode: the entry's
// `descript`; a category under an open menu book (it has `pluCode`) indented
// by 20 in bold navy 12 pt, the fixed entries and the menu books bold 14 pt
// in black; the selected entry filled with rounded corners.

#include "renderer/ThemedItemRenderer.h"

#include <memory>

namespace ruvo { class Label; }

namespace widgets {

class ItemRendererForCategory2 : public ThemedItemRenderer {
public:
    ItemRendererForCategory2();
    QString text() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_label;
    bool m_child = false;
};

} // namespace widgets
