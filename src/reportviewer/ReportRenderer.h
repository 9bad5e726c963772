#pragma once
// Lays a report's bands out page by page over its "Demo" data: the title on
// the first page; page header and column header at the top of every page;
// a detail band for each row, starting a new page when it does not fit; the
// summary after the last row; the page footer at the bottom of every page.
// Page counts are filled in once the layout ends. The work goes in slices
// (step), so a caller spreads a long report over frames.
#include "reportviewer/Report.h"

#include "runtime/value/Decimal.h"

#include <map>

namespace reportviewer {

class ReportRenderer {
public:
    explicit ReportRenderer(Report& report);

    // Places up to `rows` data rows (and the bands around them); true when
    // the report is laid out, its pages then in the report.
    bool step(int rows);
    bool done() const { return m_phase == Phase::Done; }

    // The rows of a data value: a list of row objects or row arrays, or a
    // collection wrapping such a list.
    static std::vector<rt::Value> rowsOf(const rt::Value& data);
    // A row's field: by name in an object, by the template's field order in an array.
    static rt::Value field(const rt::Value& row, const QString& name, const QStringList& fields);

private:
    enum class Phase { Begin, Rows, Summary, Done };
    void openPage();
    void closePage();
    void place(const Band& band, int row);
    bool fits(double height) const;
    QString textOf(const Component& c, int row) const;
    bool holdsNumber(const Component& c, int row) const;

    Report& m_report;
    const ReportTemplate& m_t;
    std::vector<rt::Value> m_rows;
    std::vector<RenderedPage> m_pages;
    std::vector<std::pair<int, int>> m_pageCountItems;   // (page, item) to fill in
    Phase m_phase = Phase::Begin;
    std::size_t m_next = 0;
    bool m_pageOpen = false;
    double m_y = 0;
    double m_bodyTop = 0;
    std::map<QString, rt::Decimal> m_sums;
    std::map<QString, qint64> m_counts;
};

} // namespace reportviewer
