// The "更多" module: its fourteen entries, the page navigator, the guards of
// three entries, the load calls, the search forwarding and the rail entry,
// in the real main class against the test server.
#include "SettingsFixture.h"

#include "component/AppSearchTextInput.h"
#include "component/CusTitleLabel.h"
#include "component/ViewNotices.h"
#include "ruvo/event/UIEvent.h"
#include "theme/Theme.h"
#include "runtime/core/Trace.h"
#include "shell/ScreenRegistry.h"
#include "shell/ISearchView.h"
#include "util/config/StaticVar.h"
#include "view/settingview/ISettingPage.h"
#include "view/settingview/SettingViewPassword.h"
#include "renderer/HandListRenderer8.h"
#include "ruvo/component/ButtonGroup.h"
#include "runtime/value/Object.h"

namespace {

// A page that counts what the frame does to it.
class PageStandIn : public ruvo::UIComponent, public views::ISettingPage {
public:
    int pages = 0, datas = 0, shows = 0, hides = 0;
    PageStandIn()
    {
        addEventListener(widgets::VIEW_SHOW, [this](rt::Event&) { ++shows; });
        addEventListener(widgets::VIEW_HIDE, [this](rt::Event&) { ++hides; });
    }
    void initPage() override { ++pages; }
    void initData() override { ++datas; }
};
class SearchStandIn : public PageStandIn, public ISearchView {
public:
    QStringList keys;
    void doSearch(const QString& key) override { keys << key; }
};
// one class per entry, so that each entry has a page of its own
template <int N> class Page : public PageStandIn {};
template <int N> class SearchPage : public SearchStandIn {};

const QStringList kCaptions = {"密码修改", "站点管理",    "本站点参数", "数据更新",     "夜间稽核",
                               "服务设置", "沽清设置",    "新酒店初始化", "其他设置",     "PMS信息查询",
                               "扫码记录", "类别菜本设置", "粉丝平台",   "扫码点菜配置"};

class SettingsFrame : public SettingsFixture {
protected:
    // Stand-ins under the registered names of the pages (the password page stays real).
    void standIns()
    {
        ScreenRegistry::add<SearchPage<1>>("SettingViewThree");
        ScreenRegistry::add<Page<2>>("SettingViewPrint");
        ScreenRegistry::add<Page<3>>("SettingViewRebuild");
        ScreenRegistry::add<SearchPage<4>>("SettingViewSyncCheck");
        ScreenRegistry::add<Page<5>>("SettingViewFour");
        ScreenRegistry::add<SearchPage<6>>("SettingViewOne");
        ScreenRegistry::add<Page<7>>("SettingViewNewHotelSetting");
        ScreenRegistry::add<Page<8>>("SettingViewOther");
        ScreenRegistry::add<Page<9>>("SettingViewPmsInforQuery");
        ScreenRegistry::add<SearchPage<10>>("SettingViewScan");
        ScreenRegistry::add<SearchPage<11>>("SettingViewPccodeNoteType");
        ScreenRegistry::add<Page<12>>("SettingViewPlumoraLinkView");
        ScreenRegistry::add<Page<13>>("SettingViewWechatManage");
    }
    PageStandIn* shown() const { return dynamic_cast<PageStandIn*>(module()->currentPage()); }
    // The breadcrumb's texts, left to right.
    QStringList breadcrumb() const
    {
        QStringList out;
        for (const auto& l : ui->findAll<widgets::CusTitleLabel>())
            if (testsupport::UiDriver::isShown(l.get()))
                out << l->text().trimmed();
        return out;
    }
    // Logged in as another user of the hotel, with the rights the cache holds for him.
    void userIs(const QString& code, const QString& hotelCode = QStringLiteral("H001"))
    {
        testsupport::loginAs(code);
        auto h = std::make_shared<model::Hotel>();
        h->setId("11");
        h->setCode(hotelCode);
        UserManager::setHotel(h);
    }
};

TEST_F(SettingsFrame, OpensOnThePasswordPageWithTheFourteenEntries)
{
    auto* m = openMore();
    ASSERT_TRUE(m);
    EXPECT_TRUE(testsupport::UiDriver::isShown(m));
    EXPECT_EQ(m->title(), "更多");
    EXPECT_TRUE(breadcrumb().contains("更多") || breadcrumb().contains("> 更多")) << breadcrumb().join("|").toStdString();

    QStringList captions;
    for (const auto& c : ui->findAll<widgets::OrderViewButtonBarButton>(m->pageList()))
        if (testsupport::UiDriver::isShown(c.get()))
            captions << c->text();
    EXPECT_EQ(captions, kCaptions);
    // fifteen equal slots over the module's height: all fourteen show without scrolling
    auto cells = ui->findAll<widgets::OrderViewButtonBarButton>(m->pageList());
    ASSERT_EQ(cells.size(), 14u);
    EXPECT_DOUBLE_EQ(cells[1]->y() - cells[0]->y(), m->height() / 15);
    EXPECT_EQ(m->pageList()->selectedIndex(), 0);
    auto* pw = page<views::SettingViewPassword>();
    ASSERT_TRUE(pw);
    EXPECT_TRUE(testsupport::UiDriver::isShown(pw));
    EXPECT_EQ(pw->x(), 0);
    EXPECT_EQ(rectOf(pw).left(), rectOf(m).left() + views::SettingView::LIST_WIDTH);
    // the list's column on the button-bar colour, the selected entry in the theme blue
    const QPointF below = at(m, 70, m->height() - 4);
    EXPECT_EQ(ui->pixel(int(below.x()), int(below.y())) & 0xFFFFFF, widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR);
    const QPointF first = cells[0]->localToGlobal(QPointF(100, 20));
    EXPECT_EQ(ui->pixel(int(first.x()), int(first.y())) & 0xFFFFFF, widgets::Theme::THEME_COLOR_BLUE);
    EXPECT_FALSE(ui->savePng("settings_frame_password").isEmpty());
}

// Each entry shows its page and makes the load call its table names, after
// every choice, also of the page already shown (then without notices).
TEST_F(SettingsFrame, EachEntryShowsItsPageWithItsLoadCall)
{
    standIns();
    StaticVar::isCloud = false;
    userIs("ADMIN", "ZVZV");
    openMore();
    const struct {
        const char* caption;
        int pages, datas;
    } cases[] = {
        {"站点管理", 1, 0}, {"本站点参数", 0, 1}, {"数据更新", 0, 1},   {"夜间稽核", 0, 1},    {"服务设置", 0, 0},
        {"沽清设置", 1, 0}, {"新酒店初始化", 0, 1}, {"其他设置", 0, 0}, {"PMS信息查询", 0, 0}, {"扫码记录", 1, 0},
        {"类别菜本设置", 1, 0}, {"粉丝平台", 1, 0}, {"扫码点菜配置", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        choose(c.caption);
        EXPECT_TRUE(boxes().empty()) << boxesText();
        auto* p = shown();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->pages, c.pages);
        EXPECT_EQ(p->datas, c.datas);
        EXPECT_EQ(p->shows, 1);
        EXPECT_EQ(p->hides, 0);
        choose(c.caption);
        EXPECT_EQ(shown(), p);
        EXPECT_EQ(p->pages, 2 * c.pages);
        EXPECT_EQ(p->datas, 2 * c.datas);
        EXPECT_EQ(p->shows, 1);
        EXPECT_EQ(p->hides, 0);
    }
}

// The guarded entries: the refusal's text and title, and the page area
// unchanged; the checks run again at every choice.
TEST_F(SettingsFrame, GuardedEntriesRefuseWithTheirMessages)
{
    standIns();
    const struct {
        const char* user;
        const char* hotel;
        bool cloud;
        const char* caption;
        const char* text;    // "" when the page opens
        const char* title;
    } cases[] = {
        {"ADMIN", "H001", false, "本站点参数", "", ""},
        {"WANG", "H001", false, "本站点参数", "您的权限不足！\n权限代码：pos!posMode!SystemLocal 权限描述：本地系统设置",
         "提示信息:"},
        {"ADMIN", "H001", false, "服务设置", "", ""},
        {"WANG", "H001", false, "服务设置", "您的权限不足！\n权限代码：pos!posMode!SystemLocal 权限描述：本地系统设置",
         "提示信息:"},
        // in a cloud deployment only the cloud message, whatever the rights
        {"WANG", "H001", true, "服务设置", "本程序直连云服务,不需要进行本地服务设置!", "提醒"},
        {"ADMIN", "H001", true, "服务设置", "本程序直连云服务,不需要进行本地服务设置!", "提醒"},
        {"ADMIN", "ZVZV", false, "新酒店初始化", "", ""},
        {"ADMIN", "H001", false, "新酒店初始化", "不是新酒店不允许使用该功能!", "提醒"},
        {"WANG", "ZVZV", false, "新酒店初始化", "不是新酒店不允许使用该功能!", "提醒"},
        {"admin", "ZVZV", false, "新酒店初始化", "不是新酒店不允许使用该功能!", "提醒"},
        {"ADMIN", "zvzv", false, "新酒店初始化", "不是新酒店不允许使用该功能!", "提醒"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.hotel + " " + c.caption);
        userIs(c.user, c.hotel);
        StaticVar::isCloud = c.cloud;
        openMore();
        auto* before = module()->currentPage();
        choose(c.caption);
        if (QString(c.text).isEmpty()) {
            EXPECT_TRUE(boxes().empty()) << boxesText();
            EXPECT_NE(module()->currentPage(), before);
            continue;
        }
        EXPECT_EQ(boxes(), onlyBox(c.text, c.title));
        EXPECT_EQ(module()->currentPage(), before);
        close();
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(module()->currentPage(), before);
    }
}

// An entry whose page is not registered changes nothing and says why.
TEST_F(SettingsFrame, AnEntryWithoutItsPageChangesNothing)
{
    // the first entry whose page no module has registered yet
    const views::SettingView::Entry* missing = nullptr;
    for (const auto& e : views::SettingView::entries())
        if (!ScreenRegistry::has(QString::fromUtf8(e.page))) {
            missing = &e;
            break;
        }
    if (!missing)
        GTEST_SKIP() << "every entry has its page";
    openMore();
    auto* before = module()->currentPage();
    rt::TraceCapture trace;
    choose(QString::fromUtf8(missing->caption));
    EXPECT_TRUE(trace.contains(QStringLiteral("screen %1 is not registered: nothing opens").arg(QString::fromUtf8(missing->page))));
    EXPECT_EQ(module()->currentPage(), before);
    EXPECT_TRUE(boxes().empty());
}

// "更多" again brings back the password page; the page shown before gets its
// "viewHide" then, not when the operator left the module.
TEST_F(SettingsFrame, EnteringAgainStartsOnThePasswordPage)
{
    standIns();
    openMore();
    choose("PMS信息查询");
    auto* pms = shown();
    ASSERT_TRUE(pms);
    tapRail("餐位图");
    EXPECT_FALSE(testsupport::UiDriver::isShown(module()));
    EXPECT_EQ(pms->hides, 0);
    openMore();
    EXPECT_EQ(pms->hides, 1);
    EXPECT_TRUE(page<views::SettingViewPassword>());
    EXPECT_EQ(module()->pageList()->selectedIndex(), 0);
}

// The home frame's search text reaches the page shown when it searches; text
// typed while another page is shown is not kept for later.
TEST_F(SettingsFrame, SearchTextReachesThePageShown)
{
    standIns();
    openMore();
    choose("其他设置");
    module()->doSearch("abc");
    choose("沽清设置");
    auto* soldOut = dynamic_cast<SearchStandIn*>(module()->currentPage());
    ASSERT_TRUE(soldOut);
    EXPECT_TRUE(soldOut->keys.isEmpty());
    // through the home frame's search box
    auto* search = widgets::AppSearchTextInput::getInstance();
    ASSERT_TRUE(search);
    search->setText("宫保");
    search->dispatchEvent(std::make_shared<rt::Event>(ruvo::UIEvent::CHANGE));
    settle();
    EXPECT_EQ(soldOut->keys, QStringList{"宫保"});
}

// The filter cell: a record's label field, a plain text as itself, nothing
// for a record without the field; the selected cell in the theme blue.
TEST_F(SettingsFrame, FilterCellShowsTheLabelFieldOrTheText)
{
    auto group = rt::make<ruvo::ButtonGroup>();
    group->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer8>());
    auto record = rt::Object::make();
    record->set("label", rt::Value(QStringLiteral("已沽清")));
    auto other = rt::Object::make();
    other->set("code", rt::Value(QStringLiteral("X1")));
    group->setDataProvider(rt::Array::make({rt::Value(record), rt::Value(QStringLiteral("文本")), rt::Value(other)}));
    group->setSelectedIndex(0);
    group->setX(300);
    group->setY(300);
    group->setWidth(300);
    group->setHeight(40);
    ui->root().addChild(group);
    settle();
    auto cells = ui->findAll<widgets::HandListRenderer8>(group.get());
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->labelText(), "已沽清");
    EXPECT_EQ(cells[1]->labelText(), "文本");
    EXPECT_EQ(cells[2]->labelText(), "");
    EXPECT_TRUE(cells[0]->isSelected());
    EXPECT_FALSE(cells[1]->isSelected());
    ui->root().removeChild(group.get());
}

} // namespace
