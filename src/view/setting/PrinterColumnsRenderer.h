#pragma once
// A row cell of the printer pop-up: its running number ("序号", counted from 1
// over the whole list) and one value per column; a cell past the end of the
// list shows only its number.

#include <QStringList>
#include <memory>
#include <vector>

#include "renderer/RendererItem.h"
#include "renderer/ThemedItemRenderer.h"
#include "view/setting/PrinterColumn.h"

namespace views {

class PrinterColumnsRenderer : public widgets::ThemedItemRenderer {
public:
    explicit PrinterColumnsRenderer(const PrinterColumns& columns);
    void setSelected(bool v) override;
    const std::vector<std::shared_ptr<widgets::RendererItem>>& cells() const { return m_cells; }
    // The texts of the columns as shown.
    QStringList texts() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    const PrinterColumns& m_columns;
    std::vector<std::shared_ptr<widgets::RendererItem>> m_cells;
};

} // namespace views
