// The page "其他设置": the keyboard program chosen in the file-open dialog
// and the font scale, both in the per-user store "nolt_pc", and what the next
// start makes of a stored scale.
#include "SettingsFixture.h"

#include "runtime/storage/SettingsStore.h"
#include "ruvo/component/FileOpenDialog.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/component/Label.h"
#include "ruvo/core/RuvoUI.h"
#include "view/settingview/SettingViewOther.h"

#include <QFile>

#include <cmath>
#include <limits>

namespace {

class SettingsOther : public SettingsFixture {
protected:
    void TearDown() override
    {
        rt::Folders::setDesktopDir({});
        ruvo::RuvoUI::fontScale = 1;
        SettingsFixture::TearDown();
    }
    views::SettingViewOther* open()
    {
        auto* p = openPage<views::SettingViewOther>("其他设置");
        EXPECT_TRUE(p);
        return p;
    }
    static std::shared_ptr<rt::SettingsStore> store() { return rt::SettingsStore::getLocal("nolt_pc"); }
    ruvo::FileOpenDialog* dialog() const { return ui->find<ruvo::FileOpenDialog>().get(); }
    QStringList dialogRows() const
    {
        QStringList out;
        for (const auto& c : ui->findAll<ruvo::DefaultItemRenderer>(dialog()->list()))
            if (c->visible() && c->label())
                out << c->label()->text();
        return out;
    }
    void clickRow(const QString& label)
    {
        for (const auto& c : ui->findAll<ruvo::DefaultItemRenderer>(dialog()->list()))
            if (c->visible() && c->label() && c->label()->text() == label) {
                ASSERT_TRUE(ui->click(c));
                settle();
                return;
            }
        FAIL() << "no row " << label.toStdString();
    }
    // The window built again and the module entered again: the page is a new object.
    views::SettingViewOther* reopen()
    {
        restartUi();
        frame = enterHome();
        settle();
        return open();
    }
};

TEST_F(SettingsOther, FirstDisplayWithNothingStored)
{
    store()->remove("fontScale");
    store()->remove("softKeyBoardFileUrl");
    auto* p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->scaleInput()->text(), "1");
    EXPECT_EQ(p->pathInput()->text(), "");
    EXPECT_FALSE(p->pathInput()->editable());
    EXPECT_TRUE(p->scaleInput()->editable());
    for (const char* t : {"软键盘程序:", "字体缩放:", "选择路径", "确定"})
        EXPECT_TRUE(ui->findByText(QString::fromUtf8(t), p)) << t;
    EXPECT_FALSE(ui->savePng("settings_other").isEmpty());
}

// Only a plain number from 0.5 to 2 is stored, as a number; every refusal
// leaves the stored scale as it was. Both messages come without a title.
TEST_F(SettingsOther, FontScaleTakesOnlyAReadableScale)
{
    auto* p = open();
    ASSERT_TRUE(p);
    const struct {
        const char* typed;
        double stored;   // 0: refused
    } cases[] = {{"1.25", 1.25}, {"0", 0},      {"-1", 0},     {"abc", 0},  {"", 0},      {"1e400", 0},
                 {"-1e400", 0},  {"Infinity", 0}, {"0.5", 0.5}, {"0.49", 0},  {"0.05", 0},  {"2.01", 0},
                 {"1e0", 0},     {"１", 0},       {"+1", 0},    {"-0.5", 0},  {".8", 0.8},  {" 2 ", 2}};
    double kept = store()->value("fontScale").toDouble();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.typed + "]");
        p->scaleInput()->setText(c.typed);
        pressButton(p->okButton());
        if (c.stored > 0) {
            EXPECT_EQ(boxes(), onlyBox("保存成功...请重启程序生效", ""));
            kept = c.stored;
            EXPECT_EQ(store()->value("fontScale").typeId(), QMetaType::Double);
        } else {
            EXPECT_EQ(boxes(), onlyBox("请输入有效的字体缩放值", ""));
        }
        EXPECT_DOUBLE_EQ(store()->value("fontScale").toDouble(), kept);
        close();
    }
    // on disk: a fresh reading of the store sees the last scale
    rt::SettingsStore::reset();
    EXPECT_DOUBLE_EQ(store()->value("fontScale").toDouble(), 2);
}

