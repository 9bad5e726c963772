/*
 * Implements the ReportViewer interface as one object that shares ownership of a report, its view,
 * a print dialog and an HTTP call. The accessors hand out these members directly, so a caller sees
 * whatever is held at that moment. Behind the interface, private steps take plain values: printing
 * a printer, a range and a copy count, saving a kind, a name and a replace flag.
 */
#pragma once
// The module's application object: the current report, the kept template,
// parameters and data, and the viewer; the operations its host calls.
#include "reportviewer/ReportViewer.h"

#include "reportviewer/Report.h"

#include <memory>
#include <optional>

namespace rt {
class HttpCall;
}

namespace reportviewer {

// Declarations are enough for the members held by shared_ptr. Code that uses what viewer() or
// printDialog() returns needs the full types.
class PrintDialog;
class ReportView;
struct PlacedComponent;

class ReportViewerApp : public ReportViewer {
public:
    static inline const QString kDataSet = QStringLiteral("Demo");
    static inline const QString kDateFormat = QStringLiteral("YYYY-MM-DD");
    static inline const QString kNotRendered = QStringLiteral("报表尚未生成");

    ReportViewerApp();
    ~ReportViewerApp() override;

    QString loadReportFromString(const QString& templateText, const rt::Value& params = {},
                                 const QString& sqlVariable = QStringLiteral("queryString")) override;
    QString showReport(const rt::Value& data) override;
    // Default arguments follow the static type: a call through ReportViewer takes the defaults
    // declared there, so keep both declarations the same.
    QString printReport(const rt::Value& data, bool showPrintDialog = false,
                        const QString& pageRange = QStringLiteral("All")) override;
    QString prepareToExport(const rt::Value& data) override;
    rt::Value exportToPDF() override;
    rt::Value exportToXLS() override;
    rt::Value exportToDOC() override;
    QString setLanguage(const QString& address) override;
    QString exitReport() override;
    void EditReportHander(const rt::Value& params, const rt::Value& data) override;
    void setShowButtonEditor(bool show) override;

    // The conversion to rt::Object needs the complete Report type, hence the include above instead
    // of a forward declaration.
    std::shared_ptr<rt::Object> report() const override { return m_report; }
    rt::Value params() const override { return m_params; }
    rt::Value data() const override { return m_data; }
    ruvo::UIComponent* view() const override;

    // Dereferences without a check, so m_view must be set before the first call.
    ReportView& viewer() const { return *m_view; }
    // The print dialog while it is open.
    PrintDialog* printDialog() const { return m_dialog.get(); }
    QString dateFormat() const { return m_dateFormat; }

    // The hand-off of a clicked component's link (the viewer calls it).
    void componentClicked(const PlacedComponent& component, Report& report);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    QString guarded(const std::function<QString()>& work);
    void print(const QString& printer, const QString& range, int copies);
    void openPrintDialog(const QString& range);
    void exitByControl();
    rt::Value exported(const QString& kind);
    void saveFromToolbar();
    void save(const QString& kind, const QString& name, bool replace);
    // A message box over the viewer.
    void tell(const QString& text);

    std::shared_ptr<Report> m_report;
    std::shared_ptr<ReportView> m_view;
    std::shared_ptr<PrintDialog> m_dialog;
    std::shared_ptr<rt::HttpCall> m_languageCall;
    QString m_templateText;
    rt::Value m_params;
    rt::Value m_data;
    QString m_dateFormat;
    bool m_editorButton = false;
    int m_exportListener = 0;
    int m_printListener = 0;
};

} // namespace reportviewer
