#include "reportviewer/ReportGrid.h"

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
            std::stable_sort(row.cells.begin(), row.cells.end(),
                             [](const GridCell& a, const GridCell& b) { return a.column < b.column; });
            grid.rows.push_back(std::move(row));
        }
    }
    return grid;
}

bool isNumberCell(const PlacedComponent& item, double* value)
{
    using S = Component::Source;
    const S s = item.component.source;
    if (s != S::Field && s != S::Sum && s != S::Count && s != S::Variable)
        return false;
    const QString t = item.text.trimmed();
    if (t.isEmpty() || t.size() > 20)
        return false;
    int digitsStart = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (t.size() > digitsStart + 1 && t.at(digitsStart) == QLatin1Char('0') && t.at(digitsStart + 1) != QLatin1Char('.'))
        return false;
    bool dot = false, digit = false;
    for (int i = digitsStart; i < t.size(); ++i) {
        if (t.at(i).isDigit())
            digit = true;
        else if (t.at(i) == QLatin1Char('.') && !dot)
            dot = true;
        else
            return false;
    }
    if (!digit)
        return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    if (value)
        *value = d;
    return true;
}

} // namespace reportviewer
