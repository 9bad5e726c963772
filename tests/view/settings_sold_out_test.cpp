// The page "沽清设置": the grid of the station's items with their limits, the
// filters and the search, putting and lifting limits through the quantity
// pop-up, and the scan-ordering cache rebuild.
#include "SettingsFixture.h"

#include "component/AppPageList.h"
#include "component/CalculateView.h"
#include "component/CalculatorRenderer.h"
#include "component/ModeTitleTextInput.h"
#include "component/PageBar.h"
#include "renderer/HandListRenderer8.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Image.h"
#include "theme/Theme.h"
#include "view/settingview/SettingOneRenderer.h"
#include "view/settingview/SettingViewOne.h"
#include "view/settingview/SettingViewOnePanel.h"

namespace {

// The helpers find tiles, filter cells and keys by their label on every call instead of keeping
// renderers, because a filter, a search or a reload changes which items the grid shows. Each one
// works on the page that open() returned and on the server and ui of the base fixture.
class SettingsSoldOut : public SettingsFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as the insert below already uses its server. WS01 is
        // the code the page sends when it loads its items, so this row ties the page to outlets
        // 100 and 200; the last test empties that list.
        SettingsFixture::SetUp();
        // this workstation serves both outlets
        server->db().exec("INSERT INTO pos_station (hotel_group_id, hotel_id, code, descript, pccodes) "
                          "VALUES (1, 11, 'WS01', '前台一号', '100,200')");
    }
    views::SettingViewOne* open()
    {
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. A
        // failed opening therefore returns null, and each test checks the pointer again before
        // using it.
        auto* p = openPage<views::SettingViewOne>("沽清设置");
        EXPECT_TRUE(p);
        settle();
        return p;
    }
    std::vector<std::shared_ptr<views::SettingOneRenderer>> tilesOf(views::SettingViewOne* p)
    {
        std::vector<std::shared_ptr<views::SettingOneRenderer>> out;
        // Tiles that are hidden or carry no data are left out, so the size of the result is the
        // number of items shown, and an index into names() can be compared with the grid's
        // selected index.
        for (const auto& t : tiles<views::SettingOneRenderer>(p->grid()))
            if (t->visible() && !t->data().isNullOrUndefined())
                out.push_back(t);
        return out;
    }
    std::shared_ptr<views::SettingOneRenderer> tile(views::SettingViewOne* p, const QString& name)
    {
        // The first tile with the name wins, and null means the item is not shown now. Tests that
        // use the result directly rely on the item being on the grid at that moment.
        for (const auto& t : tilesOf(p))
            if (t->name() == name)
                return t;
        return nullptr;
    }
    QStringList names(views::SettingViewOne* p)
    {
        QStringList out;
        for (const auto& t : tilesOf(p))
            out << t->name();
        return out;
    }
    void clickTile(views::SettingViewOne* p, const QString& name)
    {
        auto t = tile(p, name);
        // A failed ASSERT leaves only this helper; the test itself runs on, with the failure
        // recorded.
        ASSERT_TRUE(t) << name.toStdString();
        pressButton(t.get());
    }
    void clickGroup(ruvo::ButtonGroup* g, const QString& label)
    {
        // The cells are found as components but their data is read through the item renderer
        // interface, hence the cast; components without it are skipped. One match is pressed and
        // the loop ends, so the failure below is reached only when no visible cell has the label.
        for (const auto& c : ui->findAll<ruvo::UIComponent>(g)) {
            const auto* r = dynamic_cast<ruvo::IItemRenderer*>(c.get());
            if (r && c->visible() && r->data().get("label").toString() == label) {
                pressButton(c.get());
                return;
            }
        }
        FAIL() << "no entry " << label.toStdString();
    }
    // Each entry is the label of one key, so "OK" is a single press while 12 has to be given as
    // "1", "2". The page is settled once after the last key, so what OK triggers is finished when
    // the helper returns.
    void keys(views::SettingViewOne* p, const QStringList& labels)
    {
        for (const QString& label : labels) {
            bool hit = false;
            for (const auto& c : p->panel()->keypad()->cells())
                if (auto* k = dynamic_cast<widgets::CalculatorRenderer*>(c.get()); k && k->label() == label) {
                    // Time moves on before every click, so that successive presses, even of the
                    // same key, do not fall on the same moment.
                    ui->advance(600);
                    ASSERT_TRUE(ui->click(c)) << label.toStdString();
                    hit = true;
                    break;
                }
            ASSERT_TRUE(hit) << "no key " << label.toStdString();
            ui->stepFrames(1);
        }
        settle();
    }
    // The panel pointer may be null, so it is tested before the pop-up state is asked.
    bool panelShown(views::SettingViewOne* p) { return p->panel() && p->panel()->isPopUp(); }
    // The order by id puts the row inserted last at the end, which is why tests read a new limit
    // with back().
    std::vector<QStringList> limits() { return db("SELECT plu_code, number FROM pos_access ORDER BY id"); }
};

