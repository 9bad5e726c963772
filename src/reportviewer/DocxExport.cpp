/*
 * Turns rendered report pages into a .docx package in memory. ReportGrid supplies rows whose cells
 * carry a column number, exportDocx writes them as one table per page into an XML string, and
 * rt::ZipWriter packs that string with three fixed parts that describe the package.
 */
#include "reportviewer/DocxExport.h"

#include "reportviewer/ReportGrid.h"

#include "runtime/files/Zip.h"

#include <QString>

#include <cmath>

namespace reportviewer {

namespace {

// Makes report text fit for XML content: "a<b" becomes "a&lt;b".
QString escaped(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default:
            // characters XML 1.0 cannot hold are left out
            if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
                break;
            if (c.unicode() == 0xfffe || c.unicode() == 0xffff)
                break;
            out += c;
        }
    }
    return out;
}

// Gives the media type of the package's parts by extension, with an override that marks the main
// document.
const char* kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>";

// Leads a reader from the package root to the main document.
const char* kRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "</Relationships>";

// The document refers to no other part, so its relationship list is empty.
const char* kDocumentRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>";

} // namespace

QByteArray exportDocx(const std::vector<RenderedPage>& pages, bool landscape)
{
    const ReportGrid grid = ReportGrid::of(pages);
    // An empty grid still counts as one column, which keeps the division below valid and gives
    // each table row a cell.
    const int columns = std::max(1, grid.columns);
    QString body;
    body.reserve(int(grid.rows.size()) * 200 + 1024);
    body += QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>");
    // Integer division of 9000 twips (6.25 inches): 7 columns get 1285 each and 5 twips stay
    // unused.
    const int twipsWide = 9000 / columns;
    // Lives outside the page loop, so each page goes on at the row where the one before stopped.
    std::size_t r = 0;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The break comes before every page but the first, and its paragraph also keeps
        // neighbouring tables apart.
        if (page > 0)
            body += QStringLiteral("<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>");
        body += QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid>");
        for (int c = 0; c < columns; ++c)
            body += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(twipsWide);
        body += QStringLiteral("</w:tblGrid>");
        bool any = false;
        // Needs the rows in page order: a row out of order would hold r in place, and the rows
        // after it would be left out.
        for (; r < grid.rows.size() && grid.rows[r].page == int(page); ++r) {
            any = true;
            body += QStringLiteral("<w:tr>");
            std::size_t k = 0;
            const auto& cells = grid.rows[r].cells;
            for (int c = 0; c < columns; ++c) {
                QString text;
                bool bold = false;
                // k just moves forward, so the cells must be sorted by column. Items in the same
                // column are joined by a blank, "Total" and "12" giving "Total 12", and one bold
                // item makes the whole cell bold.
                while (k < cells.size() && cells[k].column == c) {
                    if (!text.isEmpty())
                        text += QLatin1Char(' ');
                    text += cells[k].item->text;
                    bold = bold || cells[k].item->component.bold;
                    ++k;
                }
                // The paragraph is written even for an empty text, since a table cell must contain
                // one.
                body += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr><w:p>").arg(twipsWide);
                // Both values go into a single arg call, so a "%1" inside the report text is not
                // taken for a placeholder.
                if (!text.isEmpty())
                    body += QStringLiteral("<w:r>%1<w:t xml:space=\"preserve\">%2</w:t></w:r>")
                                .arg(bold ? QStringLiteral("<w:rPr><w:b/></w:rPr>") : QString(), escaped(text));
                body += QStringLiteral("</w:p></w:tc>");
            }
            body += QStringLiteral("</w:tr>");
        }
        // A page without rows gets one row of empty cells, so it keeps its table and its place.
        if (!any) {
            body += QStringLiteral("<w:tr>");
            for (int c = 0; c < columns; ++c)
                body += QStringLiteral("<w:tc><w:p/></w:tc>");
            body += QStringLiteral("</w:tr>");
        }
        body += QStringLiteral("</w:tbl>");
    }
    // A4 in twips; landscape swaps width and height besides setting the orientation. The section
    // properties must be the last element of the body.
    body += landscape ? QStringLiteral("<w:p/><w:sectPr><w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/></w:sectPr>")
                      : QStringLiteral("<w:p/><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>");
    body += QStringLiteral("</w:body></w:document>");

    rt::ZipWriter zip;
    // These names have to match the paths inside the fixed parts: moving word/document.xml means
    // changing kContentTypes and kRels too.
    zip.add(QStringLiteral("[Content_Types].xml"), kContentTypes);
    zip.add(QStringLiteral("_rels/.rels"), kRels);
    zip.add(QStringLiteral("word/_rels/document.xml.rels"), kDocumentRels);
    zip.add(QStringLiteral("word/document.xml"), body.toUtf8());
    return zip.finish();
}

} // namespace reportviewer
