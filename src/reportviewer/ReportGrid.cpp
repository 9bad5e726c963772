#include "reportviewer/ReportGrid.h"

#include "runtime/value/Decimal.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace reportviewer {

namespace {
constexpr int kColumnSlack = 6;   // points
} // namespace

ReportGrid ReportGrid::of(const std::vector<RenderedPage>& pages)
{
    ReportGrid grid;
    // left edges rounded to whole points
    std::vector<int> edges;
    for (const RenderedPage& p : pages)
        for (const PlacedComponent& c : p.items)
            if (c.component.kind == Component::Kind::Text)
                edges.push_back(int(std::lround(c.box.left())));
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    // edges a few points apart (a title at the margin, a cell indented) share a column
    std::vector<int> columnOf(edges.size());
    int columns = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (i == 0 || edges[i] - edges[i - 1] > kColumnSlack)
            ++columns;
        columnOf[i] = columns - 1;
    }
    grid.columns = columns;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        std::map<long, GridRow> rows;   // by top edge
        for (const PlacedComponent& c : pages[n].items) {
            if (c.component.kind != Component::Kind::Text || c.text.isEmpty())
                continue;
            GridRow& row = rows[std::lround(c.box.top())];
            row.page = int(n);
            const auto at = std::lower_bound(edges.begin(), edges.end(), int(std::lround(c.box.left())));
            const int column = columnOf[std::size_t(at - edges.begin())];
            row.cells.push_back(GridCell {column, &c});
        }
        for (auto& [top, row] : rows) {
            // by column, and texts sharing a column in reading order
            std::stable_sort(row.cells.begin(), row.cells.end(), [](const GridCell& a, const GridCell& b) {
                return a.column != b.column ? a.column < b.column : a.item->box.left() < b.item->box.left();
            });
            grid.rows.push_back(std::move(row));
        }
    }
    return grid;
}

bool isNumberCell(const PlacedComponent& item, double* value)
{
    if (!item.numeric)
        return false;
    const QString t = item.text.trimmed();
    const rt::Decimal shown = rt::Decimal::parse(t);
    if (t.isEmpty() || shown.isNaN())
        return false;
    const double d = shown.toDouble();
    if (!std::isfinite(d))
        return false;
    // only a number the sheet shows as the report does: the double reads back
    // as the very text (general format), or as it with two decimals
    const rt::Decimal back = rt::Decimal::fromDouble(d);
    const bool twoDecimals = item.component.decimals == 2;
    if ((twoDecimals ? back.toFixed(2) : back.toString()) != t)
        return false;
    if (value)
        *value = d;
    return true;
}

} // namespace reportviewer