TEST_F(SettingsSoldOut, ShowsTheItemsWithTheirLimits)
{
    auto* p = open();
    ASSERT_TRUE(p);
    ASSERT_EQ(server->callsTo("getPosPluAllBySort").size(), 1);
    EXPECT_EQ(server->callsTo("getPosPluAllBySort")[0].arg(0).toString(), "WS01");
    EXPECT_EQ(server->callsTo("getAccessList").size(), 1);
    const auto shown = tilesOf(p);
    // The whole list has to be on the grid at once, so this would fail if the test data grew
    // beyond what one grid shows.
    EXPECT_EQ(int(shown.size()), int(p->fullList()->length()));
    EXPECT_LE(shown.size(), 80u);
    // quantity 0: a red name with the badge "0"; 2.5 shows "2"; -1 a red name without badge
    EXPECT_EQ(tile(p, "宫保鸡丁")->badge(), "0");
    EXPECT_EQ(tile(p, "宫保鸡丁")->nameColor(), 0xFF0000u);
    EXPECT_EQ(tile(p, "鱼香肉丝")->badge(), "2");
    EXPECT_EQ(tile(p, "拍黄瓜")->badge(), "");
    // The badge alone cannot tell -1 from no limit at all, since both leave it empty; the name
    // colour makes the difference, red here and black for 麻婆豆腐 below.
    EXPECT_EQ(tile(p, "拍黄瓜")->nameColor(), 0xFF0000u);
    EXPECT_EQ(tile(p, "麻婆豆腐")->badge(), "");
    EXPECT_EQ(tile(p, "麻婆豆腐")->nameColor(), 0x000000u);
    // the filter cells: 80 x 40, "全部" highlighted, the corner arrow at the bottom right
    auto cells = ui->findAll<widgets::HandListRenderer8>(p->filters());
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0]->labelText(), "全部");
    EXPECT_EQ(cells[4]->labelText(), "微信菜项重建");
    EXPECT_DOUBLE_EQ(cells[0]->width(), 80);
    EXPECT_DOUBLE_EQ(cells[0]->height(), 40);
    EXPECT_TRUE(cells[0]->isSelected());
    ASSERT_TRUE(cells[0]->arrow());
    EXPECT_DOUBLE_EQ(cells[0]->arrow()->x() + cells[0]->arrow()->width(), 80);
    EXPECT_DOUBLE_EQ(cells[0]->arrow()->y() + cells[0]->arrow()->height(), 39);
    // The point lies 6 from the left edge and at half of the height of 40. The mask drops the top
    // byte of the pixel, leaving the colour to compare with the theme.
    const QPointF in = cells[0]->localToGlobal(QPointF(6, 20));
    EXPECT_EQ(ui->pixel(int(in.x()), int(in.y())) & 0xFFFFFF, widgets::Theme::THEME_COLOR_BLUE);
    const QPointF out = cells[1]->localToGlobal(QPointF(6, 20));
    EXPECT_EQ(ui->pixel(int(out.x()), int(out.y())) & 0xFFFFFF, widgets::Theme::DEFAULT_COLOR_WHITE);
    EXPECT_FALSE(ui->savePng("settings_sold_out").isEmpty());
}

