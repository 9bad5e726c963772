// The menu browser and the quantity panel in an order screen's navigator,
// reading the menu cache downloaded from the test POS server.

#include "OrderEntryFixture.h"

#include "component/CalculateView.h"
#include "component/CalculatorRenderer.h"
#include "component/LoadingView.h"
#include "component/ModeTitleTextInput.h"
#include "component/TitleTextInput.h"
#include "component/CusTextInput.h"
#include "entity/PosMaster.h"
#include "entity/PosPluAll.h"
#include "renderer/CookBookListRenderer.h"
#include "renderer/OrderViewButtonBarButton.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/Panel.h"
#include "service/PosPluFacade.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "view/orderview/FoodNumberSelectPanel.h"
#include "view/orderview/OrderViewSelectView.h"
#include "view/orderview/TimingFoodControlView.h"
#include "view/tableselectview/TableSelectView.h"

namespace {

using views::OrderViewSelectView;

// The browser runs alone in a navigator of its own, without an order screen around it. A test
// calls load() first, then taps by name or code. What the browser reports through FOOD_CHANGED
// gathers in chosen, which therefore shows both that a dish was chosen and that a tap chose none.
class MenuBrowser : public OrderEntryFixture {
protected:
    void SetUp() override
    {
        OrderEntryFixture::SetUp();
        if (HasFatalFailure())
            return;
        host = rt::make<ruvo::ViewNavigator>();
        host->setX(264);
        host->setY(80);
        host->setWidth(760);
        host->setHeight(640);
        ruvo::PopUpManager::addPopUp(host);
        browser = dynamic_cast<OrderViewSelectView*>(host->show(ScreenRegistry::find("OrderViewSelectView")));
        ASSERT_TRUE(browser);
        // The code and quantity are copied while the event runs, because a later tap changes both
        // the selection and dishNum. The listener hangs on the browser made here; another browser
        // built in a test does not feed chosen.
        browser->addEventListener(OrderViewSelectView::FOOD_CHANGED, [this](rt::Event&) {
            chosen.push_back({text(browser->foodList->selectedItem().get("code")), browser->dishNum});
        });
        ui->stepFrames(2);
    }
    void TearDown() override
    {
        // host is still null when SetUp() stopped early, and TearDown() runs even then.
        if (host)
            ruvo::PopUpManager::removePopUp(host.get());
        // The navigator is let go before the base fixture takes its own things down.
        host.reset();
        OrderEntryFixture::TearDown();
    }
    void load(const QString& type = QString(), const QString& pc = "100")
    {
        // The menu type has to be in place before setPcCode(), which starts the load that asks the
        // server for this type's menu books. The default type is a null string, and then no such
        // question is sent.
        browser->masterType = type;
        browser->setPcCode(pc);
        settle();
    }
    QStringList categories() { return fieldOf(browser->categoryList->dataProvider(), "descript"); }
    QStringList dishes() { return fieldOf(browser->foodList->dataProvider(), "code"); }
    // The names and price lines the dish cells of the shown page draw.
    QStringList dishCells()
    {
        // The cells are laid out as frames pass, so without this step the names of the page shown
        // before could be read.
        ui->stepFrames(2);
        QStringList out;
        // Looks at the renderers in use, so the result covers the dishes on screen and not the
        // whole data provider. Cells without a name are skipped.
        for (const auto& c : *browser->foodList->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::CookBookListRenderer*>(c.get()); r && !r->nameText().isEmpty())
                out << r->nameText() + " " + r->priceText();
        return out;
    }
    void tapCategory(const QString& name)
    {
        const int i = indexOf(browser->categoryList.get(), "descript", name);
        // An assertion in a helper ends the helper but not the test, so after a missing name the
        // test runs on without the tap having happened. The same holds for tapDish() and key().
        ASSERT_GE(i, 0) << name.toStdString();
        clickCell(browser->categoryList.get(), i);
    }
    void tapDish(const QString& code)
    {
        const int i = indexOf(browser->foodList.get(), "code", code);
        ASSERT_GE(i, 0) << code.toStdString();
        clickCell(browser->foodList.get(), i);
    }
    void key(const QString& label)
    {
        for (const auto& c : browser->keypad()->cells())
            if (auto* k = dynamic_cast<widgets::CalculatorRenderer*>(c.get()); k && k->label() == label) {
                ASSERT_TRUE(ui->click(c));
                ui->stepFrames(2);
                return;
            }
        FAIL() << "no key " << label.toStdString();
    }

