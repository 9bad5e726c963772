/*
 * Turns a report's template and rows into positioned pages, in slices. The constructor takes the
 * rows and prepares the totals; step then moves through its phases, opening and closing pages as
 * bands run out of room, and hands the finished pages to the report at the end. The vertical
 * position m_y links the methods: place advances it, fits tests it, and openPage and closePage
 * reset it. The template is used by reference, so the report must stay alive and keep its template
 * until the last step.
 */
#include "reportviewer/ReportRenderer.h"

#include "reportviewer/ReportValues.h"

#include "runtime/value/Array.h"

namespace reportviewer {

ReportRenderer::ReportRenderer(Report& report) : m_report(report), m_t(report.reportTemplate())
{
    // The rows are taken once, here; data registered under this name later does not reach a
    // renderer that already exists.
    m_rows = rowsOf(report.dataSet(QStringLiteral("Demo")));
    // the totals of the summary are known before its band is placed
    for (const Band& b : m_t.bands)
        for (const Component& c : b.components)
            if (c.source == Component::Source::Sum)
                m_sums[c.name] = rt::Decimal(0);
            else if (c.source == Component::Source::Count)
                m_counts[c.name] = 0;
}

std::vector<rt::Value> ReportRenderer::rowsOf(const rt::Value& data)
{
    if (const auto list = data.asArray())
        return list->items();
    return {};
}

// For an array row the position in `fields` is the index: with fields "id", "qty" the name "qty"
// reads element 1. A name not in the list gives an empty value.
rt::Value ReportRenderer::field(const rt::Value& row, const QString& name, const QStringList& fields)
{
    if (const auto list = row.asArray()) {
        const int i = fields.indexOf(name);
        return i >= 0 ? list->at(std::size_t(i)) : rt::Value();
    }
    return row.get(name);
}

// With a page height of 800, a bottom margin of 40 and a footer of 20, bands may reach 740: at 700
// a band of 40 fits and one of 41 does not. The 0.001 absorbs rounding in the added heights.
// Without the second test, a band too tall for any page would leave a blank page behind it.
bool ReportRenderer::fits(double height) const
{
    const Band* footer = m_t.band(BandKind::PageFooter);
    const double bottom = m_t.height() - m_t.marginBottom - (footer ? footer->height : 0);
    // a band taller than a whole page goes on an empty page anyway (clipped)
    return m_y + height <= bottom + 0.001 || m_y <= m_bodyTop + 0.001;
}

void ReportRenderer::openPage()
{
    m_pages.emplace_back();
    m_pages.back().size = QSizeF(m_t.width(), m_t.height());
    m_pageOpen = true;
    m_y = m_t.marginTop;
    if (m_pages.size() == 1)
        if (const Band* title = m_t.band(BandKind::Title))
            place(*title, -1);
    if (const Band* b = m_t.band(BandKind::PageHeader))
        place(*b, -1);
    if (const Band* b = m_t.band(BandKind::ColumnHeader))
        place(*b, -1);
    // Marks where an empty page's body begins, so it must be set after the headers are placed.
    m_bodyTop = m_y;
}

void ReportRenderer::closePage()
{
    if (!m_pageOpen)
        return;
    if (const Band* footer = m_t.band(BandKind::PageFooter)) {
        // Jumps to the footer's fixed place whatever the body filled. Afterwards m_y is no longer
        // a body position, so openPage must run before another body band is placed.
        m_y = m_t.height() - m_t.marginBottom - footer->height;
        place(*footer, -1);
    }
    m_pageOpen = false;
}

void ReportRenderer::place(const Band& band, int row)
{
    RenderedPage& page = m_pages.back();
    const QPointF origin(m_t.marginLeft, m_y);
    for (const Component& c : band.components) {
        PlacedComponent p;
        p.component = c;
        p.component.png = c.png;
        p.box = c.box.translated(origin);
        p.band = band.kind;
        p.row = row;
        if (c.kind == Component::Kind::Text) {
            // The page total is unknown during layout, so the item's place is noted. The current
            // size is the index it gets from the push_back below.
            if (c.source == Component::Source::Pages)
                m_pageCountItems.emplace_back(int(m_pages.size()) - 1, int(page.items.size()));
            p.text = textOf(c, row);
            p.numeric = holdsNumber(c, row);
        }
        page.items.push_back(std::move(p));
    }
    m_y += band.height;
}

QString ReportRenderer::textOf(const Component& c, int row) const
{
    switch (c.source) {
    case Component::Source::Fixed:
        return c.text;
    case Component::Source::Field:
        if (row < 0 || std::size_t(row) >= m_rows.size())
            return {};
        return displayText(field(m_rows[std::size_t(row)], c.name, m_t.fields), c.decimals, c.dateFormat);
    case Component::Source::Variable:
        if (const Variable* v = m_report.variable(c.name))
            return displayText(v->value, c.decimals, c.dateFormat);
        return {};
    case Component::Source::Page:
        // A page is added only when the one before is closed, so the number of pages so far is
        // also the current page's number, even in its footer.
        return QString::number(m_pages.size());
    case Component::Source::Pages:
        return {};   // filled in after the layout
    case Component::Source::Sum: {
        const auto it = m_sums.find(c.name);
        const rt::Decimal d = it == m_sums.end() ? rt::Decimal(0) : it->second;
        return c.decimals >= 0 ? d.round(c.decimals).toFixed(c.decimals) : d.toString();
    }
    case Component::Source::Count: {
        const auto it = m_counts.find(c.name);
        return QString::number(it == m_counts.end() ? 0 : it->second);
    }
    }
    return {};
}

// Follows the same sources as textOf, so a new source must be handled in both. A field sent as the
// text "12.50" counts as a number when the component has decimals set, and as text when it has
// none.
bool ReportRenderer::holdsNumber(const Component& c, int row) const
{
    rt::Value v;
    switch (c.source) {
    case Component::Source::Sum:
    case Component::Source::Count:
        return true;
    case Component::Source::Field:
        if (row < 0 || std::size_t(row) >= m_rows.size())
            return false;
        v = field(m_rows[std::size_t(row)], c.name, m_t.fields);
        break;
    case Component::Source::Variable:
        if (const Variable* var = m_report.variable(c.name))
            v = var->value;
        break;
    default:
        return false;
    }
    // a number, or an amount sent as text that the template shows with decimals
    return v.isNumeric() || (c.decimals >= 0 && v.isString() && !rt::Decimal::fromValue(v).isNaN());
}

// Phases fall through within one call: 250 rows with step(100) take three calls, the third placing
// 50 rows and the summary. Without rows the first call does everything. `rows` must be positive,
// or waiting rows never advance. Further calls after the end just return true.
bool ReportRenderer::step(int rows)
{
    if (m_phase == Phase::Begin) {
        // totals first: one pass over the rows, cheap next to the layout
        for (auto& [name, sum] : m_sums)
            for (const rt::Value& r : m_rows) {
                const rt::Decimal d = rt::Decimal::fromValue(field(r, name, m_t.fields));
                // Values that are no number are left out, since a single NaN would spoil the whole
                // sum.
                if (!d.isNaN())
                    sum += d;
            }
        for (auto& [name, count] : m_counts)
            for (const rt::Value& r : m_rows)
                if (!field(r, name, m_t.fields).isNullOrUndefined())
                    ++count;
        openPage();
        m_phase = Phase::Rows;
    }
    if (m_phase == Phase::Rows) {
        const Band* detail = m_t.band(BandKind::Detail);
        int placed = 0;
        while (m_next < m_rows.size() && placed < rows) {
            if (detail) {
                if (!fits(detail->height)) {
                    closePage();
                    openPage();
                }
                place(*detail, int(m_next));
            }
            // A row is used up even when the template has no detail band, so the loop still ends.
            ++m_next;
            ++placed;
        }
        if (m_next < m_rows.size())
            return false;
        m_phase = Phase::Summary;
    }
    if (m_phase == Phase::Summary) {
        if (const Band* summary = m_t.band(BandKind::Summary)) {
            if (!fits(summary->height)) {
                closePage();
                openPage();
            }
            place(*summary, -1);
        }
        closePage();
        const QString count = QString::number(m_pages.size());
        // Must come before the move below, which empties m_pages.
        for (const auto& [page, item] : m_pageCountItems)
            m_pages[std::size_t(page)].items[std::size_t(item)].text = count;
        m_report.pages() = std::move(m_pages);
        m_report.setRendered(true);
        m_phase = Phase::Done;
    }
    return true;
}

} // namespace reportviewer
