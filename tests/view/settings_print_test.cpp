// The page "本站点参数": the eighteen workstation settings, their defaults,
// checks and messages, the edit cycle of one row, and what the order screen
// makes of a stored column count.
#include "SettingsFixture.h"
#include "OrderFixture.h"

#include "ruvo/component/TextInput.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/settingview/SettingViewPrint.h"

namespace {

class SettingsPrint : public SettingsFixture {
protected:
    views::SettingViewPrint* open()
    {
        auto* p = openPage<views::SettingViewPrint>("本站点参数");
        EXPECT_TRUE(p);
        return p;
    }
    // Row n as the table numbers it (1 to 18): its text saved through 修改 and 保存.
    void saveRow(views::SettingViewPrint* p, int n, const QString& text)
    {
        if (!p->editing(n - 1))
            pressButton(p->button(n - 1));
        ASSERT_TRUE(p->editing(n - 1));
        p->field(n - 1)->setText(text);
        pressButton(p->button(n - 1));
    }
    QString stored(const QString& key) { return EncryptedLocalStoreUtil::getItem(key); }
    int remoteCalls() const { return int(server->calls().size()); }
};

TEST_F(SettingsPrint, ShowsTheEighteenRowsWithTheirDefaults)
{
    auto* p = open();
    ASSERT_TRUE(p);
    const QStringList captions = {"打印dorvane地址:", "餐位图是否自动刷新:", "餐位图刷新间隔:", "启用键盘点菜:",
                                  "酒店收银模式:", "快餐收银模式:", "快餐收银对应营业点:", "快餐点菜界面列数:",
                                  "客人清单默认打印份数:", "客人账单默认打印份数:", "是否不允许点菜:",
                                  "触摸屏软键盘点菜:", "快捷收银模式:", "自动读卡设置(T2|F2|F3):",
                                  "是否弹自带软件盘:", "点菜界面显示列数:", "快捷收银启用被动读卡:",
                                  "锁屏时间-秒(0不锁屏):"};
    const QStringList defaults = {"127.0.0.1", "F", "60", "F", "T", "F", "100", "4", "1", "1",
                                  "F", "F", "F", "暂未设置", "F", "5", "T", "0"};
    QStringList shownCaptions, shownValues;
    for (int r = 0; r < views::SettingViewPrint::ROWS; ++r) {
        shownCaptions << p->caption(r)->text();
        shownValues << p->field(r)->text();
        EXPECT_FALSE(p->field(r)->editable()) << r;
        EXPECT_EQ(p->button(r)->label(), "修改") << r;
        EXPECT_TRUE(testsupport::UiDriver::isShown(p->field(r))) << r;
    }
    EXPECT_EQ(shownCaptions, captions);
    EXPECT_EQ(shownValues, defaults);
    // rows 15 to 18 stand in the right column beside rows 1 to 4
    EXPECT_EQ(p->field(14)->y(), p->field(0)->y());
    EXPECT_EQ(p->field(17)->y(), p->field(3)->y());
    EXPECT_GT(p->field(14)->x(), p->button(0)->x());
    // every row lies inside the page
    EXPECT_LE(rectOf(p->button(17)).right(), rectOf(p).right());
    EXPECT_LE(rectOf(p->button(13)).bottom(), rectOf(p).bottom());
    EXPECT_FALSE(ui->savePng("settings_station_parameters").isEmpty());
}

// Each save writes its key exactly as typed, or shows its row's message
// (title "提示") and keeps the row editing; nothing leaves the workstation.
TEST_F(SettingsPrint, ChecksAndStoresEachRow)
{
    auto* p = open();
    ASSERT_TRUE(p);
    const int before = remoteCalls();
    const struct {
        int row;
        const char* key;
        const char* text;
        const char* message;   // "" when stored
    } cases[] = {
        {2, "tpmapAutoRefresh", "T", ""},
        {2, "tpmapAutoRefresh", "t", "输入格式不对 T:自动刷新 F 不自动刷新"},
        {3, "tpmapRefreshTime", "29", "输入格式不对，或刷新时间不能小于30秒"},
        {3, "tpmapRefreshTime", "", "输入格式不对，或刷新时间不能小于30秒"},
        {3, "tpmapRefreshTime", "30", ""},
        {4, "isKeyBoard", "F ", "输入格式不对,输入T或F"},
        {5, "isHotel", "t", "输入格式不对,输入T或F"},
        {5, "isHotel", "F", ""},
        {6, "isKuaiCan", "TF", "输入格式不对,输入T或F"},
        {7, "kaiCanPccode", "", ""},
        {8, "KAICAN_ORDER_NUM", "2", "菜单列数必须在3-5之间"},
        {8, "KAICAN_ORDER_NUM", "6", "菜单列数必须在3-5之间"},
        {8, "KAICAN_ORDER_NUM", "3", ""},
        {16, "PLU_COLUMNS", "", "菜单列数必须在3-5之间"},
        {16, "PLU_COLUMNS", "abc", "菜单列数必须在3-5之间"},
        {16, "PLU_COLUMNS", "5", ""},
        {16, "PLU_COLUMNS", "4.5", ""},
        {11, "NOT_ARROW_ORDER", "anything", ""},
        {17, "AUTO_READ_CARD_MODE", "f", "请输入“T”或者“F”，“T：表示启用；F表示不启用”"},
        {17, "AUTO_READ_CARD_MODE", "F", ""},
        {18, "IDLE_TIMES", "-1", "请输入大于等于0的数字!”"},
        {18, "IDLE_TIMES", "x1", "请输入大于等于0的数字!”"},
        {18, "IDLE_TIMES", " 90 ", ""},
        {18, "IDLE_TIMES", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " [" + c.text + "]");
        const QString was = stored(c.key);
        saveRow(p, c.row, c.text);
        if (QString(c.message).isEmpty()) {
            EXPECT_TRUE(boxes().empty()) << boxesText();
            EXPECT_EQ(stored(c.key), c.text);
            EXPECT_FALSE(p->editing(c.row - 1));
            EXPECT_FALSE(p->field(c.row - 1)->editable());
            EXPECT_EQ(p->button(c.row - 1)->label(), "修改");
        } else {
            EXPECT_EQ(boxes(), onlyBox(c.message, "提示"));
            close();
            EXPECT_EQ(stored(c.key), was);
            EXPECT_TRUE(p->editing(c.row - 1));
            EXPECT_EQ(p->field(c.row - 1)->text(), c.text);
            EXPECT_EQ(p->button(c.row - 1)->label(), "保存");
        }
    }
    EXPECT_EQ(remoteCalls(), before);
    // an empty stored value shows the default again at the next load
    choose("本站点参数");
    EXPECT_EQ(p->field(17)->text(), "0");
    EXPECT_EQ(p->field(6)->text(), "100");
    EXPECT_EQ(p->field(15)->text(), "4.5");
}

// Row 14 asks first; "取消" stores nothing and leaves the typed text; the
// format test refuses in a box without a title.
TEST_F(SettingsPrint, CardReadingRowAsksAndTestsTheFormat)
{
    auto* p = open();
    ASSERT_TRUE(p);
    const QString ask = "请确保了解该功能如何使用以及设置规则再进行操作,是否继续保存?";
    const testsupport::Box question = box(ask, "提示", {"确定", "取消"});

    pressButton(p->button(13));
    p->field(13)->setText("T2|F2|F3");
    pressButton(p->button(13));
    ASSERT_EQ(boxes(), std::vector<testsupport::Box>{question});
    close("取消");
    EXPECT_EQ(stored("IS_AUTO_RD"), "");
    EXPECT_FALSE(p->editing(13));
    EXPECT_EQ(p->field(13)->text(), "T2|F2|F3");

    const struct {
        const char* text;
        bool stored;
    } cases[] = {{"T0|F2|F3", false}, {"T2|F2|F3X", false}, {"暂未设置", false}, {"T2|F2F|3", true},
                 {"T2|F2|F3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (!p->editing(13))
            pressButton(p->button(13));
        p->field(13)->setText(c.text);
        pressButton(p->button(13));
        ASSERT_EQ(boxes(), std::vector<testsupport::Box>{question});
        close("确定");
        if (c.stored) {
            EXPECT_TRUE(boxes().empty()) << boxesText();
            EXPECT_EQ(stored("IS_AUTO_RD"), c.text);
            EXPECT_FALSE(p->editing(13));
        } else {
            EXPECT_EQ(boxes(), onlyBox("输入错误,格式请参考:T2|F2|F3", ""));
            close();
            EXPECT_TRUE(p->editing(13));
            EXPECT_NE(stored("IS_AUTO_RD"), c.text);
        }
    }
}

// The print address: saving what was shown stores the fallback; states of
// several rows stay across loads and page switches; the interval takes digits only.
TEST_F(SettingsPrint, RowsKeepTheirStatesAndTheAddressFallsBack)
{
    auto* p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->field(0)->text(), "127.0.0.1");
    pressButton(p->button(0));
    pressButton(p->button(0));
    EXPECT_EQ(stored("fserver_print"), "127.0.0.1");

    pressButton(p->button(1));
    pressButton(p->button(2));
    p->field(2)->setText(QString());
    ui->stepFrame();
    ASSERT_TRUE(ui->click(p->field(2)));
    ui->stepFrame();
    ui->type("-4.5");
    ui->stepFrame();
    EXPECT_EQ(p->field(2)->text(), "45");
    choose("密码修改");
    choose("本站点参数");
    EXPECT_TRUE(p->editing(1));
    EXPECT_TRUE(p->editing(2));
    EXPECT_FALSE(p->editing(3));
    EXPECT_TRUE(p->field(2)->editable());
    // the load set the texts again, not the states
    EXPECT_EQ(p->field(2)->text(), "60");
    EXPECT_FALSE(ui->savePng("settings_station_parameters_editing").isEmpty());
}

// The order screen's menu takes the whole part of a stored column count.
class SettingsColumns : public OrderFixture {};

TEST_F(SettingsColumns, OrderScreenTakesTheWholePartOfTheColumns)
{
    EncryptedLocalStoreUtil::setItem("PLU_COLUMNS", "4.5");
    auto* v = open("P2612270006", "C01");
    ASSERT_TRUE(v);
    auto* m = menu(v);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->columns, 4);
}

} // namespace

