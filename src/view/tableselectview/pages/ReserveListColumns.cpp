/*
 * Builds the column table that the reservation list's header and row cells share, and adjusts the
 * row renderer for filler rows. The table is made once, on the first call, and handed out by
 * reference, so header and rows cannot differ in order or width. Its cell functions read the row's
 * fields by name, so the names must match the aliases of the list query.
 */
#include "view/tableselectview/pages/ReserveListColumns.h"

#include "renderer/RendererItem.h"
#include "runtime/value/Object.h"
#include "view/tableselectview/pages/ReserveListData.h"
#include "view/PopUpParts.h"

namespace views {

using widgets::fieldColumn;

const widgets::TextColumns& reserveListColumns()
{
    static const widgets::TextColumns c = [] {
        widgets::TextColumns cols;
        // The running number comes from the zero-based row index, not from the data: index 0 shows
        // "1".
        cols.push_back({QStringLiteral("序号"), 50, [](const rt::Value&, int index) { return QString::number(index + 1); },
                        {}, {}});
        // the name takes what the others leave of a full-width list
        cols.push_back(fieldColumn(QStringLiteral("预订名称"), 150, QStringLiteral("resName")));
        auto accnt = fieldColumn(QStringLiteral("预订号"), 100, QStringLiteral("accnt"));
        // Only the status "I" turns the number red; "R" and "G" rows keep the normal colour.
        accnt.red = [](const rt::Value& row) { return fieldText(row, QStringLiteral("sta")) == QLatin1String("I"); };
        cols.push_back(accnt);
        cols.push_back(fieldColumn(QStringLiteral("手机"), 100, QStringLiteral("phone")));
        cols.push_back(fieldColumn(QStringLiteral("营业点"), 100, QStringLiteral("pccode")));
        cols.push_back(fieldColumn(QStringLiteral("班次"), 60, QStringLiteral("shift")));
        cols.push_back(fieldColumn(QStringLiteral("人数"), 60, QStringLiteral("gsts")));
        cols.push_back(fieldColumn(QStringLiteral("包厢"), 60, QStringLiteral("tableno")));
        cols.push_back({QStringLiteral("抵达日期"), 100,
                        [](const rt::Value& row, int) {
                            // A row that is no object gives an empty cell instead of a failing
                            // field access.
                            const auto o = row.asObject();
                            return o ? reservelist::businessDay(o->get(QStringLiteral("bizDate"))) : QString();
                        },
                        {}, {}});
        cols.push_back(fieldColumn(QStringLiteral("备注信息"), 120, QStringLiteral("info")));
        return cols;
    }();
    return c;
}

void ReserveListRenderer::createChildren()
{
    // The base class fills m_cells, so the last cell's font can be set only after this call.
    widgets::TextColumnsRenderer::createChildren();
    if (!m_cells.empty())
        m_cells.back()->setFontSize(14);
}

void ReserveListRenderer::commitProperties()
{
    // The base class goes first so that the number written below is what remains in cell 0. A
    // filler row at index 7 shows "8".
    widgets::TextColumnsRenderer::commitProperties();
    // a filler row keeps the count going
    if (!m_data.isObject() && !m_cells.empty())
        showCell(0, QString::number(m_index + 1));
}

} // namespace views
