// The viewer's language from a localisation file (a path or a web address),
// and the toolbar's save into the documents folder.
#include "ReportFixture.h"

#include "posserver/HttpServer.h"
#include "support/WaitFor.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/TextInput.h"
#include "runtime/storage/Folders.h"

#include <QDir>
#include <QFile>

using namespace reporttest;

namespace {

// Names print and exit but not save, so one label can show that a text missing from the file keeps
// its old wording.
const QByteArray kEnglish = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<Strings><print>Print</print><exit>Exit</exit><ok>OK</ok></Strings>";

// The file is closed when f goes out of scope, so its bytes are on disk before the caller hands
// the path on. The path is valid only as long as the caller's temporary folder lives.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

} // namespace

class LanguageTest : public ReportFixture {
protected:
    QString label(const char* key)
    {
        auto* b = dynamic_cast<ruvo::Button*>(button(QString::fromLatin1(key)));
        return b ? b->label() : QStringLiteral("<none>");
    }
};

TEST_F(LanguageTest, AFileReplacesTheTextsItNames)
{
    QTemporaryDir dir;
    EXPECT_EQ(label("print"), QStringLiteral("打印"));
    EXPECT_EQ(viewer().setLanguage(writeFile(dir, QStringLiteral("en.xml"), kEnglish)), QString());
    ui->stepFrame();
    EXPECT_EQ(label("print"), QStringLiteral("Print"));
    EXPECT_EQ(label("exit"), QStringLiteral("Exit"));
    EXPECT_EQ(label("save"), QStringLiteral("保存")) << "a text the file does not name stays";
    ui->savePng(QStringLiteral("report_toolbar_english"));

    // These run after the English file was taken, so a refusal must leave Print in place; falling
    // back to the built-in 打印 would fail as well. bad.xml closes Strings while print is still
    // open, deep.xml puts an element inside a text, and the last two are well-formed but exceed a
    // size limit with 307,200 and 2,000 characters.
    const std::vector<std::pair<const char*, QString>> refused {
        {"no such file", dir.filePath(QStringLiteral("missing.xml"))},
        {"not a web address", QStringLiteral("ftp://example.com/en.xml")},
        {"not XML", writeFile(dir, QStringLiteral("bad.xml"), "<Strings><print>x</Strings>")},
        {"too deep", writeFile(dir, QStringLiteral("deep.xml"), "<Strings><print><b>x</b></print></Strings>")},
        {"too large", writeFile(dir, QStringLiteral("large.xml"), "<Strings><a>" + QByteArray(300 * 1024, 'x') + "</a></Strings>")},
        {"a text too long", writeFile(dir, QStringLiteral("long.xml"), "<Strings><print>" + QByteArray(2000, 'x') + "</print></Strings>")},
    };
    for (const auto& [what, address] : refused) {
        const QString answer = viewer().setLanguage(address);
        EXPECT_TRUE(answer.startsWith(QStringLiteral("Error:"))) << what << ": " << answer.toStdString();
        ui->stepFrame();
        EXPECT_EQ(label("print"), QStringLiteral("Print")) << what << ": the texts stay";
    }
    // a file with other texts starts again from the built-in table
    EXPECT_EQ(viewer().setLanguage(writeFile(dir, QStringLiteral("exit.xml"), "<Strings><exit>Quit</exit></Strings>")), QString());
    ui->stepFrame();
    // The file read last names only exit, so the Print of the first file must be gone again.
    EXPECT_EQ(label("print"), QStringLiteral("打印"));
    EXPECT_EQ(label("exit"), QStringLiteral("Quit"));
}

