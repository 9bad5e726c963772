#pragma once
// The report viewer module as its host sees it. The host loads the module
// (rt::ModuleLoader), calls its one C entry point kEntryPoint, which makes
// the module's application object, adds that object (a toolkit component,
// the module's root display object) to its own display, calls the
// operations below and listens on it for REPORT_EXITED, READY_TO_EXPORT and
// rt::HyperlinkEvent::HYPERLINK_CLICK.
//
// Every operation returns at once; rendering and printing go on over the
// following frames. Texts answered are "" or "Error:" and a message.
#include "ruvo/core/UIComponent.h"

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

#include <QString>

#include <memory>

namespace reportviewer {

class ReportViewer : public ruvo::UIComponent {
public:
    static inline const QString REPORT_EXITED = QStringLiteral("REPORT_EXITED");
    static inline const QString READY_TO_EXPORT = QStringLiteral("READY_TO_EXPORT");
    static inline const QString ERROR_PREFIX = QStringLiteral("Error:");
    static inline const QString SCHEME = QStringLiteral("ORVY://");

    // Loads the template, sets its variables from the map and answers the
    // SQL text of the variable `sqlVariable` with the parameters written in.
    virtual QString loadReportFromString(const QString& templateText, const rt::Value& params = {},
                                         const QString& sqlVariable = QStringLiteral("queryString")) = 0;
    virtual QString showReport(const rt::Value& data) = 0;
    virtual QString printReport(const rt::Value& data, bool showPrintDialog = false,
                                const QString& pageRange = QStringLiteral("All")) = 0;
    virtual QString prepareToExport(const rt::Value& data) = 0;
    // The document's bytes (a Bytes value), or the text "Error:" + message.
    virtual rt::Value exportToPDF() = 0;
    virtual rt::Value exportToXLS() = 0;
    virtual rt::Value exportToDOC() = 0;
    virtual QString setLanguage(const QString& address) = 0;
    virtual QString exitReport() = 0;
    virtual void EditReportHander(const rt::Value& params, const rt::Value& data) = 0;
    virtual void setShowButtonEditor(bool show) = 0;

    // The current report (its variables read by name with get), the
    // parameter map and the data last given.
    virtual std::shared_ptr<rt::Object> report() const = 0;
    virtual rt::Value params() const = 0;
    virtual rt::Value data() const = 0;
    // The viewer component.
    virtual ruvo::UIComponent* view() const = 0;
};

// The entry point: makes a new application object (owned by the caller).
inline constexpr const char* kEntryPoint = "nolt_report_viewer_create";
using CreateReportViewer = ReportViewer* (*)();

// The object the entry point made, shared as every display node is.
inline std::shared_ptr<ReportViewer> adoptReportViewer(ReportViewer* made)
{
    std::shared_ptr<ReportViewer> shared(made);
    if (shared)
        shared->constructed();
    return shared;
}

} // namespace reportviewer