TEST_F(SettingsSoldOut, FiltersAndSearchShowParts)
{
    auto* p = open();
    ASSERT_TRUE(p);
    const int all = int(tilesOf(p).size());
    // The first filter shows the items of the other two together: quantity 0 counts as sold out,
    // while 2.5 and -1 both fall under the third filter.
    const struct {
        const char* filter;
        QStringList names;
    } cases[] = {
        {"已沽清", {"宫保鸡丁", "鱼香肉丝", "拍黄瓜"}},
        {"已售罄", {"宫保鸡丁"}},
        {"即将售完", {"鱼香肉丝", "拍黄瓜"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        clickGroup(p->filters(), c.filter);
        EXPECT_EQ(names(p), c.names);
    }
    // the search runs over the full list and leaves the filter highlighted
    p->doSearch("gbjd");
    settle();
    // The expected names come from the database with the same match on help code, code or name,
    // and the comparison also checks their order. The cast sorts list_order as a number, so 10
    // comes after 9.
    QStringList expected;
    for (const auto& r : db("SELECT descript FROM pos_plu_all WHERE lower(helpcode) LIKE '%gbjd%' OR code LIKE '%gbjd%' "
                            "OR lower(descript) LIKE '%gbjd%' ORDER BY sort_code, CAST(list_order AS INTEGER), code"))
        expected << r[0];
    // Without this an empty result on both sides would pass as equal.
    EXPECT_GE(expected.size(), 1);
    EXPECT_EQ(names(p), expected);
    p->doSearch("0301");
    settle();
    EXPECT_EQ(names(p), QStringList{"青岛啤酒"});
    p->doSearch("");
    settle();
    // An empty search brings back every item although the third filter is still highlighted, so
    // the highlight does not tell what the grid shows at this point.
    EXPECT_EQ(int(tilesOf(p).size()), all);
    EXPECT_EQ(p->filters()->selectedIndex(), 3);
    // "全部" loads again from the server, also when highlighted
    clickGroup(p->filters(), "全部");
    clickGroup(p->filters(), "全部");
    // One load comes from opening the page and two from the presses above; the other filters and
    // the searches sent none.
    EXPECT_EQ(server->callsTo("getPosPluAllBySort").size(), 3);
}

// Putting a limit: only a whole number is sent (the keypad also makes "1-2"), an
// empty quantity does nothing, "CE" closes; the answer reloads the grid.
TEST_F(SettingsSoldOut, PutsALimitWithAQuantity)
{
    auto* p = open();
    ASSERT_TRUE(p);
    clickTile(p, "麻婆豆腐");
    clickGroup(p->actions(), "沽清");
    ASSERT_TRUE(panelShown(p));
    EXPECT_EQ(p->panel()->title(), "沽清设置");
    EXPECT_EQ(p->panel()->quantityInput()->label(), "数量:");
    EXPECT_FALSE(ui->savePng("settings_sold_out_quantity").isEmpty());
    // OK on the empty field leaves the pop-up open and shows no message, unlike the malformed
    // quantity that follows.
    keys(p, {"OK"});
    EXPECT_TRUE(panelShown(p));
    EXPECT_TRUE(boxes().empty()) << boxesText();
    keys(p, {"1", "-", "2", "OK"});
    EXPECT_EQ(boxes(), onlyBox("数量输入有误！", "提示"));
    close();
    EXPECT_TRUE(panelShown(p));
    EXPECT_TRUE(server->callsTo("saveAccess").isEmpty());
    keys(p, {"CE"});
    EXPECT_FALSE(panelShown(p));
    EXPECT_TRUE(server->callsTo("saveAccess").isEmpty());

    clickGroup(p->actions(), "沽清");
    ASSERT_TRUE(panelShown(p));
    // The pop-up was closed with "1-2" still typed, so this shows that reopening starts with an
    // empty field.
    EXPECT_EQ(p->panel()->quantityInput()->text(), "");
    keys(p, {"1", "2", "OK"});
    EXPECT_FALSE(panelShown(p));
    const auto sent = server->callsTo("saveAccess");
    ASSERT_EQ(sent.size(), 1);
    // The call takes the quantity first, then the item code and the unit, whereas limits() gives
    // the code before the quantity.
    EXPECT_EQ((QStringList{sent[0].arg(0).toString(), sent[0].arg(1).toString(), sent[0].arg(2).toString()}),
              (QStringList{"12", "0103", "份"}));
    EXPECT_EQ(limits().back(), (QStringList{"0103", "12"}));
    EXPECT_EQ(tile(p, "麻婆豆腐")->badge(), "12");
    EXPECT_EQ(p->filters()->selectedIndex(), 0);
    // a limited item is refused until its limit is lifted
    clickGroup(p->actions(), "沽清");
    // No tile was clicked since the save, so this message also shows that the item stayed chosen
    // through the reload; otherwise the page would ask for a choice.
    EXPECT_EQ(boxes(), onlyBox("本道菜已沽清过，\n请先取消再重新沽清！", "提示"));
    close();
    EXPECT_FALSE(panelShown(p));
}

// The limits a cashier may type: a whole number from 1 up to what the
// server's column holds is sent and stored; every other value is refused
// with the page's message and nothing is sent.
TEST_F(SettingsSoldOut, OnlyAWholeLimitInRangeIsSent)
{
    auto* p = open();
    ASSERT_TRUE(p);
    // 2147483647 is the largest signed 32-bit number and passes, one more is refused, and the
    // twenty nines exceed 64 bits as well. "1e3" and "+3" stand for whole numbers in looser
    // notations but are refused, as is the full-width digit.
    const struct {
        const char* typed;
        bool sent;
    } cases[] = {
        {"1", true},          {"2147483647", true}, {"2147483648", false}, {"0", false},
        {"-5", false},        {"1.5", false},       {"1e3", false},        {"５", false},
        {"abc", false},       {"99999999999999999999", false},             {"+3", false},
    };
    // The item is chosen once for all rounds, so every round relies on the choice surviving the
    // reloads after a save and a lift.
    clickTile(p, "麻婆豆腐");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.typed + "]");
        clickGroup(p->actions(), "沽清");
        ASSERT_TRUE(panelShown(p)) << boxesText();
        // Calls and rows are counted anew in each round, because the accepted values add to both
        // histories.
        const int before = server->callsTo("saveAccess").size();
        const auto rows = limits();
        // The text is set directly, so letters and other characters reach the check whatever keys
        // the keypad offers.
        p->panel()->quantityInput()->setText(QString::fromUtf8(c.typed));
        keys(p, {"OK"});
        if (c.sent) {
            EXPECT_FALSE(panelShown(p));
            ASSERT_EQ(server->callsTo("saveAccess").size(), before + 1);
            EXPECT_EQ(limits().back(), (QStringList{"0103", QString::fromUtf8(c.typed)}));
            // lifted again for the next value
            clickGroup(p->actions(), "取消沽清");
            // The lift reports its success in a box, which has to be answered before the next
            // round compares the boxes shown.
            ui->answerAll("确定");
            settle();
            continue;
        }
        EXPECT_EQ(boxes(), onlyBox("数量输入有误！", "提示"));
        close();
        EXPECT_TRUE(panelShown(p));
        EXPECT_EQ(server->callsTo("saveAccess").size(), before);
        EXPECT_EQ(limits(), rows);
        // A refusal leaves the pop-up open, so it is closed here and the next round can open it
        // again.
        keys(p, {"CE"});
    }
}

