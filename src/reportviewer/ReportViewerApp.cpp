/*
 * Carries out the host's operations on one current report: it reads a template, binds data,
 * prints, exports, saves and turns clicked links into events. A template is loaded first; showing,
 * printing and preparing an export then register the data, mark the report not rendered and hand
 * it to the view, which renders over later frames. Printing and export preparation leave a
 * listener on the report that goes on when the pages are ready. Problems found during a call come
 * back as a text with the error prefix, while later ones are traced or shown in an alert.
 */
#include "reportviewer/ReportViewerApp.h"

#include "reportviewer/DocxExport.h"
#include "reportviewer/PageRange.h"
#include "reportviewer/PrintDialog.h"
#include "reportviewer/ReportParameters.h"
#include "reportviewer/ReportToolbar.h"
#include "reportviewer/ReportView.h"
#include "reportviewer/SaveDialog.h"
#include "reportviewer/ViewerTexts.h"
#include "reportviewer/XlsExport.h"

#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"

#include "runtime/core/Trace.h"
#include "runtime/events/HyperlinkEvent.h"
#include "runtime/files/Files.h"
#include "runtime/net/HttpClient.h"
#include "runtime/print/PrintJob.h"
#include "runtime/storage/Folders.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <exception>

namespace reportviewer {

ReportViewerApp::ReportViewerApp()
{
    // start-up: the toolbar without open-file and about, the viewer, the
    // empty report and the date format; the editor button hidden
    m_view = rt::make<ReportView>();
    m_view->toolbar().setButtonVisible(QStringLiteral("open"), false);
    m_view->toolbar().setButtonVisible(QStringLiteral("about"), false);
    m_view->toolbar().setButtonVisible(QStringLiteral("editor"), false);
    m_view->onComponentClick = [this](const PlacedComponent& c, Report& r) { componentClicked(c, r); };
    m_view->onExit = [this] { exitByControl(); };
    // Without finished pages the dialog would have no page count to offer, so the control does
    // nothing until rendering ends.
    m_view->onPrint = [this] {
        if (m_report && m_report->isRendered())
            openPrintDialog(QStringLiteral("All"));
    };
    m_view->onSave = [this] { saveFromToolbar(); };
    // There is a report from the start, and it is only ever replaced by a new one, so the methods
    // use m_report without a null check.
    m_report = std::make_shared<Report>();
    m_dateFormat = kDateFormat;
}

ReportViewerApp::~ReportViewerApp()
{
    // The pending answer's callback uses this object, so the call must not outlive it.
    if (m_languageCall)
        m_languageCall->cancel();
}

ruvo::UIComponent* ReportViewerApp::view() const { return m_view.get(); }

void ReportViewerApp::createChildren() { addChild(m_view); }

void ReportViewerApp::updateDisplayList()
{
    m_view->setWidth(width());
    m_view->setHeight(height());
}

// Turns an exception into the answer text, so the operations can simply throw. It covers only work
// done during the call; callbacks that run later need their own handling.
QString ReportViewerApp::guarded(const std::function<QString()>& work)
{
    try {
        return work();
    } catch (const std::exception& e) {
        return ERROR_PREFIX + QString::fromUtf8(e.what());
    } catch (...) {
        return ERROR_PREFIX + QStringLiteral("unknown error");
    }
}

QString ReportViewerApp::loadReportFromString(const QString& templateText, const rt::Value& params,
                                              const QString& sqlVariable)
{
    return guarded([&] {
        // Kept before the template is read, because EditReportHander loads this text again. If
        // reading fails, the current report keeps its earlier template.
        m_params = params;
        m_templateText = templateText;
        m_view->setTemplateText(templateText);
        QString error;
        auto t = ReportTemplate::read(templateText, error);
        if (!t)
            throw std::runtime_error(error.toStdString());
        m_report->load(std::move(*t));
        return applyParameters(*m_report, params, sqlVariable);
    });
}

QString ReportViewerApp::showReport(const rt::Value& data)
{
    return guarded([&] {
        m_data = data;
        // The data set is registered under one fixed name, so each new call hands its rows to the
        // same place.
        m_report->registerData(kDataSet, kDataSet, data);
        // a later showReport renders again with the new data
        m_report->setRendered(false);
        m_view->setReport(m_report);
        return QString();
    });
}

// Answers as soon as rendering has been asked for; the printing itself starts from the listener. A
// failure there can no longer be returned, so print tells the user.
QString ReportViewerApp::printReport(const rt::Value& data, bool showPrintDialog, const QString& pageRange)
{
    return guarded([&] {
        QString error;
        // Only the error matters here: the page count is unknown before rendering, so print works
        // out the range again with the real count.
        pagesOfRange(pageRange, 1, &error);
        if (!error.isEmpty())
            throw std::runtime_error(error.toStdString());
        m_report->registerData(kDataSet, kDataSet, data);
        // A print still waiting is replaced, so two quick calls print once, with the later range
        // and dialog setting. Zero means that no listener is waiting.
        if (m_printListener)
            m_report->removeRenderedListener(m_printListener);
        // The listener holds the report it was added to, because m_report may be another one by
        // the time it runs.
        auto report = m_report;
        m_printListener = report->addRenderedListener([this, report, showPrintDialog, pageRange] {
            report->removeRenderedListener(m_printListener);
            m_printListener = 0;
            if (showPrintDialog)
                openPrintDialog(pageRange);
            else
                print(QString(), pageRange, 1);
        });
        // the data just registered is what gets printed
        m_report->setRendered(false);
        m_view->setReport(m_report);
        return QString();
    });
}

void ReportViewerApp::openPrintDialog(const QString& range)
{
    // Keeps a single print dialog open at a time.
    if (m_dialog)
        m_dialog->close();
    m_dialog = rt::make<PrintDialog>(m_view->texts(), rt::PrintJob::defaultPrinterName(), range,
                                     int(m_report->pages().size()));
    m_dialog->onConfirm = [this](const QString& printer, const QString& r, int copies) {
        m_dialog.reset();
        print(printer, r, copies);
    };
    m_dialog->onCancel = [this] { m_dialog.reset(); };
    m_dialog->open(this);
}

void ReportViewerApp::print(const QString& printer, const QString& range, int copies)
{
    QString error;
    // The numbers count from 1, hence the p - 1 below. A range can be well formed and still hold
    // no page of this report, which is reported apart from a malformed one.
    const std::vector<int> pages = pagesOfRange(range, int(m_report->pages().size()), &error);
    const ViewerTexts& texts = m_view->texts();
    if (!error.isEmpty() || pages.empty()) {
        rt::trace(QStringLiteral("report not printed: "), error.isEmpty() ? QStringLiteral("no page in the range") : error);
        tell(texts.text(QStringLiteral("notPrinted")).arg(error.isEmpty() ? texts.text(QStringLiteral("noPageInRange")) : error));
        return;
    }
    rt::PrintJob job(QStringLiteral("report"));
    for (int p : pages)
        job.addPage(m_report->pages()[std::size_t(p - 1)].toPrintPage());
    if (job.print(printer, copies))
        return;
    rt::trace(QStringLiteral("report not printed: "), job.error());
    // the printing system's usual refusals in the viewer's language
    QString reason = job.error();
    // These compare the print job's own wording; a message that matches neither is shown as it
    // came.
    if (reason == QLatin1String("no default printer"))
        reason = texts.text(QStringLiteral("noDefaultPrinter"));
    else if (reason.startsWith(QLatin1String("no printer named ")))
        reason = texts.text(QStringLiteral("noSuchPrinter")).arg(printer);
    tell(texts.text(QStringLiteral("notPrinted")).arg(reason));
}

void ReportViewerApp::tell(const QString& text) { ruvo::Alert::show(text, QString(), ruvo::Alert::OK, this); }

// Tells the host by the READY_TO_EXPORT event when the pages are finished; the export operations
// answer an error before that. A second call before then replaces the first, so the event comes
// once.
QString ReportViewerApp::prepareToExport(const rt::Value& data)
{
    return guarded([&] {
        if (m_exportListener)
            m_report->removeRenderedListener(m_exportListener);
        auto report = m_report;
        m_exportListener = report->addRenderedListener([this, report] {
            report->removeRenderedListener(m_exportListener);
            m_exportListener = 0;
            rt::Event ready(READY_TO_EXPORT, false);
            dispatchEvent(ready);
        });
        m_report->setRendered(false);
        m_report->registerData(kDataSet, kDataSet, data);
        m_view->setReport(m_report);
        return QString();
    });
}

// Answers either bytes or an error text, so a caller must test isBytes before using the result. A
// report rendered without pages also gives the error. Kinds other than "pdf" and "xls" take the
// DOCX branch.
rt::Value ReportViewerApp::exported(const QString& kind)
{
    try {
        if (!m_report->isRendered() || m_report->pages().empty())
            return rt::Value(ERROR_PREFIX + kNotRendered);
        QByteArray bytes;
        if (kind == QLatin1String("pdf")) {
            rt::PrintJob job(QStringLiteral("report"));
            for (const RenderedPage& p : m_report->pages())
                job.addPage(p.toPrintPage());
            bytes = job.pdf();
            // Empty bytes mean the job failed, and its error text holds the reason.
            if (bytes.isEmpty())
                return rt::Value(ERROR_PREFIX + job.error());
        } else if (kind == QLatin1String("xls")) {
            QString error;
            bytes = exportXls(m_report->pages(), error);
            if (bytes.isEmpty())
                return rt::Value(ERROR_PREFIX + error);
        } else {
            bytes = exportDocx(m_report->pages(), m_report->reportTemplate().landscape);
        }
        return rt::Value::bytes(bytes);
    } catch (const std::exception& e) {
        return rt::Value(ERROR_PREFIX + QString::fromUtf8(e.what()));
    }
}

rt::Value ReportViewerApp::exportToPDF() { return exported(QStringLiteral("pdf")); }
rt::Value ReportViewerApp::exportToXLS() { return exported(QStringLiteral("xls")); }
rt::Value ReportViewerApp::exportToDOC() { return exported(QStringLiteral("docx")); }

// A web address is fetched in the background and answers an empty text at once, so its failures
// are only traced. A local path or a file: address is read during the call, and its failures are
// returned.
QString ReportViewerApp::setLanguage(const QString& address)
{
    return guarded([&] {
        const auto apply = [this](const QByteArray& bytes) {
            QString error;
            const auto texts = ViewerTexts::read(bytes, error);
            if (!texts)
                throw std::runtime_error(error.toStdString());
            m_view->texts().apply(*texts);
            // Labels already on screen hold the old texts until they are set again.
            m_view->retranslate();
        };
        if (rt::HttpClient::isWebAddress(address)) {
            // An earlier download is dropped, so a late answer cannot replace the language asked
            // for last.
            if (m_languageCall)
                m_languageCall->cancel();
            m_languageCall = rt::HttpClient::get(address, [this, apply](const rt::HttpResult& r) {
                m_languageCall.reset();
                if (!r.ok()) {
                    rt::trace(QStringLiteral("report language not loaded: "), r.errorText);
                    return;
                }
                // This runs after guarded has returned, so what apply throws must be caught here.
                try {
                    apply(r.body);
                } catch (const std::exception& e) {
                    rt::trace(QStringLiteral("report language not loaded: "), QString::fromUtf8(e.what()));
                }
            });
            return QString();
        }
        QString path = address;
        if (address.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
            path = QUrl(address).toLocalFile();
        else if (address.contains(QStringLiteral("://")))
            throw std::runtime_error("not a language file address: " + rt::HttpClient::traceAddress(address).toStdString());
        if (path.isEmpty() || !rt::files::isFile(path))
            throw std::runtime_error("no language file at " + path.toStdString());
        const auto bytes = rt::files::readAll(path);
        if (!bytes)
            throw std::runtime_error("the language file cannot be read");
        apply(*bytes);
        return QString();
    });
}

// Only clears the pages: unlike the exit control, it neither hides the viewer nor sends
// REPORT_EXITED.
QString ReportViewerApp::exitReport()
{
    return guarded([&] {
        m_view->clearPages();
        return QString();
    });
}

void ReportViewerApp::exitByControl()
{
    setVisible(false);
    rt::Event exited(REPORT_EXITED, false);
    // Sent before the pages are cleared, so a listener can still use them.
    dispatchEvent(exited);
    m_view->clearPages();
}

// Starts again from a new report with the template text last loaded, so no data or listener of the
// old report carries over.
void ReportViewerApp::EditReportHander(const rt::Value& params, const rt::Value& data)
{
    m_report = std::make_shared<Report>();
    // These numbers belong to the old report and must not be used to remove listeners from the new
    // one.
    m_exportListener = 0;
    m_printListener = 0;
    (void)loadReportFromString(m_templateText, params, QStringLiteral("queryString"));
    rt::Value rows = data;
    if (const auto list = data.asArray())
        rows = rt::Value(list);
    (void)showReport(rows);
}

void ReportViewerApp::setShowButtonEditor(bool show)
{
    if (show == m_editorButton)
        return;
    m_editorButton = show;
    m_view->toolbar().setButtonVisible(QStringLiteral("editor"), show);
    // The button is also the way to close the template panel, so an open panel goes with it.
    if (!show && m_view->panel() == ReportView::Panel::Template)
        m_view->showPanel(ReportView::Panel::None);
}

// Takes only links with the host's scheme; the view handles the rest. After the scheme,
// "detail?id=7&region=$P" gives the anchor "detail" and the parameters id = "7" and region, whose
// value comes from the report. A link without a question mark sends no event.
void ReportViewerApp::componentClicked(const PlacedComponent& component, Report& report)
{
    QString link = component.component.hyperlink;
    if (link.isEmpty() || !link.startsWith(SCHEME, Qt::CaseInsensitive))
        return;
    link = link.mid(SCHEME.size());
    const qsizetype q = link.indexOf(QLatin1Char('?'));
    if (q < 0)
        return;
    auto record = std::make_shared<rt::HyperlinkRecord>();
    record->anchor = link.left(q);
    for (const QString& segment : link.mid(q + 1).split(QLatin1Char('&'))) {
        // Splits at the first equals sign only, so "a=b=c" gives a the value "b=c"; a segment
        // without one is skipped.
        const qsizetype eq = segment.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = segment.left(eq);
        rt::Value value = segment.mid(eq + 1);
        // The variable is looked up by the parameter's name, not by the text after $P. If the
        // report has none of that name, the text stays as the value.
        if (value.asString().startsWith(QStringLiteral("$P")))
            if (const Variable* v = report.variable(name))
                value = v->value;
        record->addParameter(name, value);
    }
    rt::HyperlinkEvent event(rt::HyperlinkEvent::HYPERLINK_CLICK, record);
    dispatchEvent(event);
}

void ReportViewerApp::saveFromToolbar()
{
    if (!m_report->isRendered())
        return;
    auto dialog = rt::make<SaveDialog>(m_view->texts(), QStringLiteral("report"));
    dialog->onSave = [this](const QString& kind, const QString& typed) {
        // Only the last part of a typed path is kept, since the file goes into the documents
        // folder: "a/b/../sales" becomes "sales", and with the kind "xls" it is saved as
        // "sales.xls".
        QString name = QDir::cleanPath(typed).section(QLatin1Char('/'), -1);
        if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String("."))
            name = QStringLiteral("report");
        // Case is ignored, so "Sales.PDF" does not get a second ending.
        if (!name.endsWith(QLatin1Char('.') + kind, Qt::CaseInsensitive))
            name += QLatin1Char('.') + kind;
        save(kind, name, false);
    };
    dialog->open(this);
}

namespace {

// Why a file cannot be written into `folder`, in the viewer's texts.
QString unwritableReason(const QString& folder, const ViewerTexts& texts)
{
    // Asked after a write has failed. The missing folder is tested first, because it would not
    // count as writable either and would get the wrong reason.
    const QFileInfo info(folder);
    if (!info.isDir())
        return texts.text(QStringLiteral("folderMissing"));
    if (!info.isWritable())
        return texts.text(QStringLiteral("folderReadOnly"));
    return texts.text(QStringLiteral("fileNotWritten"));
}

} // namespace

// Writes the export into the documents folder and says where it went or
// why it did not; a file of that name is replaced only once the user agrees.
void ReportViewerApp::save(const QString& kind, const QString& name, bool replace)
{
    const ViewerTexts& texts = m_view->texts();
    const QString folder = rt::Folders::documentsDir();
    const QString path = QDir(folder).filePath(name);
    if (!replace && QFileInfo::exists(path)) {
        // The answer comes after this call has returned, so the callback carries the kind and name
        // and runs save again with replace set, which skips this question.
        auto self = rt::ptr(this);
        ruvo::Alert::show(texts.text(QStringLiteral("replaceFile")).arg(path), QString(), ruvo::Alert::OK | ruvo::Alert::CANCEL,
                          this, [self, kind, name](ruvo::UIEvent& e) {
                              if (e.detail == ruvo::Alert::OK)
                                  self->save(kind, name, true);
                          });
        return;
    }
    const rt::Value out = exported(kind);
    if (!out.isBytes()) {
        rt::trace(QStringLiteral("report not saved: "), out.toString());
        // The prefix is meant for the host, so it is cut off before the reason is shown to the
        // user.
        tell(texts.text(QStringLiteral("notSaved")).arg(path, out.toString().mid(ERROR_PREFIX.size())));
        return;
    }
    if (!rt::files::writeAll(path, out.asBytes()->data())) {
        rt::trace(QStringLiteral("report not saved: "), name);
        tell(texts.text(QStringLiteral("notSaved")).arg(path, unwritableReason(folder, texts)));
        return;
    }
    tell(texts.text(QStringLiteral("savedTo")).arg(path));
}

} // namespace reportviewer
