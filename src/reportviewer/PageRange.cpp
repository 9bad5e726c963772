/*
 * Parses a page range text into page numbers. The text is split at commas, and each item goes
 * through add, which drops pages out of bounds and repeats but keeps the written order: "3,1,3"
 * gives 3, 1.
 */
#include "reportviewer/PageRange.h"

#include <QStringList>

#include <algorithm>

namespace reportviewer {

std::vector<int> pagesOfRange(const QString& range, int pageCount, QString* error)
{
    std::vector<int> pages;
    const QString text = range.trimmed();
    const auto add = [&](int p) {
        if (p >= 1 && p <= pageCount && std::find(pages.begin(), pages.end(), p) == pages.end())
            pages.push_back(p);
    };
    // "-1" has to be caught before the split, where it would count as a page below 1 and be left
    // out.
    if (text.isEmpty() || text.compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0 || text == QLatin1String("-1")) {
        for (int p = 1; p <= pageCount; ++p)
            pages.push_back(p);
        return pages;
    }
    for (const QString& raw : text.split(QLatin1Char(','))) {
        const QString item = raw.trimmed();
        if (item.isEmpty())
            continue;
        // a dash after the first character separates a range ("-3" is a number)
        const qsizetype dash = item.indexOf(QLatin1Char('-'), 1);
        bool ok1 = false, ok2 = false;
        if (dash > 0) {
            int first = item.left(dash).trimmed().toInt(&ok1);
            int last = item.mid(dash + 1).trimmed().toInt(&ok2);
            if (!ok1 || !ok2) {
                if (error)
                    *error = QStringLiteral("not a page range: ") + item.left(40);
                // One bad item discards the pages collected so far as well.
                return {};
            }
            first = std::max(1, first);
            last = std::max(1, last);
            // With 10 pages "8-20" gives 8, 9 and 10; a backward range such as "5-3" adds nothing
            // and is no error.
            for (int p = first; p <= std::min(last, pageCount); ++p)
                add(p);
        } else {
            const int p = item.toInt(&ok1);
            if (!ok1) {
                if (error)
                    *error = QStringLiteral("not a page number: ") + item.left(40);
                return {};
            }
            add(p);   // below 1: left out
        }
    }
    return pages;
}

} // namespace reportviewer
