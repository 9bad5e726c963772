/*
 * Shows a record in equally wide cells, one for each name in kFields. The table decides both how
 * many cells createChildren adds and which field commitProperties writes into each, so a column is
 * added or moved by editing it alone.
 */
#include "view/settingview/CheckSyncListRenderer.h"

namespace views {

namespace {

const char* const kFields[] = {"entityName", "accnt", "resAccnt", "type", "isSync", "isHalt"};

QString field(const rt::Value& row, const char* name)
{
    const rt::Value v = row.get(QString::fromLatin1(name));
    // A null or missing value leaves the cell empty.
    return v.isNullOrUndefined() ? QString() : v.toString();
}

} // namespace

CheckSyncListRenderer::CheckSyncListRenderer()
{
    setWidth(600);
    setHeight(40);
}

void CheckSyncListRenderer::createChildren()
{
    TabularRow::createChildren();
    addCells(std::size(kFields), {});
}

void CheckSyncListRenderer::commitProperties()
{
    TabularRow::commitProperties();
    // A slot whose data is no object has its texts cleared, so none of an earlier row remain.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        showCell(i, m_data.isObject() ? field(m_data, kFields[i]) : QString());
}

void CheckSyncListRenderer::layoutCells(double width, double height)
{
    // With six cells a width of 600 gives 100 each; the test avoids dividing by zero while there
    // are none.
    const double w = m_cells.empty() ? 0 : width / double(m_cells.size());
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->setX(w * double(i));
        m_cells[i]->setY(0);
        m_cells[i]->setWidth(w);
        m_cells[i]->setHeight(height);
    }
}

} // namespace views
