// Feeds arbitrary text to the report viewer's two readers of outside input:
// the template reader and the localisation-file reader. Whatever a reader
// takes must stay inside its documented limits; a template taken is also laid
// out over a few rows (digit texts, an amount, a null, a name with characters
// past U+FFFF) and exported as .xls, .docx and PDF (drawn on the offscreen
// platform, as the viewer's host does without a display), which must come
// out whole.

#include "FuzzCheck.h"

#include "runtime/value/Array.h"
#include "runtime/value/Object.h"

#include "reportviewer/DocxExport.h"
#include "reportviewer/Report.h"
#include "reportviewer/ReportRenderer.h"
#include "reportviewer/ReportTemplate.h"
#include "reportviewer/XlsExport.h"
#include "reportviewer/ViewerTexts.h"

#include "runtime/print/PrintJob.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cmath>
#include <cstdint>

namespace {

// Both ends are allowed: 0 and kMaxExtent pass, while NaN, infinities and negative values fail.
bool inside(double v) { return std::isfinite(v) && v >= 0 && v <= reportviewer::kMaxExtent; }

// Runs before the template is laid out, so a limit the reader let through is reported by its own
// name instead of showing up as trouble in rendering.
void checkTemplate(const reportviewer::ReportTemplate& t)
{
    using namespace reportviewer;
    fuzz::check(inside(t.pageWidth) && inside(t.pageHeight), "report_template", "page size outside the limits");
    // Strictly less, so some printable area remains: margins of 50 and 50 on a width of 100 fail.
    fuzz::check(t.marginLeft + t.marginRight < t.width() && t.marginTop + t.marginBottom < t.height(),
                "report_template", "margins leave no room");
    // One budget covers the whole template. Two fields, one variable and one band with three
    // components count as 7, so the total is known only after the loop over the bands.
    std::size_t elements = t.fields.size() + t.variables.size() + t.bands.size();
    for (const Band& b : t.bands) {
        fuzz::check(inside(b.height), "report_template", "band height outside the limits");
        elements += b.components.size();
        for (const Component& c : b.components) {
            // All four edges are tested, since a box that starts inside the limits can still reach
            // past them through its width or height.
            fuzz::check(inside(c.box.left()) && inside(c.box.top()) && inside(c.box.right()) && inside(c.box.bottom()),
                        "report_template", "component outside the limits");
            fuzz::check(c.text.size() <= kMaxTextChars, "report_template", "text past its limit");
            fuzz::check(std::isfinite(c.fontSize) && c.fontSize >= 1 && c.fontSize <= 200, "report_template", "font size");
            fuzz::check(c.decimals >= -1 && c.decimals <= 10, "report_template", "decimals");
        }
    }
    fuzz::check(elements <= std::size_t(kMaxElements), "report_template", "more elements than allowed");
    for (const Variable& v : t.variables)
        fuzz::check(!v.name.isEmpty(), "report_template", "a variable without a name");
}

// Takes a template that has passed checkTemplate through layout and all three exports. The exports
// read the same finished pages, so rendering must be complete before any of them starts.
void renderAndExport(const reportviewer::ReportTemplate& t)
{
    using namespace reportviewer;
    const bool landscape = t.landscape;
    Report report;
    report.load(t);
    std::vector<rt::Value> rows;
    // Each row gives every field the same kind of value, so any column a template shows meets all
    // four kinds. The 19 digits of row 0 are more than a double holds exactly, and the characters
    // past U+FFFF in row 3 take two QChars each, which code that cuts text by QChar could split.
    for (int i = 0; i < 4; ++i) {
        auto row = rt::Object::make();
        for (const QString& f : t.fields)
            row->set(f, i == 0   ? rt::Value(QStringLiteral("6222021234567890123"))
                        : i == 1 ? rt::Value(12.5)
                        : i == 2 ? rt::Value::null()
                                 : rt::Value(QString::fromUtf8("张\U00020000 \U0001F600")));
        rows.emplace_back(row);
    }
    report.registerData(QStringLiteral("Demo"), QStringLiteral("Demo"), rt::Value::array(std::move(rows)));
    ReportRenderer renderer(report);
    // step returns true once the report is finished. The counter stops a renderer that never gets
    // there: nine unfinished steps pass, the tenth aborts.
    int steps = 0;
    while (!renderer.step(2))
        fuzz::check(++steps < 10, "report_template", "four rows take more than ten steps");
    fuzz::check(!report.pages().empty(), "report_template", "a rendered report without a page");
    rt::PrintJob job(QStringLiteral("report"));
    for (const RenderedPage& p : report.pages())
        job.addPage(p.toPrintPage());
    const QByteArray pdf = job.pdf();
    // Head and tail are both tested, because a PDF that broke off halfway would still begin
    // correctly.
    fuzz::check(pdf.startsWith("%PDF-") && pdf.endsWith("%%EOF\n"), "report_template", "a PDF cut short");
    const QByteArray xls = xlsWorkbookStream(report.pages());
    // The record type 0x0809 is stored low byte first, hence 09 08.
    fuzz::check(xls.startsWith(QByteArray::fromHex("0908")), "report_template", "a workbook stream without its BOF record");
    const QByteArray docx = exportDocx(report.pages(), landscape);
    fuzz::check(docx.startsWith("PK"), "report_template", "a .docx that is no zip");
}

} // namespace

// libFuzzer calls this once, before the first input, so all inputs share one application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Must come before the QGuiApplication is built, as its constructor picks the platform. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never deleted; the static pointer keeps it reachable, so a leak checker does not report it.
    // Qt keeps a reference to argc, which therefore has to outlive the application.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);  // fonts and painting for the PDF
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    if (const auto t = reportviewer::ReportTemplate::read(QString::fromUtf8(bytes), error)) {
        checkTemplate(*t);
        renderAndExport(*t);
    } else {
        // A refusal is a normal outcome for fuzzed text, but the reader has to say why.
        fuzz::check(!error.isEmpty(), "report_template", "a refusal without a message");
    }

    // Independent of the template result: the same bytes also go to the language reader, this time
    // undecoded.
    if (const auto texts = reportviewer::ViewerTexts::read(bytes, error)) {
        fuzz::check(texts->size() <= reportviewer::kMaxLanguageKeys, "report_template", "too many language texts");
        for (auto it = texts->begin(); it != texts->end(); ++it)
            fuzz::check(it.value().size() <= reportviewer::kMaxLanguageText, "report_template", "language text too long");
        reportviewer::ViewerTexts viewer;
        // Applies the accepted texts to a fresh viewer, then looks one up, so that lookup runs
        // whether or not the input supplied that key.
        viewer.apply(*texts);
        (void)viewer.text(QStringLiteral("print"));
    }
    return 0;
}
