// A host of the report viewer module: loads it, runs a sample template's
// SQL on the demo seed, shows the report, prints it to a PDF file, exports
// the three files, clicks a link of the module's scheme and prints the event.
//
//   reporthost_main [--template bills.xml] [--out folder] [--quit]
#include "reporthost/ReportHost.h"

#include "runtime/core/Make.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/events/HyperlinkEvent.h"
#include "runtime/files/Files.h"
#include "runtime/print/PrintJob.h"
#include "runtime/time/Loop.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Object.h"
#include "runtime/window/Window.h"
#include "ruvo/core/Application.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

namespace {

// Flushes after each line so that progress shows at once even when stdout is a pipe or a file,
// where it would otherwise be buffered.
void say(const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); std::fflush(stdout); }

// The first page bitmap the viewer shows, found below its page area.
rt::DisplayObject* pageBitmap(rt::DisplayObject* node)
{
    // Depth-first search that returns the first match. A bitmap counts only if its grandparent is
    // named "pageArea", which keeps icons and other bitmaps elsewhere in the tree from being taken
    // for a page. The result is a plain pointer owned by the display tree.
    if (dynamic_cast<rt::Bitmap*>(node) && node->parent() && node->parent()->parent() &&
        node->parent()->parent()->name() == QLatin1String("pageArea"))
        return node;
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(node))
        for (const auto& child : c->children())
            if (auto* found = pageBitmap(child.get()))
                return found;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({QStringLiteral("template"), QStringLiteral("sample template"), QStringLiteral("name"), QStringLiteral("bills.xml")});
    options.addOption({QStringLiteral("out"), QStringLiteral("folder for the files"), QStringLiteral("folder")});
    options.addOption({QStringLiteral("quit"), QStringLiteral("quit after the run")});
    // Ends the program by itself on an unknown option, so the code below sees only options
    // declared above.
    options.process(app);
    const QString out = options.isSet(QStringLiteral("out")) ? options.value(QStringLiteral("out"))
                                                             : QDir::current().filePath(QStringLiteral("report-out"));
    rt::files::makePath(out);

    auto stage = std::make_shared<rt::Stage>(1024, 769);
    stage->setColor(0xF2F2F2);
    stage->setFrameRate(24);
    auto root = rt::make<ruvo::Application>();
    stage->addChild(root);

    reporthost::ReportHost host;
    if (!host.load()) {
        say(QStringLiteral("the module does not load: ") + host.error());
        return 1;
    }
    // The container joins the stage tree before any report is loaded; pageBitmap() later searches
    // from the stage and can find the page only through this link.
    root->addChild(host.container());
    host.viewer().setWidth(1024);
    host.viewer().setHeight(769);
    host.viewer().setShowButtonEditor(true);

    // "printing" writes the job as a PDF file
    rt::PrintJob::setSpooler([out](const rt::PrintJob& job, const QString&, int, QString& error) {
        // The job arrives as const, so the PDF is written from a copy. Returning false with error
        // set reports a failed print. The output folder is captured by value because the spooler
        // is kept in a static place.
        rt::PrintJob copy = job;
        if (!copy.writePdf(out + QStringLiteral("/printed.pdf"))) {
            error = copy.error();
            return false;
        }
        say(QStringLiteral("printed %1 pages to %2/printed.pdf").arg(job.pageCount()).arg(out));
        return true;
    });

    auto params = rt::Object::make();
    params->set(QStringLiteral("hotelId"), 11);
    params->set(QStringLiteral("bizDate"), rt::Value(QDateTime(QDate(2026, 12, 27), QTime(0, 0))));
    params->set(QStringLiteral("sta"), QStringLiteral("I"));
    const QString templ = reporthost::ReportHost::sampleTemplate(options.value(QStringLiteral("template")));
    // The return value is either the SQL to run or a text starting with "Error:", which is why the
    // prefix is tested before the database is built.
    const QString sql = host.viewer().loadReportFromString(templ, rt::Value(params));
    say(QStringLiteral("SQL: ") + sql);
    if (sql.startsWith(QStringLiteral("Error:")))
        return 1;
    auto db = reporthost::ReportHost::demoDatabase();
    const rt::Value rows = reporthost::ReportHost::rowsOf(db->runServerSql(sql, fake::PosDatabase::Mode::Query));
    say(QStringLiteral("rows: %1").arg(rows.asArray()->length()));

    bool exported = false;
    // A second listener beside the one ReportHost::load() added; this one only prints. The cast
    // relies on the event type, and each parameter must be a [name, value] pair.
    host.viewer().addEventListener(rt::HyperlinkEvent::HYPERLINK_CLICK, [](rt::Event& e) {
        auto& h = static_cast<rt::HyperlinkEvent&>(e);
        QStringList pairs;
        for (const rt::Value& p : h.record->parameters->items())
            pairs << p.asArray()->at(0).toString() + QLatin1Char('=') + p.asArray()->at(1).toString();
        say(QStringLiteral("hyperlinkClick anchor=%1 parameters: %2").arg(h.record->anchor, pairs.join(QStringLiteral(", "))));
    });
    // Has to be registered before prepareToExport() below, or the event could pass unheard. It
    // captures by reference; rows, out, host and exported all live in main() until app.exec()
    // returns.
    host.viewer().addEventListener(reportviewer::ReportViewer::READY_TO_EXPORT, [&](rt::Event&) {
        const auto save = [&](const QString& name, const rt::Value& v) {
            // Success needs both a byte array and a completed write. If either is missing, the
            // value's text is printed instead, and the remaining exports still run.
            if (v.isBytes() && rt::files::writeAll(out + QLatin1Char('/') + name, v.asBytes()->data()))
                say(QStringLiteral("exported %1/%2 (%3 bytes)").arg(out, name).arg(v.asBytes()->data().size()));
            else
                say(QStringLiteral("export %1 failed: %2").arg(name, v.toString()));
        };
        save(QStringLiteral("report.pdf"), host.viewer().exportToPDF());
        save(QStringLiteral("report.xls"), host.viewer().exportToXLS());
        save(QStringLiteral("report.docx"), host.viewer().exportToDOC());
        host.viewer().printReport(rows);
        // Set last, after the exports and the print call, so the timer below does not click while
        // they are still running.
        exported = true;
    });
    host.viewer().prepareToExport(rows);

    rt::Window window(stage);
    window.setTitle(QStringLiteral("report host"));
    window.show();

    // once the pages are there: a click on the first row's link
    QTimer clicker;
    clicker.setInterval(200);
    int tries = 0;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        // Ticks before the export are not counted, because the short-circuit skips the increment.
        // Afterwards tries goes 1, 2, 3, and the third tick goes on, so 400 to 600 ms pass for the
        // pages to be laid out.
        if (!exported || ++tries < 3)
            return;
        // Stopped before clicking, so the click is made once, whether or not a page is found.
        clicker.stop();
        if (auto* page = pageBitmap(stage.get())) {
            // the first detail row's account, on the bill list's layout
            const QPointF at = page->localToGlobal(QPointF(30 + 40, 30 + 44 + 22 + 24 + 10));
            // The pointer is moved first and then pressed and released at the same point, the
            // sequence a real click has.
            stage->mouseMove(at.x(), at.y());
            stage->mouseDown(at.x(), at.y());
            stage->mouseUp(at.x(), at.y());
        }
        // The quit is delayed by 300 ms so that the event loop can still deliver what the click
        // set off. Without the option the window stays open.
        if (options.isSet(QStringLiteral("quit")))
            QTimer::singleShot(300, &app, &QGuiApplication::quit);
    });
    clicker.start();
    return app.exec();
}