TEST_F(SettingsSoldOut, LiftsALimitAndRefusesWhatCannotBeDone)
{
    auto* p = open();
    ASSERT_TRUE(p);
    clickGroup(p->actions(), "取消沽清");
    EXPECT_EQ(boxes(), onlyBox("请先选择一道菜品！", "提示"));
    close();
    clickTile(p, "麻婆豆腐");
    clickGroup(p->actions(), "取消沽清");
    EXPECT_EQ(boxes(), onlyBox("未沽清的菜不可以取消沽清！", "提示"));
    close();
    // every limit row of the code goes, whatever its unit
    server->db().exec("INSERT INTO pos_access (hotel_group_id, hotel_id, plu_code, plu_unit, number) VALUES (1, 11, '0102', '例', '4')");
    clickTile(p, "鱼香肉丝");
    clickGroup(p->actions(), "取消沽清");
    EXPECT_EQ(boxes(), onlyBox("取消沽清成功！", "提示"));
    close();
    // Item 0102 had two rows, its earlier one and the one just added with another unit; both are
    // gone and the rows of the other items are untouched.
    EXPECT_EQ(limits(), (std::vector<QStringList>{{"0101", "0"}, {"0201", "-1"}}));
    EXPECT_EQ(tile(p, "鱼香肉丝")->badge(), "");
    EXPECT_EQ(tile(p, "鱼香肉丝")->nameColor(), 0x000000u);
    // without the right: its text, nothing sent
    userIs("WANG");
    clickTile(p, "宫保鸡丁");
    // The count is taken after the successful lift above, so only a call made by the refused press
    // could change it.
    const int updates = int(server->callsTo("updateDataBySql").size());
    clickGroup(p->actions(), "取消沽清");
    EXPECT_EQ(boxes(), onlyBox("您的权限不足！\n权限代码：pos!posCashier!access 权限描述：沽清", "提示信息:"));
    close();
    EXPECT_EQ(int(server->callsTo("updateDataBySql").size()), updates);
}