// The next start takes the stored scale, and the page built anew shows it;
// a stored value outside 0.5 to 2 counts as 1.
TEST_F(SettingsOther, NextStartTakesOnlyAUsableScale)
{
    const struct {
        QVariant stored;
        double scale;
        const char* shown;
    } cases[] = {{QVariant(1.25), 1.25, "1.25"},
                 {QVariant(std::numeric_limits<double>::infinity()), 1, "1"},
                 {QVariant(-2.0), 1, "1"},
                 {QVariant(std::numeric_limits<double>::quiet_NaN()), 1, "1"},
                 {QVariant(0.05), 1, "1"},
                 {QVariant(2.5), 1, "1"},
                 {QVariant(0.5), 0.5, "0.5"},
                 {QVariant(2.0), 2, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        store()->setValue("fontScale", c.stored);
        store()->flush();
        auto* p = reopen();
        ASSERT_TRUE(p);
        EXPECT_DOUBLE_EQ(ruvo::RuvoUI::fontScale, c.scale);
        EXPECT_EQ(p->scaleInput()->text(), c.shown);
    }
}

// The dialog starts in the desktop folder and lists its folders and the
// files its filter lets through; the chosen file's full path is stored.
TEST_F(SettingsOther, KeyboardProgramChosenInTheFileDialog)
{
    QTemporaryDir desktop;
    ASSERT_TRUE(desktop.isValid());
    QDir(desktop.path()).mkpath("tools");
    for (const char* f : {"a.exe", "B.EXE", "c.txt", "d.doc", "tools/pinyin.exe", "tools/readme.md"}) {
        QFile file(desktop.path() + "/" + f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    rt::Folders::setDesktopDir(desktop.path());
    store()->remove("softKeyBoardFileUrl");
    auto* p = open();
    ASSERT_TRUE(p);

    pressButton(p->chooseButton());
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(dialog()->isPopUp());
    EXPECT_EQ(dialog()->title(), "请选择软件键盘程序");
    EXPECT_EQ(dialog()->folder(), QDir::cleanPath(desktop.path()));
    EXPECT_EQ(dialogRows(), (QStringList{"..", "tools/", "a.exe", "B.EXE", "c.txt"}));
    EXPECT_FALSE(ui->savePng("settings_other_file_dialog").isEmpty());
    clickRow("tools/");
    EXPECT_EQ(dialogRows(), (QStringList{"..", "pinyin.exe"}));
    clickRow("pinyin.exe");
    ASSERT_TRUE(ui->click(dialog()->okButton()));
    settle();
    EXPECT_FALSE(dialog() && dialog()->isPopUp());
    const QString chosen = QDir::toNativeSeparators(QDir::cleanPath(desktop.path()) + "/tools/pinyin.exe");
    EXPECT_EQ(store()->value("softKeyBoardFileUrl").toString(), chosen);
    EXPECT_EQ(p->pathInput()->text(), chosen);
    rt::SettingsStore::reset();
    EXPECT_EQ(store()->value("softKeyBoardFileUrl").toString(), chosen);

    // chosen again replaces it; a cancelled dialog keeps it
    pressButton(p->chooseButton());
    clickRow("c.txt");
    ASSERT_TRUE(ui->click(dialog()->okButton()));
    settle();
    const QString txt = QDir::toNativeSeparators(QDir::cleanPath(desktop.path()) + "/c.txt");
    EXPECT_EQ(store()->value("softKeyBoardFileUrl").toString(), txt);
    pressButton(p->chooseButton());
    clickRow("a.exe");
    ASSERT_TRUE(ui->click(dialog()->cancelButton()));
    settle();
    EXPECT_EQ(store()->value("softKeyBoardFileUrl").toString(), txt);
    EXPECT_EQ(p->pathInput()->text(), txt);
}

} // namespace
