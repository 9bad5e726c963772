// The dish forms of the order screen's menu browser: the open-dish entry
// and the timed-dish pop-up, opened from a real order screen against the
// test POS server.

#include "OrderEntryFixture.h"

#include "posserver/PosDatabase.h"

#include <map>

#include "component/AppPageList.h"
#include "component/AppViewNavigator.h"
#include "ruvo/event/UIEvent.h"
#include "component/TitleTextInput.h"
#include "entity/PosDetail.h"
#include "entity/PosPluAll.h"
#include "renderer/OpenFoodRenderer.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/TextInput.h"
#include "util/config/LoadConfig.h"
#include "view/orderview/OpenFoodOrderView.h"
#include "view/orderview/OrderView.h"
#include "view/orderview/OrderViewSelectView.h"
#include "view/orderview/TimingFoodControlView.h"

namespace {

using views::OpenFoodOrderView;
using views::OrderViewSelectView;
using views::TimingFoodControlView;

const QString kBill = "P2612270001";

// The tests share one route: openBill() puts the order screen on the stage, browser() finds its
// menu, and tapDish() opens the form that belongs to the dish. The forms come from getInstance(),
// so one object serves every opening and whatever it holds may carry over to the next one.
class DishForms : public OrderEntryFixture {
protected:
    // A fatal assertion in the base SetUp() ends only that function, so the check stops the rest
    // from running on a half-built fixture. The clock is fixed at 10:05 because the timed-dish
    // test compares start and end times and counts minutes from it.
    void SetUp() override
    {
        OrderEntryFixture::SetUp();
        if (HasFatalFailure())
            return;
        setWorkstationClock(QTime(10, 5));
    }
    // The fields are filled before initPage() so that the page is built for this bill and not for
    // an empty one. The returned pointer belongs to the navigator; the tests must not delete it.
    views::OrderView* openBill()
    {
        auto* v = LoginView::show<views::OrderView>();
        v->accnt = kBill;
        v->tableNo = "A02";
        v->pcCode = "100";
        v->initPage();
        settle();
        return v;
    }
    // Gives null when the right-hand navigator is showing some other view, so call it while the
    // menu is on the stage.
    OrderViewSelectView* browser(views::OrderView* v)
    {
        return dynamic_cast<OrderViewSelectView*>(v->rightNavigator()->currentView());
    }
    // The category is clicked first because the dish is looked up in the list shown for that
    // category. ASSERT_GE leaves only this helper when the code is not listed; the calling test
    // goes on, and its own checks on the form then fail.
    void tapDish(OrderViewSelectView* b, const QString& category, const QString& code)
    {
        clickCell(b->categoryList.get(), indexOf(b->categoryList.get(), "descript", category));
        const int i = indexOf(b->foodList.get(), "code", code);
        ASSERT_GE(i, 0) << code.toStdString();
        clickCell(b->foodList.get(), i);
        settle();
    }
    // The history rows on the stage: name, unit, count, time.
    QStringList historyRows()
    {
        ui->stepFrames(2);
        // cells are pooled: their order is the rows' positions
        std::map<int, QString> byRow;
        // Cells without a name in their second text are empty places and are left out. Keying by
        // index() sorts the rest, since std::map iterates in ascending order whatever order the
        // pool holds them in.
        for (const auto& c : *OpenFoodOrderView::getInstance()->historyList()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::OpenFoodRenderer*>(c.get()); r && !r->texts()[1].isEmpty())
                byRow[r->index()] = r->texts().join(" ");
        QStringList out;
        for (const auto& [i, row] : byRow)
            out << row;
        return out;
    }
    // The search for the caption is limited to the given component, because captions such as 取消
    // and 确定 appear on more than one form or box.
    void press(ruvo::UIComponent* within, const QString& label)
    {
        ASSERT_TRUE(ui->click(ui->findByText(label, within))) << label.toStdString();
        settle();
    }
    // Text put into an input as typed, on the stage by the next frames.
    void fill(widgets::TitleTextInput* in, const QString& t)
    {
        in->setText(t);
        ui->stepFrames(2);
    }
};

TEST_F(DishForms, AnOpenDishReachesTheBillAsTyped)
{
    LoadConfig::isUseKeyBoard = "T";
    auto* order = openBill();
    tapDish(browser(order), "热菜", "0199");
    auto* entry = OpenFoodOrderView::getInstance();
    ASSERT_TRUE(testsupport::UiDriver::isShown(entry));
    EXPECT_TRUE(entry->title().startsWith("0199") && entry->title().endsWith("时价海鲜")) << entry->title().toStdString();
    EXPECT_EQ(entry->nameTi->text(), "时价海鲜");
    EXPECT_EQ(entry->priceTi->text(), "0");
    EXPECT_EQ(entry->unitTi->text(), "份");
    // the newest first, as the server answers; times in the workstation's zone
    const auto at = [](const char* wall) {
        // The expected times go through the same conversion to local time at run time, so the
        // comparison holds in whatever time zone the tests run.
        return fake::PosDatabase::fromWallTime(wall).toLocalTime().toString("MM-dd HH:mm:ss");
    };
    EXPECT_EQ(historyRows(), (QStringList{"1 ab鲜贝 份 0.00 1 " + at("2026-12-22 19:00:00"),
                                          "2 椒盐濑尿虾 份 0.00 2 " + at("2026-12-21 12:05:00"),
                                          "3 清蒸石斑 斤 0.00 7 " + at("2026-12-20 18:30:05")}));
    EXPECT_FALSE(ui->savePng("open_dish_entry").isEmpty());

    // the search keeps names or help codes holding the key in upper case
    const struct {
        QString key;
        int rows;
    } searches[] = {{"ab", 1}, {"QZ", 1}, {"鲜", 1}, {"", 3}};
    // No name in the list contains "QZ", so that hit can come only through a help code. The empty
    // key stands last and brings all three rows back.
    for (const auto& s : searches) {
        entry->doSearch(s.key);
        EXPECT_EQ(historyRows().size(), std::size_t(s.rows)) << s.key.toStdString();
    }

    // the checks, each leaving the entry open
    const struct {
        QString name, number, price, message;
    } refused[] = {
        {"", "1", "0", "必须输入菜名"},
        {"石斑", "二", "0", "输入的数量必须为数字"},
        {"石斑", "2", "NaN", "输入的价格必须为数字"},
    };
    // Each row breaks one field and keeps the other two valid, so the message shows which check
    // refused it. The box is answered before the next round, otherwise onlyBox() would find two.
    for (const auto& r : refused) {
        fill(entry->nameTi.get(), r.name);
        fill(entry->numberTi.get(), r.number);
        fill(entry->priceTi.get(), r.price);
        press(entry, "确定");
        EXPECT_EQ(boxes(), onlyBox(r.message, "信息提醒"));
        ui->answerAll("确定");
        ui->stepFrames(2);
    }
    // Counted after all three refusals: the checks run before any request is sent.
    EXPECT_TRUE(server->callsTo("saveOpenFoodHistory").isEmpty());

    fill(entry->nameTi.get(), "清蒸东星斑");
    fill(entry->numberTi.get(), "2");
    fill(entry->priceTi.get(), "12.5");
    fill(entry->unitTi.get(), "条");
    press(entry, "确定");
    EXPECT_FALSE(testsupport::UiDriver::isShown(entry));
    // The bill may already hold other lines, so the highest id picks out the one just added.
    const auto added = db("SELECT plu_code, descript, unit, price, number, amount FROM pos_order WHERE accnt = ? "
                          "ORDER BY id DESC LIMIT 1",
                          {rt::Value(kBill)});
    ASSERT_EQ(added.size(), 1u);
    // The amount is price times number: 12.50 x 2.00 = 25.00. The typed name and unit replace the
    // menu's on the line, while the code stays 0199.
    EXPECT_EQ(added[0].join(" ").toStdString(), "0199 清蒸东星斑 条 12.50 2.00 25.00");
    // the history keeps the name with price "0"
    EXPECT_EQ(db("SELECT descript, unit, price, number FROM pos_open_food_history WHERE code = '0199' AND "
                 "descript = '清蒸东星斑'"),
              (std::vector<QStringList>{{"清蒸东星斑", "条", "0.00", "1"}}));
}

// Choosing a history row and confirming it unchanged raises that row's count by one. With another
// unit under the same name, the old row keeps its count and a new row starts at 1.
TEST_F(DishForms, AChosenNameCountsOnlyWhenUnchanged)
{
    LoadConfig::isUseKeyBoard = "T";
    auto* order = openBill();
    const struct {
        QString unit;   // typed after choosing 清蒸石斑 (unit 斤, chosen 7 times)
        QString stored; // the server's rows of that name afterwards
        int rows;
    } cases[] = {
        {"斤", "8", 1},
        {"条", "8|1", 2},
    };
    // The cases build on each other and must keep their order. The first confirms 斤 and takes the
    // count from 7 to 8; the second types 条, which leaves the 8 alone and adds a row with 1,
    // giving "8|1".
    for (const auto& c : cases) {
        tapDish(browser(order), "热菜", "0199");
        auto* entry = OpenFoodOrderView::getInstance();
        const int i = indexOf(entry->historyList(), "descript", "清蒸石斑");
        clickCell(entry->historyList(), i);
        EXPECT_EQ(entry->nameTi->text(), "清蒸石斑");
        EXPECT_EQ(entry->unitTi->text(), "斤");
        // The unit is typed after the row is chosen, since choosing fills the name and unit inputs
        // and would overwrite it.
        fill(entry->unitTi.get(), c.unit);
        press(entry, "确定");
        // Ordering by id puts the seeded row before the added one, which the joined text relies
        // on.
        const auto rows = db("SELECT number FROM pos_open_food_history WHERE descript = '清蒸石斑' ORDER BY id");
        QStringList numbers;
        for (const auto& r : rows)
            numbers << r[0];
        EXPECT_EQ(numbers.join("|"), c.stored) << c.unit.toStdString();
    }

    // 删除记录 removes the chosen entry and reloads; without one it only resets
    tapDish(browser(order), "热菜", "0199");
    auto* entry = OpenFoodOrderView::getInstance();
    // No row is chosen in this opening, so the button sends no delete and puts the dish's own name
    // back over the typed one.
    fill(entry->nameTi.get(), "改过的名字");
    press(entry, "删除记录");
    EXPECT_TRUE(server->callsTo("deleteOpenFoodHistory").isEmpty());
    EXPECT_EQ(entry->nameTi->text(), "时价海鲜");
    clickCell(entry->historyList(), indexOf(entry->historyList(), "descript", "椒盐濑尿虾"));
    press(entry, "删除记录");
    // Checked in both places: the row is gone from the database, and the list on the screen has
    // been loaded again without it.
    EXPECT_TRUE(db("SELECT id FROM pos_open_food_history WHERE descript = '椒盐濑尿虾'").empty());
    EXPECT_EQ(indexOf(entry->historyList(), "descript", "椒盐濑尿虾"), -1);
    press(entry, "取消");
    EXPECT_FALSE(testsupport::UiDriver::isShown(entry));
}

TEST_F(DishForms, ATimedDishStartsAndStops)
{
    auto* order = openBill();
    auto* b = browser(order);
    tapDish(b, "茶饮", "0801");
    auto* form = TimingFoodControlView::getInstance();
    ASSERT_TRUE(testsupport::UiDriver::isShown(form));
    EXPECT_EQ(form->title(), "计时设定");
    EXPECT_EQ(form->codeText(), "0801");
    EXPECT_EQ(form->numberText(), "1");
    // No time has passed on the fixed clock, so start and end agree and the minutes are 0. The
    // amount is already 30.00, the price of the first hour for one unit. Minutes are shown without
    // a leading zero, so 10:05 reads "10:5".
    EXPECT_EQ(form->beginText(), form->endText());
    EXPECT_TRUE(form->beginText().endsWith(" 10:5")) << form->beginText().toStdString();
    EXPECT_EQ(form->minutesText(), "0");
    EXPECT_EQ(form->amountText(), "30.00");
    EXPECT_TRUE(testsupport::UiDriver::isShown(form->startButton()));
    EXPECT_FALSE(testsupport::UiDriver::isShown(form->stopButton()));
    EXPECT_FALSE(ui->savePng("timed_dish_start").isEmpty());

    // the dish goes on the bill under the name typed; the menu keeps its own
    form->nameInput()->setText("包厢茶位(大)");
    form->numberInput()->setText("2");
    ui->stepFrames(2);
    press(form, "开始计时");
    EXPECT_FALSE(testsupport::UiDriver::isShown(form));
    EXPECT_EQ(b->getPosPluByCode("0801")->descript(), "包厢茶位");
    const auto lines = db("SELECT id, descript, number, flag1 FROM pos_detail WHERE accnt = ? AND code = '0801'",
                          {rt::Value(kBill)});
    ASSERT_EQ(lines.size(), 1u);
    // mid(1) drops the id, which is used further down to find the line again. The third digit of
    // flag1 follows the timing: 1 while it runs, 9 once it has been stopped.
    EXPECT_EQ(lines[0].mid(1), (QStringList{"包厢茶位(大)", "2.00", "0010000000"}));
    EXPECT_GE(server->callsTo("getPosMasterDtoByAccnt").size(), 2) << "the order screen reloads the bill";

    // the line-operation panel opens it on the running line
    setWorkstationClock(QTime(11, 32));
    // Built by hand in place of the panel's selection. It carries the id the server gave the line,
    // so that stopping updates that very row.
    auto line = std::make_shared<model::PosDetail>();
    line->setId(lines[0][0]);
    line->setAccnt(kBill);
    line->setCode("0801");
    line->setDescript("包厢茶位(大)");
    line->setNumber("2");
    line->setFlag1("0010000000");
    // The registry must hand out the same object as getInstance(); the steps below set fields on
    // form and show shared(), which works only if both are one.
    auto* again = dynamic_cast<TimingFoodControlView*>(ScreenRegistry::makePopUp("TimingFoodControlView").get());
    ASSERT_EQ(again, form);
    int entered = 0;
    form->addEventListener(ruvo::UIEvent::ENTER, [&](rt::Event&) { ++entered; });
    ruvo::PopUpManager::addPopUp(TimingFoodControlView::shared(), nullptr, true);
    form->isOrder = false;
    form->posDetail = line;
    form->sta = "1";
    form->accnt = kBill;
    form->tableno = "A02";
    // Reads the fields set just above, so it has to come after them. With isOrder false and sta
    // "1" the form opens on a running line rather than on a new dish.
    form->initData();
    settle();
    EXPECT_TRUE(form->beginText().endsWith(" 10:5"));
    EXPECT_TRUE(form->endText().endsWith(" 11:32"));
    // From 10:05 to 11:32 is 87 minutes.
    EXPECT_EQ(form->minutesText(), "87");
    // 87 minutes: 30.00 for the first hour, 15.00 for the half hour begun after it, two units
    EXPECT_EQ(form->amountText(), "90.00");
    EXPECT_TRUE(form->beginRed());
    EXPECT_FALSE(testsupport::UiDriver::isShown(form->startButton()));
    EXPECT_FALSE(ui->savePng("timed_dish_running").isEmpty());
    press(form, "结束计时");
    ASSERT_EQ(server->callsTo("updatePosDetailForTimingNotByType").size(), 1);
    EXPECT_EQ(server->callsTo("updatePosDetailForTimingNotByType")[0].arg(3).toString(), "87");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(db("SELECT flag1, amount FROM pos_detail WHERE id = ?", {rt::Value(lines[0][0])}),
              (std::vector<QStringList>{{"0090000000", "90.00"}}));
    // Taken off the stage so that the same object can be added again for the ended state. Only sta
    // changes there; the line and the bill stay as set above.
    ruvo::PopUpManager::removePopUp(form);

    // ended: both times in red, nothing to send
    form->sta = "9";
    ruvo::PopUpManager::addPopUp(TimingFoodControlView::shared(), nullptr, true);
    form->initData();
    settle();
    EXPECT_TRUE(form->beginRed() && form->endRed());
    EXPECT_EQ(form->minutesText(), "87");
    EXPECT_FALSE(testsupport::UiDriver::isShown(form->startButton()));
    EXPECT_FALSE(testsupport::UiDriver::isShown(form->stopButton()));
    press(form, "取消");
}

// The first opening loads a good rule and is cancelled, which leaves the shared form with a rule
// it could wrongly reuse when the second fetch fails.
TEST_F(DishForms, NoStartWithoutTheRuleOfThisOpening)
{
    auto* order = openBill();
    auto* b = browser(order);
    tapDish(b, "茶饮", "0801");
    auto* form = TimingFoodControlView::getInstance();
    press(form, "取消");
    // the second fetch of the rule fails: the rule of the first opening does not stand in
    server->scriptFault("getTimingRuleByCode", "Server.Processing", "规则读取失败");
    tapDish(b, "茶饮", "0801");
    ui->answerAll("确定");
    // Called directly and not through the button, so the refusal inside start() is tested whatever
    // the button's state.
    form->start();
    settle();
    EXPECT_TRUE(server->callsTo("updatePosDetailForTiming").isEmpty());
    EXPECT_TRUE(ui->boxShown("该计时菜的计时规则不完善，请完善规则后执行此操作！")) << boxesText();
    ui->answerAll("确定");
    press(form, "取消");

    // a dish without a rule: told so, only 取消 remains
    server->db().exec("DELETE FROM pos_plu_time_rule");
    tapDish(b, "茶饮", "0801");
    EXPECT_EQ(boxes(), onlyBox("该计时菜的计时规则不完善，请完善规则后执行此操作！", "计时提醒"));
    ui->answerAll("确定");
    EXPECT_FALSE(testsupport::UiDriver::isShown(form->startButton()));

    // an existing line never offers 开始计时
    press(form, "取消");
    // This line is neither running nor ended, the one state in which a start might seem possible.
    // The button stays hidden, and even a direct start() sends nothing.
    form->isOrder = false;
    form->sta = "0";
    form->posDetail = std::make_shared<model::PosDetail>();
    ruvo::PopUpManager::addPopUp(TimingFoodControlView::shared(), nullptr, true);
    form->initData();
    settle();
    EXPECT_FALSE(testsupport::UiDriver::isShown(form->startButton()));
    form->start();
    settle();
    EXPECT_TRUE(server->callsTo("updatePosDetailForTiming").isEmpty());
}

} // namespace
