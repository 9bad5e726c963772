// Feeds arbitrary text to the report viewer's two readers of outside input:
// the template reader and the localisation-file reader. Whatever a reader
// takes must stay inside its documented limits.

#include "FuzzCheck.h"

#include "reportviewer/ReportTemplate.h"
#include "reportviewer/ViewerTexts.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>

namespace {

bool inside(double v) { return std::isfinite(v) && v >= 0 && v <= reportviewer::kMaxExtent; }

void checkTemplate(const reportviewer::ReportTemplate& t)
{
    using namespace reportviewer;
    fuzz::check(inside(t.pageWidth) && inside(t.pageHeight), "report_template", "page size outside the limits");
    fuzz::check(t.marginLeft + t.marginRight < t.width() && t.marginTop + t.marginBottom < t.height(),
                "report_template", "margins leave no room");
    std::size_t elements = t.fields.size() + t.variables.size() + t.bands.size();
    for (const Band& b : t.bands) {
        fuzz::check(inside(b.height), "report_template", "band height outside the limits");
        elements += b.components.size();
        for (const Component& c : b.components) {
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    if (const auto t = reportviewer::ReportTemplate::read(QString::fromUtf8(bytes), error))
        checkTemplate(*t);
    else
        fuzz::check(!error.isEmpty(), "report_template", "a refusal without a message");

    if (const auto texts = reportviewer::ViewerTexts::read(bytes, error)) {
        fuzz::check(texts->size() <= reportviewer::kMaxLanguageKeys, "report_template", "too many language texts");
        for (auto it = texts->begin(); it != texts->end(); ++it)
            fuzz::check(it.value().size() <= reportviewer::kMaxLanguageText, "report_template", "language text too long");
        reportviewer::ViewerTexts viewer;
        viewer.apply(*texts);
        (void)viewer.text(QStringLiteral("print"));
    }
    return 0;
}