// The choice is the item chosen: a filter, a search or a reload keeps it on
// that item where shown and clears it where not; an action never reaches an
// item nobody chose.
TEST_F(SettingsSoldOut, TheChoiceStaysWithItsItem)
{
    auto* p = open();
    ASSERT_TRUE(p);
    clickTile(p, "拍黄瓜");
    const int before = p->grid()->selectedIndex();
    clickGroup(p->filters(), "已沽清");
    ASSERT_TRUE(p->chosen());
    EXPECT_EQ(p->chosen()->get("code").toString(), "0201");
    // The position has to differ while the code stays 0201: under the filter the item is third,
    // index 2. This proves that the choice follows the item and not its place in the grid.
    EXPECT_NE(p->grid()->selectedIndex(), before);
    EXPECT_EQ(names(p)[p->grid()->selectedIndex()], "拍黄瓜");
    // not shown by the search: no choice, nothing lifted
    p->doSearch("啤酒");
    settle();
    EXPECT_FALSE(p->chosen());
    EXPECT_EQ(p->grid()->selectedIndex(), -1);
    clickGroup(p->actions(), "取消沽清");
    EXPECT_EQ(boxes(), onlyBox("请先选择一道菜品！", "提示"));
    close();
    // All three limits are still there, so the press without a choice did not lift the one of the
    // item chosen before.
    EXPECT_EQ(limits().size(), 3u);
    // through a reload the item stays chosen
    p->doSearch("");
    settle();
    clickTile(p, "鱼香肉丝");
    clickGroup(p->filters(), "全部");
    ASSERT_TRUE(p->chosen());
    EXPECT_EQ(p->chosen()->get("code").toString(), "0102");
}

TEST_F(SettingsSoldOut, RebuildsTheScanOrderingCacheAndReportsAStationWithoutOutlets)
{
    auto* p = open();
    ASSERT_TRUE(p);
    clickGroup(p->filters(), "微信菜项重建");
    EXPECT_EQ(boxes(), onlyBox("未获取到微信接口地址！", "提示"));
    close();
    // The call is sent even though the page reports a missing address; after the insert below the
    // same press succeeds.
    const auto sent = server->callsTo("wchatPluAllSync");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].destination, "posPluFacade");
    EXPECT_EQ((QStringList{sent[0].arg(0).toString(), sent[0].arg(1).toString(), sent[0].arg(2).toString(),
                           sent[0].arg(3).toString(), sent[0].arg(4).toString()}),
              (QStringList{"1", "11", "ZV", "H001", "WS01"}));
    server->db().exec("INSERT INTO pos_wechat_url (server_code, server_ip, port) VALUES ('LOCAL01', '58.33.12.7', '8090')");
    clickGroup(p->filters(), "微信菜项重建");
    EXPECT_EQ(boxes(), onlyBox("微信菜项缓存构建成功！", "提示"));
    close();

    server->db().exec("UPDATE pos_station SET pccodes = '' WHERE code = 'WS01'");
    const int limitLoads = int(server->callsTo("getAccessList").size());
    const auto before = names(p);
    clickGroup(p->filters(), "全部");
    EXPECT_EQ(boxes(), onlyBox("站点可能未关联营业点，而未查到菜谱信息，请及时查看", "提示"));
    close();
    // Without outlets the reload ends before the limits are asked for, and the grid keeps the
    // items it had instead of becoming empty.
    EXPECT_EQ(int(server->callsTo("getAccessList").size()), limitLoads);
    EXPECT_EQ(names(p), before);
}

} // namespace
