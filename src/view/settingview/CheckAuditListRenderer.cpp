/*
 * Shows a check step in three cells filled from the fields in kFields. createChildren adds one
 * cell per field, commitProperties writes the texts, and layoutCells places them. Field order,
 * cell order and the column positions in layoutCells must agree.
 */
#include "view/settingview/CheckAuditListRenderer.h"

#include <algorithm>

namespace views {

namespace {

const char* const kFields[] = {"execOrder", "execDescript", "execValue"};

QString field(const rt::Value& row, const char* name)
{
    const rt::Value v = row.get(QString::fromLatin1(name));
    return v.isNullOrUndefined() ? QString() : v.toString();
}

} // namespace

CheckAuditListRenderer::CheckAuditListRenderer()
{
    setWidth(600);
    setHeight(40);
}

void CheckAuditListRenderer::createChildren()
{
    TabularRow::createChildren();
    addCells(std::size(kFields), {});
}

void CheckAuditListRenderer::commitProperties()
{
    TabularRow::commitProperties();
    // kFields is indexed by cell, so there must never be more cells than fields.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        showCell(i, m_data.isObject() ? field(m_data, kFields[i]) : QString());
}

void CheckAuditListRenderer::layoutCells(double width, double height)
{
    // The code below addresses three cells directly, so it must not run before they exist.
    if (m_cells.size() < 3)
        return;
    // At a width of 600 the value gets 600 - 10 - 300 = 290; below 310 it gets 0 instead of a
    // negative width.
    const double rest = std::max(0.0, width - ORDER_WIDTH - DESCRIPT_WIDTH);
    const double xs[] = {0, ORDER_WIDTH, ORDER_WIDTH + DESCRIPT_WIDTH};
    const double ws[] = {ORDER_WIDTH, DESCRIPT_WIDTH, rest};
    for (std::size_t i = 0; i < 3; ++i) {
        m_cells[i]->setX(xs[i]);
        m_cells[i]->setY(0);
        m_cells[i]->setWidth(ws[i]);
        m_cells[i]->setHeight(height);
    }
}

} // namespace views