    // The quantity is kept as text so that "", "0" and "2.5" stay distinct. The two operators let
    // whole vectors be compared and printed when a test fails.
    struct Choice {
        QString code, num;
        bool operator==(const Choice& o) const { return code == o.code && num == o.num; }
    };
    friend std::ostream& operator<<(std::ostream& os, const Choice& c)
    {
        return os << c.code.toStdString() << " x " << c.num.toStdString();
    }
    std::shared_ptr<ruvo::ViewNavigator> host;
    OrderViewSelectView* browser = nullptr;
    std::vector<Choice> chosen;
};

TEST_F(MenuBrowser, ShowsTheOutletsMenuBooksCategoriesAndDishes)
{
    load();
    EXPECT_EQ(categories(), (QStringList{"所有", "推荐菜", "热菜", "凉菜", "海鲜", "主食", "汤羹", "甜品", "酒水", "茶饮"}));
    EXPECT_EQ(browser->categoryList->selectedIndex(), 0);
    // 所有: every main dish of the categories, by category, order and code
    const QStringList all = dishes();
    // The later tests count on the same 46 dishes to recognise the unfiltered list.
    EXPECT_EQ(all.size(), 46);
    EXPECT_EQ(all.mid(0, 3), (QStringList{"0101", "0102", "0103"}));
    EXPECT_TRUE(all.contains("0112"));     // not on its category's page, listed here
    EXPECT_FALSE(all.contains("0101B"));   // a price variant
    EXPECT_FALSE(all.contains("0901"));    // halted
    EXPECT_EQ(browser->foodList->selectedIndex(), 0);
    // The recommended dishes have an order of their own, not that of their codes.
    EXPECT_EQ(fieldOf(browser->recommended(), "code"),
              (QStringList{"0601", "0202", "0103", "0503", "0304", "0105"}));

    tapCategory("热菜");
    EXPECT_EQ(dishes(), (QStringList{"0101", "0102", "0103", "0104", "0105", "0106", "0107", "0108", "0109", "0110",
                                     "0111", "0199"}));
    EXPECT_EQ(dishCells().mid(0, 2), (QStringList{"宫保鸡丁 38.00/份", "鱼香肉丝 32.00/份"}));
    EXPECT_EQ(browser->foodList->selectedIndex(), 0);
    // Opening a category highlights its first dish, but that is no choice: FOOD_CHANGED must not
    // fire until a dish is tapped.
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(ui->savePng("menu_browser_category").isEmpty());
    tapCategory("主食");
    EXPECT_TRUE(dishCells().contains("米饭 0.00/碗"));
    tapCategory("推荐菜");
    EXPECT_EQ(dishes().size(), 6);

    // the dish of the whole list by its exact code
    EXPECT_EQ(browser->getPosPluByCode("0302")->descript(), "燕京啤酒");
    EXPECT_TRUE(browser->getPosPluByCode("0302")->code() == "0302");
    // The lookup minds upper and lower case, so "0101b" does not find 0101B. A miss returns an
    // object with an empty code, not null, which is why code() can be called on it directly.
    EXPECT_TRUE(browser->getPosPluByCode("0101b")->code().isEmpty());
    EXPECT_TRUE(browser->getPosPluByCode("")->code().isEmpty());
    // blank outlets keep what is shown
    browser->setPcCode("null");
    browser->setPcCode("  ");
    // Six is the size of the recommended page opened above; a reload would have replaced it with
    // another list.
    EXPECT_EQ(dishes().size(), 6);
}

TEST_F(MenuBrowser, SearchMatchesHelpCodeCodeScanCodeOrNameIgnoringCase)
{
    load();
    // Starts from a page of six dishes to show that a search covers the whole menu: 0101, found by
    // "gb", is not among the recommended ones.
    tapCategory("推荐菜");
    struct Case {
        const char* key;
        QStringList codes;
    };
    const Case cases[] = {
        {"gb", {"0101", "0108", "0703"}},              // help codes GBJD, GBSJD, MGBD
        {"SJ", {"0108", "0199", "0202", "0403"}},      // GBSJD, SJHX, KSJ, SGSJ
        {"6901234500", {"0302", "0303", "0306"}},   // scan codes
        {"0", {}},                             // every code holds a 0 (filled below)
        {"鸡", {"0101", "0107", "0202"}},
        {"zzz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        browser->doSearch(c.key);
        // The empty list in the table is a placeholder for this key, which must find all 46
        // dishes.
        if (QString(c.key) == "0")
            EXPECT_EQ(dishes().size(), 46);
        else
            EXPECT_EQ(dishes(), c.codes);
        // The first hit is highlighted. -1 is expected where nothing matches, which is "zzz" here,
        // as "0" has an empty list in the table but does find dishes.
        EXPECT_EQ(browser->foodList->selectedIndex(), c.codes.isEmpty() && QString(c.key) != "0" ? -1 : 0);
        // The highlighted category stays at 推荐菜 although the grid no longer shows that page.
        EXPECT_EQ(browser->categoryList->selectedIndex(), 1);
    }
    browser->doSearch("gb");
    ui->stepFrames(2);
    EXPECT_FALSE(ui->savePng("menu_browser_search").isEmpty());
    // an empty search brings the whole list back, a missing one changes nothing
    browser->doSearch("");
    EXPECT_EQ(dishes().size(), 46);
    // QString() is null while "" is merely empty, and the browser tells them apart.
    browser->doSearch(QString());
    EXPECT_EQ(dishes().size(), 46);
}

TEST_F(MenuBrowser, MenuTypeNarrowsTheCategoriesToItsMenuBooks)
{
    struct Case {
        const char* type;
        std::function<void(fake::PosServer&)> script;
        QStringList categories;
    };
    // The full list in the outlet's own order, expected whenever the narrowing yields nothing or
    // fails.
    const QStringList own{"所有", "推荐菜", "热菜", "凉菜", "海鲜", "主食", "汤羹", "甜品", "酒水", "茶饮"};
    // BQ keeps all ten entries but in the order of its own menu books. DR appears twice, first
    // answered and then with a fault: the second run must give the full list without a message
    // box, not the four entries of the first.
    const std::vector<Case> cases = {
        {"DR", {}, {"所有", "推荐菜", "酒水", "茶饮"}},
        {"BQ", {}, {"所有", "推荐菜", "热菜", "酒水", "凉菜", "茶饮", "海鲜", "主食", "汤羹", "甜品"}},
        {"TC", {}, own},   // no menu book for it at the outlet
        {"DR", [](fake::PosServer& s) { s.scriptFault("getDataBySql", "Server.Error", "查询失败"); }, own},
        {"O'X", {}, own},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Drops the records of earlier loads, so that the count of one below belongs to this load.
        server->clearRecords();
        // An empty std::function tests false; calling it would throw.
        if (c.script)
            c.script(*server);
        load(c.type);
        EXPECT_EQ(categories(), c.categories);
        EXPECT_TRUE(boxes().empty()) << boxesText();
        ASSERT_EQ(server->callsTo("getDataBySql").size(), 1);
        EXPECT_EQ(text(server->callsTo("getDataBySql")[0].arg(0)),
                  OrderViewSelectView::noteTypeSql("100", c.type));
    }
    // The quote in the type is doubled, O'X becoming 'O''X', so it stays inside the SQL string.
    EXPECT_EQ(OrderViewSelectView::noteTypeSql("100", "O'X"),
              "SELECT GROUP_CONCAT(note_code) AS noteCodes FROM pos_pccode_note_type WHERE hotel_group_id = 1 AND "
              "hotel_id = 11 AND pccode = '100' AND master_type = 'O''X'");
    // without a menu type nothing is asked
    server->clearRecords();
    // load() without arguments also clears the type left by the last case.
    load();
    EXPECT_TRUE(server->callsTo("getDataBySql").isEmpty());
    EXPECT_EQ(categories(), own);
}

TEST_F(MenuBrowser, ATapChoosesTheDishWithItsDefaultQuantity)
{
    load();
    tapCategory("酒水");
    tapDish("0302");
    tapDish("0302");   // the highlighted dish counts again
    tapDish("0306");   // its quantity starts at 0
    EXPECT_EQ(chosen, (std::vector<Choice>{{"0302", "1"}, {"0302", "1"}, {"0306", "0"}}));
    // an open dish outside keyboard ordering is chosen like any other
    tapCategory("热菜");
    tapDish("0199");
    EXPECT_EQ(chosen.back(), (Choice{"0199", "1"}));
    // a timed dish goes to the timed-dish form: nothing is chosen
    tapCategory("茶饮");
    tapDish("0801");
    settle();
    // Three taps in 酒水 and one on 0199 make four; the timed dish adds none.
    EXPECT_EQ(chosen.size(), 4u);
    EXPECT_TRUE(boxes().empty());
    auto* timing = views::TimingFoodControlView::getInstance();
    ASSERT_TRUE(testsupport::UiDriver::isShown(timing));
    // The search for the text is limited to the timing form, so a 取消 elsewhere on the screen
    // cannot be hit.
    ASSERT_TRUE(ui->click(ui->findByText("取消", timing)));
    ui->stepFrames(2);

    // back to the table map: this station's bill marks go
    server->markOpenBill("P2612270001", "", "CHECK", "ADMIN", "WS01", "前台一号");
    ASSERT_TRUE(ui->click(browser->backButton()));
    settle();
    EXPECT_EQ(server->callsTo("deletePosSelectedObject").size(), 1);
    EXPECT_TRUE(ScreenRegistry::isA(LoginView::viewNavigator()->currentView(), "TableSelectView"));
    EXPECT_TRUE(ScreenRegistry::isA(views::TableSelectView::viewNavigator()->currentView(), "TableSelectViewTableView"));
}

// In level mode the category list holds menu books, and tapping one adds its categories beneath
// it. The grid changes with a tap on a category, not with a tap on a menu book.
TEST_F(MenuBrowser, LevelModeShowsMenuBooksThatOpenOnTheirCategories)
{
    // The option has to be set before the browser is built, which is why the one from SetUp()
    // cannot serve and a second navigator is made.
    setOption("pos", "plu_use_level", "T");
    auto levelHost = rt::make<ruvo::ViewNavigator>();
    levelHost->setX(264);
    levelHost->setY(80);
    levelHost->setWidth(760);
    levelHost->setHeight(640);
    ruvo::PopUpManager::removePopUp(host.get());
    ruvo::PopUpManager::addPopUp(levelHost);
    // a browser built now reads the option
    auto* level = dynamic_cast<OrderViewSelectView*>(
        levelHost->show(ruvo::ComponentClass::of<OrderViewSelectView>()));
    // Makes sure a new object was built; the browser from SetUp() was made before the option was
    // set.
    ASSERT_TRUE(level && level != browser);
    ASSERT_TRUE(level->levelMode());
    // The helpers work on this member, so load(), categories() and tapCategory() now drive the new
    // browser.
    browser = level;
    load();
    EXPECT_EQ(categories(), (QStringList{"所有", "推荐菜", "中餐菜谱", "酒水单"}));
    EXPECT_EQ(dishes().size(), 46);
    EXPECT_EQ(fieldOf(browser->recommended(), "code").size(), 6);
    tapCategory("酒水单");
    EXPECT_EQ(categories(), (QStringList{"所有", "推荐菜", "中餐菜谱", "酒水单", "酒水", "茶饮"}));
    EXPECT_EQ(dishes().size(), 46);   // opening a menu book leaves the grid
    tapCategory("茶饮");
    EXPECT_EQ(dishes(), (QStringList{"0801", "0802", "0803", "0804"}));
    // TearDown() removes host alone, so this second pop-up has to be taken away here.
    ruvo::PopUpManager::removePopUp(levelHost.get());
}

TEST_F(MenuBrowser, TheInlineKeypadHandsOverOnlyANumber)
{
    // With this setting a tap opens the keypad, and the dish is not chosen until OK accepts the
    // number.
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_TOUCH_ORDER, "T");
    load();
    tapCategory("热菜");
    tapDish("0101");
    ASSERT_TRUE(browser->keypadShown());
    EXPECT_EQ(browser->keypadInput()->label(), "宫保鸡丁：");
    EXPECT_EQ(browser->keypadInput()->text(), "1");
    // the captioned input tells of changes by hand only
    int edits = 0;
    browser->keypadInput()->addEventListener("textInput", [&](rt::Event&) { ++edits; });
    // A text set by code must not raise the event; the key pressed next raises it exactly once.
    browser->keypadInput()->setText("1");
    ui->stepFrames(2);
    EXPECT_EQ(edits, 0);
    key("3");
    EXPECT_EQ(edits, 1);
    EXPECT_FALSE(ui->savePng("menu_browser_keypad").isEmpty());
    struct Case {
        QStringList keys;
        const char* message;   // "" when accepted
    };
    // C comes first in each row to wipe what the row before left behind, since a refused number
    // keeps the keypad open with its text.
    const Case cases[] = {
        {{"C", "OK"}, "数量不允许为空！"},
        {{"C", "-", "OK"}, "数量输入不正确,请修改或ESC键取消"},
        {{"C", ".", "OK"}, "数量输入不正确,请修改或ESC键取消"},
        {{"C", "1", "-", "2", "OK"}, "数量输入不正确,请修改或ESC键取消"},
        {{"C", "2", ".", "5", "OK"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.join(" ").toStdString());
        // After a refusal the keypad is still up for the same dish; a tap is needed only once an
        // accepted number has closed it.
        if (!browser->keypadShown())
            tapDish("0101");
        for (const QString& k : c.keys)
            key(k);
        EXPECT_EQ(boxes(), onlyBox(c.message, "提示"));
        ui->answerAll("确定");
        EXPECT_EQ(browser->keypadShown(), !QString(c.message).isEmpty());
    }
    // Of the five rows just the last one chose a dish; the four refused ones left no trace.
    EXPECT_EQ(chosen, (std::vector<Choice>{{"0101", "2.5"}}));
    // CE closes it without a choice; a negative count is a number
    tapDish("0102");
    key("CE");
    EXPECT_FALSE(browser->keypadShown());
    tapDish("0102");
    key("C");
    key("-");
    key("1");
    key("OK");
    // "-1" passes here, whereas the quantity panel in the next test refuses it: the two inputs
    // follow different rules.
    EXPECT_EQ(chosen, (std::vector<Choice>{{"0101", "2.5"}, {"0102", "-1"}}));
}

TEST_F(MenuBrowser, TheQuantityPanelOfKeyboardOrdering)
{
    LoadConfig::isUseKeyBoard = "T";
    load();
    tapCategory("酒水");
    tapDish("0306");
    auto* panel = views::FoodNumberSelectPanel::getInstance();
    ASSERT_TRUE(panel->isPopUp());
    ui->stepFrames(2);
    EXPECT_EQ(panel->title(), "请输入数量");
    EXPECT_EQ(panel->nameLabel()->text(), "菜名：矿泉水");
    EXPECT_TRUE(panel->priceLabel()->text().startsWith("价格：5"));
    // The dish's own starting quantity is 0, as in the tap test, and not the usual 1.
    EXPECT_EQ(panel->numInput->text(), "0");
    EXPECT_FALSE(ui->savePng("quantity_panel").isEmpty());
    struct Case {
        const char* typed;
        bool accepted;
    };
    // "1e2" is refused although it could be read as 100. An empty input is accepted and handed on
    // as an empty quantity, unlike on the inline keypad.
    const Case cases[] = {{"-1", false}, {"abc", false}, {"1e2", false}, {"0", true}, {"1.5", true}, {"", true}};
    std::vector<Choice> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A refusal leaves the panel open, so "-1", "abc", "1e2" and "0" are all typed for 0306.
        // The "0" closes it, and from then on 0302 is tapped to open it again.
        if (!panel->isPopUp())
            tapDish("0302");
        panel->numInput->textinput->setText(c.typed);
        ui->stepFrames(1);
        ASSERT_TRUE(ui->click(panel->okButton()));
        ui->stepFrames(2);
        EXPECT_EQ(boxes(), onlyBox(c.accepted ? "" : "数量输入不正确,请修改或ESC键取消", "提示"));
        ui->answerAll("确定");
        EXPECT_EQ(panel->isPopUp(), !c.accepted);
        // The first accepted entry belongs to 0306 and the later ones to 0302, which gives 0306
        // with "0", then 0302 with "1.5" and with "".
        if (c.accepted)
            expected.push_back({expected.empty() ? "0306" : "0302", c.typed});
    }
    EXPECT_EQ(chosen, expected);
    // a second dish shows its own name and quantity; 取消 chooses nothing
    tapCategory("热菜");
    tapDish("0102");
    EXPECT_EQ(panel->nameLabel()->text(), "菜名：鱼香肉丝");
    // The panel is the same object throughout, so the empty text typed last must give way to the
    // new dish's quantity of 1.
    EXPECT_EQ(panel->numInput->text(), "1");
    ASSERT_TRUE(ui->click(panel->cancelButton()));
    ui->stepFrames(2);
    EXPECT_FALSE(panel->isPopUp());
    // Esc in the quantity input cancels as well
    tapDish("0102");
    ASSERT_TRUE(panel->isPopUp());
    ui->key(27);
    ui->stepFrames(2);
    EXPECT_FALSE(panel->isPopUp());
    // Neither 取消 nor Esc may have added a choice since the last comparison.
    EXPECT_EQ(chosen, expected);
}

// The host adds each chosen dish to the bill; a second tap while that call
// is under way lands on the busy mask.
TEST_F(MenuBrowser, ASecondTapWhileTheHostsCallRunsSendsNothingMore)
{
    load();
    // This listener comes on top of the one from SetUp(), so chosen still counts the events while
    // the order is sent to the server.
    browser->addEventListener(OrderViewSelectView::FOOD_CHANGED, [this](rt::Event&) {
        auto pm = std::make_shared<model::PosMaster>();
        pm->setAccnt("P2612270001");
        pm->setHotelGroupId("1");
        pm->setHotelId("11");
        pm->setTableno("A02");
        auto dish = browser->foodList->selectedItem().as<model::PosPluAll>();
        service::PosPluFacade::savePosOrderNew(pm, "A02", dish, browser->dishNum);
    });
    // The delay keeps the first call open long enough for the second tap to fall into it.
    server->scriptDelay("savePosOrderNew", 300);
    tapCategory("热菜");
    const int i = indexOf(browser->foodList.get(), "code", "0104");
    std::shared_ptr<ruvo::UIComponent> cell;
    // The cell is looked up once and kept, so both taps go to the same place. ui->click() is
    // called directly because its result, whether the cell got the tap, is what this test is
    // about.
    for (const auto& c : *browser->foodList->helper().usedItemRenderers)
        if (dynamic_cast<ruvo::IItemRenderer*>(c.get())->index() == i)
            cell = c;
    ASSERT_TRUE(cell);
    ASSERT_TRUE(ui->click(cell));
    ui->stepFrames(2);
    // Has to be checked before settle(), which waits for the call to finish.
    EXPECT_TRUE(widgets::LoadingView::getInstance()->isShown());
    EXPECT_FALSE(ui->click(cell));   // the mask takes it
    // The delayed call must be over before the calls and rows are counted, or a second order could
    // still be on its way unseen.
    settle();
    EXPECT_EQ(chosen.size(), 1u);
    ASSERT_EQ(server->callsTo("savePosOrderNew").size(), 1);
    EXPECT_EQ(text(server->callsTo("savePosOrderNew")[0].arg(3)), "1");
    // The server's record shows one call; this shows that it also stored a single line on the
    // bill.
    EXPECT_EQ(server->db().scalar("SELECT COUNT(*) FROM pos_order WHERE accnt = 'P2612270001' AND plu_code = '0104'").toInt(), 1);
}

} // namespace
