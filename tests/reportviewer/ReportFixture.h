/*
 * Gives report viewer tests a loaded viewer and the steps to drive and inspect it. SetUp attaches
 * the host's container to the driver's root and installs callbacks that write print jobs and
 * opened addresses into the fixture; TearDown takes them out again. A test loads a template
 * through viewer(), hands it data and calls settle(), which steps frames until the report counts
 * as rendered. The helpers for pages, clicks and message boxes then read the stage as it stands at
 * that moment, while readBack passes exported bytes to an outside program.
 */
#pragma once
// The report viewer module loaded by its test host on the offscreen stage:
// the host's container on the toolkit root, the module's root sized to the
// window, print jobs caught by a spooler and opened addresses recorded.
#include "reporthost/ReportHost.h"
#include "support/UiDriver.h"

#include "ruvo/component/Alert.h"
#include "ruvo/component/Button.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/print/PrintJob.h"
#include "runtime/process/Process.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Object.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace reporttest {

struct PrintedJob {
    QString printer;
    int copies = 0;
    // One entry for each page of the job, so an index here is the page's index in the job.
    std::vector<rt::PrintPage> pages;
    // the page numbers the footers show, one a page
    QStringList texts(std::size_t page) const
    {
        // Collects the page's text items in their stored order and skips other kinds. A page index
        // past the end makes at() throw.
        QStringList out;
        for (const auto& item : pages.at(page).items)
            if (item.kind == rt::PrintItem::Kind::Text)
                out << item.text;
        return out;
    }
};

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui = std::make_unique<testsupport::UiDriver>();
        // A fatal failure in SetUp keeps the test body from running, so tests need not check again
        // that the module loaded.
        ASSERT_TRUE(host.load()) << host.error().toStdString();
        ui->root().addChild(host.container());
        viewer().setWidth(1024);
        viewer().setHeight(769);
        rt::PrintJob::setSpooler([this](const rt::PrintJob& job, const QString& printer, int copies, QString&) {
            PrintedJob j;
            j.printer = printer;
            j.copies = copies;
            // The job is lent for the length of the call, so its pages are copied. A page without
            // vector content becomes an empty one, which keeps the later indices right.
            for (qsizetype i = 0; i < job.pageCount(); ++i)
                j.pages.push_back(job.vectorPage(i) ? *job.vectorPage(i) : rt::PrintPage());
            printed.push_back(std::move(j));
            return true;
        });
        rt::process::setOpener([this](const QString& address) {
            opened << address;
            return true;
        });
        ui->stepFrame();
    }
    void TearDown() override
    {
        // Both callbacks capture this fixture and are set on the runtime, not on the fixture, so
        // left in place they would outlive the object they point to.
        rt::PrintJob::setSpooler({});
        rt::process::setOpener({});
    }

    reportviewer::ReportViewer& viewer() { return host.viewer(); }
    bool rendered() { return viewer().report()->get(QStringLiteral("#rendered")).toBool(); }
    int pages() { return viewer().report()->get(QStringLiteral("#pages")).toInt(); }
    // Frames until the rendering under way has ended (false when it does not).
    bool settle(int maxFrames = 2000)
    {
        // One frame passes before the flag is first read, and two more follow the loop for work
        // left to later frames. With the default limit that is at most 1 + 2000 + 2 frames.
        ui->stepFrame();
        for (int i = 0; i < maxFrames && !rendered(); ++i)
            ui->stepFrame();
        ui->stepFrames(2);
        return rendered();
    }

    static rt::Value map(std::initializer_list<std::pair<const char*, rt::Value>> entries)
    {
        auto o = rt::Object::make();
        for (const auto& [k, v] : entries)
            o->set(QString::fromUtf8(k), v);
        return rt::Value(o);
    }
    static rt::Value rows(int n, int firstNumber = 1)
    {
        // Row values follow the index i; firstNumber moves only the account. With the default, i =
        // 10 gives P000011, T10, gsts 2 and amount "10.50". The amount is text while gsts is a
        // number, and table numbers repeat after 40 rows.
        std::vector<rt::Value> out;
        for (int i = 0; i < n; ++i) {
            auto o = rt::Object::make();
            o->set(QStringLiteral("accnt"), QStringLiteral("P%1").arg(firstNumber + i, 6, 10, QLatin1Char('0')));
            o->set(QStringLiteral("tableno"), QStringLiteral("T%1").arg(i % 40));
            o->set(QStringLiteral("sta"), QStringLiteral("I"));
            o->set(QStringLiteral("gsts"), i % 9 + 1);
            o->set(QStringLiteral("amount"), QStringLiteral("%1.50").arg(i % 100));
            out.emplace_back(o);
        }
        return rt::Value::array(std::move(out));
    }
    // The bill list over the demo seed.
    rt::Value demoBills()
    {
        // Loading the template returns the SQL to run, which goes to the demo database. The rows
        // are handed back and nothing is rendered until the caller passes them on.
        const QString sql = viewer().loadReportFromString(reporthost::ReportHost::sampleTemplate(QStringLiteral("bills.xml")),
                                                          map({{"hotelId", 11}, {"bizDate", QDateTime(QDate(2026, 12, 27), QTime(0, 0))}}));
        auto db = reporthost::ReportHost::demoDatabase();
        return reporthost::ReportHost::rowsOf(db->runServerSql(sql, fake::PosDatabase::Mode::Query));
    }

    // The bitmaps of the pages shown, top left first.
    std::vector<rt::Bitmap*> pageBitmaps()
    {
        std::vector<rt::Bitmap*> out;
        // No page area gives an empty list. The pointers are borrowed from the display tree, so
        // fetch them again after the pages change.
        const auto area = findNamed(ui->stagePtr().get(), QStringLiteral("pageArea"));
        if (!area)
            return out;
        // A std::function, because the lambda has to call itself for the children.
        const std::function<void(rt::DisplayObject*)> walk = [&](rt::DisplayObject* n) {
            if (auto* b = dynamic_cast<rt::Bitmap*>(n))
                out.push_back(b);
            if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(n))
                for (const auto& child : c->children())
                    walk(child.get());
        };
        walk(area);
        return out;
    }
    static rt::DisplayObject* findNamed(rt::DisplayObject* n, const QString& name)
    {
        // Depth first with the node itself tested before its children, so the first match in tree
        // order wins when a name occurs twice. Gives null when nothing matches.
        if (n->name() == name)
            return n;
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(n))
            for (const auto& child : c->children())
                if (auto* f = findNamed(child.get(), name))
                    return f;
        return nullptr;
    }
    // A left click at a point (in points) of the first page shown, at zoom 1.
    void clickPage(double x, double y, int bitmap = 0)
    {
        const auto shown = pageBitmaps();
        ASSERT_GT(int(shown.size()), bitmap);
        // The point is local to the chosen bitmap, counted from 0, and the driver clicks in stage
        // coordinates, so the page's position and scale are worked in here.
        const QPointF at = shown[std::size_t(bitmap)]->localToGlobal(QPointF(x, y));
        ui->clickAt(at.x(), at.y());
        ui->stepFrame();
    }
    // The text of the message box on the stage ("" with none).
    QString alertText()
    {
        const auto* a = alert(ui->stagePtr().get());
        return a ? a->text() : QString();
    }
    // Answers the message box with one of its buttons.
    void closeAlert(const QString& label)
    {
        ruvo::Alert* a = alert(ui->stagePtr().get());
        ASSERT_TRUE(a) << "no message box";
        // Any label other than the OK label picks the cancel button. The casts give both branches
        // one pointer type.
        rt::DisplayObject* b = label == a->okLabel() ? static_cast<rt::DisplayObject*>(a->okButtonNode())
                                                     : static_cast<rt::DisplayObject*>(a->cancelButtonNode());
        ASSERT_TRUE(b) << label.toStdString();
        ASSERT_TRUE(ui->click(b));
        ui->stepFrame();
    }
    static ruvo::Alert* alert(rt::DisplayObject* n)
    {
        // A box that is no longer on a stage is passed over, so a closed one is not mistaken for
        // the open one.
        if (auto* a = dynamic_cast<ruvo::Alert*>(n); a && a->stage())
            return a;
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(n))
            for (const auto& child : c->children())
                if (auto* f = alert(child.get()))
                    return f;
        return nullptr;
    }
    // A toolbar button of the viewer, by its key.
    rt::DisplayObject* button(const QString& key) { return findNamed(ui->stagePtr().get(), key); }

    // Runs a Debian tool on bytes written to a file; its standard output.
    static QString readBack(const QByteArray& bytes, const QString& suffix, const QString& program, QStringList args)
    {
        // The directory and the file in it are deleted on return, so the program has to finish
        // within this function.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("export.") + suffix);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QStringLiteral("<cannot write>");
        f.write(bytes);
        // Closing writes out buffered bytes before the other program opens the file.
        f.close();
        for (QString& a : args)
            a.replace(QStringLiteral("%FILE%"), path);
        QProcess p;
        p.start(program, args);
        // Waits up to 120000 ms, two minutes.
        p.waitForFinished(120000);
        // Error output is appended, so a failing tool's message appears in the compared text.
        return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
    }

    // Declared before the host and therefore destroyed after it.
    std::unique_ptr<testsupport::UiDriver> ui;
    reporthost::ReportHost host;
    std::vector<PrintedJob> printed;
    QStringList opened;
};

} // namespace reporttest
