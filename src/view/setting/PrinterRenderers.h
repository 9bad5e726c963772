#pragma once
// The list cells of the printer pop-up: a header and a row cell for the
// printer tab, for the printer column of the ticket tab and for the
// ticket list. A row cell shows its running number ("序号", counted from 1
// over the whole list) and one value per column; a cell past the end of the
// list shows only its number.

#include "renderer/RendererItem.h"
#include "renderer/RendererItemHeader.h"
#include "renderer/ThemedItemRenderer.h"

#include <QString>
#include <memory>
#include <vector>

namespace views {

// One column: header text, the field shown (empty for the running number),
// how the value is written and the width at the design width of the list.
struct PrinterColumn {
    enum Format { Plain, Position, Day, ClockTime };
    QString title;
    QString field;
    Format format = Plain;
    double width = 0;
};

using PrinterColumns = std::vector<PrinterColumn>;

// The text a column shows for a row (`position` counted from 0).
QString printerColumnText(const PrinterColumn& column, const rt::Value& row, int position);

// Columns laid out over a width, in proportion to their design widths.
void layoutPrinterColumns(const PrinterColumns& columns, const std::vector<ruvo::UIComponent*>& cells,
                          double width, double height);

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

class PrinterColumnsHeader : public ruvo::UIComponent, public widgets::IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    explicit PrinterColumnsHeader(const PrinterColumns& columns);
    const std::vector<std::shared_ptr<widgets::RendererItemHeader>>& cells() const { return m_cells; }
    QStringList texts() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    const PrinterColumns& m_columns;
    std::vector<std::shared_ptr<widgets::RendererItemHeader>> m_cells;
};

// Printer tab.
const PrinterColumns& printerTabColumns();
class PrinterListRenderer : public PrinterColumnsRenderer {
public:
    PrinterListRenderer() : PrinterColumnsRenderer(printerTabColumns()) {}
};
class PrinterListHeaderRenderer : public PrinterColumnsHeader {
public:
    PrinterListHeaderRenderer() : PrinterColumnsHeader(printerTabColumns()) {}
};

// Ticket tab, the printers at the left.
const PrinterColumns& printLeftColumns();
class PrintListLeftRenderer : public PrinterColumnsRenderer {
public:
    PrintListLeftRenderer() : PrinterColumnsRenderer(printLeftColumns()) {}
};
class PrintLeftHeaderRenderer : public PrinterColumnsHeader {
public:
    PrintLeftHeaderRenderer() : PrinterColumnsHeader(printLeftColumns()) {}
};

// Ticket tab, the tickets at the right.
const PrinterColumns& printRightColumns();
class PrintListRightRenderer : public PrinterColumnsRenderer {
public:
    PrintListRightRenderer() : PrinterColumnsRenderer(printRightColumns()) {}
};
class PrintRightHeaderRenderer : public PrinterColumnsHeader {
public:
    PrintRightHeaderRenderer() : PrinterColumnsHeader(printRightColumns()) {}
};

} // namespace views
