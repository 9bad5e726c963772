#pragma once
// One row of the member-card list: card id, card number, holder, stored
// value and points as the server sent them, at font size 12. A row whose
// datum lacks a field shows the datum itself there when it is a text; a row
// without a datum shows five empty columns. Theme blue when selected, a
// faint line along the bottom.

#include "renderer/ThemedItemRenderer.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace widgets {

class RendererItem;

class VipListRenderer : public ThemedItemRenderer {
public:
    VipListRenderer();
    ~VipListRenderer() override;
    QStringList shownTexts() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::vector<std::shared_ptr<RendererItem>> m_cells;
};

} // namespace widgets