namespace {

// The two counts of copies take one digit 1 to 9, nothing else: the typed
// values a cashier tries, each saved or refused with the row's message.
TEST_F(SettingsPrint, CopiesAreOneToNine)
{
    auto* p = open();
    ASSERT_TRUE(p);
    const int before = remoteCalls();
    const struct {
        const char* text;
        bool stored;
    } cases[] = {
        {"2", true},      {"9", true},          {"1", true},     {"10", false},   {"0", false},
        {"-3", false},    {"1.5", false},       {"1e1", false},  {"２", false},    {"abc", false},
        {"", false},      {"100000", false},    {"2147483647", false},           {"99999999999", false},
    };
    for (int row : {9, 10}) {
        const QString key = row == 9 ? "posListNum" : "posBillNum";
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(row) + " [" + c.text + "]");
            const QString was = stored(key);
            saveRow(p, row, QString::fromUtf8(c.text));
            if (c.stored) {
                EXPECT_TRUE(boxes().empty()) << boxesText();
                EXPECT_EQ(stored(key), QString::fromUtf8(c.text));
            } else {
                EXPECT_EQ(boxes(), onlyBox("打印份数必须在1-9之间", "提示"));
                close();
                EXPECT_EQ(stored(key), was);
                EXPECT_TRUE(p->editing(row - 1));
            }
        }
    }
    EXPECT_EQ(remoteCalls(), before);
}

} // namespace