TEST_F(LanguageTest, AWebAddressIsReadThroughTheHttpClient)
{
    fake::HttpServer server;
    ASSERT_TRUE(server.listen());
    QString asked;
    // Answers 200 with the English texts for /en.xml and 404 with an empty body for any other
    // path. The path is recorded so the test can tell when a request has reached the server.
    server.setHandler([&](const fake::HttpRequest& r) {
        asked = r.path;
        fake::HttpResponse res;
        res.contentType = "text/xml; charset=utf-8";
        res.body = r.path == QLatin1String("/en.xml") ? kEnglish : QByteArray();
        res.status = r.path == QLatin1String("/en.xml") ? 200 : 404;
        return res;
    });
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    EXPECT_EQ(viewer().setLanguage(base + QStringLiteral("/en.xml")), QString()) << "answers at once";
    // The call only starts the download. Nothing has handled a reply between these two lines, so
    // the old label still stands.
    EXPECT_EQ(label("print"), QStringLiteral("打印"));
    // Each poll also steps a frame, so the label is read as the viewer shows it after the reply
    // came in.
    ASSERT_TRUE(testsupport::waitFor([&] {
        ui->stepFrame();
        return label("print") == QStringLiteral("Print");
    }));
    EXPECT_EQ(asked, QStringLiteral("/en.xml"));
    // a failed download leaves the texts as they are
    EXPECT_EQ(viewer().setLanguage(base + QStringLiteral("/missing.xml")), QString());
    // An empty answer from setLanguage means only that the address was accepted. The failure comes
    // later, so the test first waits until the server has seen the request.
    ASSERT_TRUE(testsupport::waitFor([&] { return asked == QStringLiteral("/missing.xml"); }));
    // A condition that is never true turns this into a plain pause. It leaves time for the 404
    // reply to reach the viewer, because `asked` proves only that the request arrived.
    testsupport::waitFor([] { return false; }, 100);
    ui->stepFrame();
    EXPECT_EQ(label("print"), QStringLiteral("Print"));
}

TEST_F(LanguageTest, TheSaveControlWritesTheChosenKindIntoTheDocumentsFolder)
{
    // the documents folder stands two folders down in the test's own, so a
    // name climbing out of it still lands inside the test's folder
    QTemporaryDir top;
    QDir(top.path()).mkpath(QStringLiteral("one/two/documents"));
    QDir docs(top.filePath(QStringLiteral("one/two/documents")));
    // Set through a static function, so the setting is not tied to this fixture. The last line of
    // the test replaces it again, as this folder is deleted together with `top`.
    rt::Folders::setDocumentsDir(docs.path());
    viewer().showReport(demoBills());
    ASSERT_TRUE(settle());
    // Each entry holds the kind, the name typed, the file expected and how its content begins. 账单
    // gets the ending of its kind, bills.xls already has it and gets no second one, and
    // ../../outside loses its folder part and becomes outside.docx.
    const std::vector<std::tuple<QString, QString, QString, QByteArray>> saves {
        {QStringLiteral("pdf"), QStringLiteral("账单"), QStringLiteral("账单.pdf"), "%PDF-"},
        {QStringLiteral("xls"), QStringLiteral("bills.xls"), QStringLiteral("bills.xls"), "\xD0\xCF\x11\xE0"},
        {QStringLiteral("docx"), QStringLiteral("../../outside"), QStringLiteral("outside.docx"), "PK"},
    };
    for (const auto& [kind, typed, file, magic] : saves) {
        ASSERT_TRUE(ui->click(button(QStringLiteral("save"))));
        ui->stepFrame();
        // The input is found by the text it holds, so each round relies on the dialog offering the
        // name "report" afresh and not the name typed in the round before.
        auto* field = dynamic_cast<ruvo::TextInput*>(ui->findByText(QStringLiteral("report")).get());
        ASSERT_TRUE(field) << kind.toStdString();
        field->setText(typed);
        if (kind == QLatin1String("pdf"))
            ui->savePng(QStringLiteral("report_save_dialog"));
        // The control named after the kind both chooses the kind and writes the file; no further
        // confirmation follows.
        ASSERT_TRUE(ui->click(findNamed(ui->stagePtr().get(), kind)));
        ui->stepFrame();
        QFile f(docs.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_TRUE(f.readAll().startsWith(magic)) << file.toStdString();
        // the viewer says where the file went
        EXPECT_EQ(alertText(), QStringLiteral("报表已保存到 ") + docs.filePath(file));
        closeAlert(QStringLiteral("确定"));
    }
    // From one/two/documents the two steps up lead to the folder one, so this is where the third
    // name would have landed if its path had been followed.
    EXPECT_FALSE(QFile::exists(top.filePath(QStringLiteral("one/outside.docx"))));
    rt::Folders::setDocumentsDir(QString());
}
