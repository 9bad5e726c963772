// Staged ordering in the home screen: dishes staged without a table, their
// line operations, and the hand-over of the staged list to a table in use,
// against the test POS server.

#include "OrderEntryFixture.h"

#include "component/AppPageList.h"
#include "component/ModeTitleTextInput.h"
#include "entity/PosOrder.h"
#include "entity/TableMapRow.h"
#include "entity/UserPosAuthUserAuth.h"
#include "event/DetailOpraEventOne.h"
#include "renderer/HandListRenderer.h"
#include "renderer/HaveOrderListRenderer.h"
#include "ruvo/component/Label.h"
#include "renderer/OperationListRenderer.h"
#include "shell/IOpenerFields.h"
#include "util/cache/PosIpUtil.h"
#include "view/orderview/OrderView.h"
#include "view/tableselectview/OfflineViewRightView.h"
#include "view/tableselectview/OrderOperationViewOffLine.h"
#include "view/tableselectview/OrderViewOperationViewFiveOffLine.h"
#include "view/tableselectview/OrderViewSelectViewOfflineView.h"
#include "view/tableselectview/TableSelectView.h"
#include "view/tableselectview/TableSelectViewOfflineView.h"

#include <map>

namespace {

using views::OrderOperationViewOffLine;
using views::TableSelectViewOfflineView;

// Plays the quantity form of the line operations: takes `num`, answers
// with the quantity the operator types.
class QuantityFormStandIn : public ruvo::UIComponent, public IOpenerFields {
public:
    // Takes the current quantity from the panel that opens the form, and answers false for other
    // names to say that the field isn't known here.
    bool setOpenerField(const QString& name, const rt::Value& value) override
    {
        if (name != QLatin1String("num"))
            return false;
        given = value.toString();
        return true;
    }
    bool runOpenerOperation(const QString&) override { return false; }
    // Changes no staged line itself: it sends the event with the typed text unchecked, and the
    // listener decides whether that text is a number.
    void type(const QString& num)
    {
        auto e = std::make_shared<model::DetailOpraEventOne>(QStringLiteral("detailOpraEventOne"));
        e->num = num;
        dispatchEvent(e);
    }
    // Static, so it belongs to no single form; the next opening overwrites it.
    static inline QString given;
};

// Shows the staging module before each test and drives it by taps. The helpers read the staged
// records from LocalPlu::list and the drawn cells from the module, so a test can check both.
class StagedOrder : public OrderEntryFixture {
protected:
    void SetUp() override
    {
        OrderEntryFixture::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // module would be opened on a half-built fixture.
        if (HasFatalFailure())
            return;
        module = dynamic_cast<TableSelectViewOfflineView*>(views::TableSelectView::show("TableSelectViewOfflineView"));
        ASSERT_TRUE(module);
        ui->advance(350);
        ui->stepFrames(2);
    }
    void TearDown() override
    {
        OrderEntryFixture::TearDown();
    }
    // Picks the category only if another one is chosen, then looks the dish up by code in the grid
    // as it now stands, because its index depends on the category.
    void tapDish(const QString& code, const QString& category = "所有")
    {
        auto* column = module->browser()->categoryList.get();
        if (column->selectedItem().get("descript").toString() != category)
            clickCell(column, indexOf(column, "descript", category));
        auto* grid = module->browser()->foodList.get();
        const int i = indexOf(grid, "code", code);
        // Stops this helper alone, not the test that called it; the check keeps a missing dish
        // from being clicked at index -1.
        ASSERT_GE(i, 0) << code.toStdString();
        clickCell(grid, i);
    }
    void tapLine(int index) { clickCell(module->stagedList(), index); }
    // A mode button of the module, or an operation button of the line panel.
    void tapButton(const QString& label)
    {
        // The shown panel is searched first, so a label that also stands elsewhere on the screen
        // goes to the line operation. Without a match there, the click goes to the text anywhere
        // on the screen.
        if (auto* p = panel(); p && testsupport::UiDriver::isShown(p))
            for (const auto& cell : *p->buttonList()->helper().usedItemRenderers)
                if (auto* b = dynamic_cast<widgets::HandListRenderer*>(cell.get()); b && b->label()->text() == label) {
                    ui->click(cell);
                    ui->stepFrames(2);
                    return;
                }
        ASSERT_TRUE(ui->clickText(label)) << label.toStdString();
        ui->stepFrames(2);
    }
    // Null while the right side shows the menu or the hand-over view. Line operations can replace
    // the right side, so call it again after a tap instead of keeping the pointer.
    OrderOperationViewOffLine* panel() const { return dynamic_cast<OrderOperationViewOffLine*>(module->rightView()); }
    // The staged records as "code quantity price amount".
    static QStringList staged()
    {
        // The texts are taken as stored, without bringing them to two decimals: a quantity can
        // read "2.5" and a price "9.9".
        QStringList out;
        for (const auto& l : LocalPlu::list)
            out << l->pluCode() + " " + l->number() + " " + l->price() + " " + l->amount();
        return out;
    }
    // The staged list as drawn: name, quantity and price, amount, and "red" for an unsent line.
    std::vector<QStringList> drawnRows()
    {
        // Lets pending changes reach the cells before they are read.
        ui->stepFrames(2);
        // cells are pooled: their order is the rows' positions
        std::map<int, QStringList> byRow;
        // Cells with an empty name are passed over, so a pooled cell that shows no line doesn't
        // count as a row.
        for (const auto& cell : *module->stagedList()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::HaveOrderListRenderer*>(cell.get()); r && !r->nameText().isEmpty()) {
                QStringList row{r->nameText(), r->quantityText(), r->amountText()};
                // Appended last, so that last() on a row tells whether the line is unsent.
                if (r->unsent())
                    row << "red";
                byRow[r->index()] = row;
            }
        std::vector<QStringList> out;
        for (const auto& [i, row] : byRow)
            out.push_back(row);
        return out;
    }
    // Deletes the right through the client's own connection, not in the test server's database. It
    // takes effect with the module already open, since the next tap on a dish is refused.
    void revokeRight()
    {
        EntityManager::getInstance().sqlConnection().execute(
            "DELETE FROM UserPosAuthUserAuth WHERE authCode = ?", {QStringLiteral("pos!posOrder!orderOffline")});
    }

    // Set once in SetUp. EachTapStagesOneLineAndTheTotalsFollow leaves the module, shows it again
    // and goes on using this pointer, so the view object has to outlive being hidden.
    TableSelectViewOfflineView* module = nullptr;
};

TEST_F(StagedOrder, EachTapStagesOneLineAndTheTotalsFollow)
{
    EXPECT_EQ(module->title(), "离线点菜");
    EXPECT_EQ(module->browser()->categoryList->dataProvider()->at(0).get("descript").toString(), "所有");
    for (int i = 0; i < 3; ++i)
        tapDish("0101");
    tapDish("0301");
    // Three taps on the same dish give three lines of quantity 1, not one line of quantity 3. The
    // totals follow from that: 3 × 38.00 + 15.00 = 129.00 over 4 pieces.
    EXPECT_EQ(staged(), (QStringList{"0101 1 38.00 38.00", "0101 1 38.00 38.00", "0101 1 38.00 38.00",
                                     "0301 1 15.00 15.00"}));
    EXPECT_EQ(drawnRows().size(), 4u);
    EXPECT_EQ(drawnRows()[0].last(), "red");
    EXPECT_EQ(module->totalNumber(), "4.00");
    EXPECT_EQ(module->totalAmount(), "129.00");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_FALSE(ui->savePng("staged_order_menu").isEmpty());
    EXPECT_TRUE(server->calls().isEmpty()) << "staging talks to no server";

    // the list lives as long as the process: leaving the module keeps it
    views::TableSelectView::show("TableSelectViewTableView");
    views::TableSelectView::show("TableSelectViewOfflineView");
    EXPECT_EQ(LocalPlu::list.size(), 4u);

    tapButton("清空");
    EXPECT_TRUE(staged().isEmpty());
    // An empty list shows a plain "0", not "0.00".
    EXPECT_EQ(module->totalNumber(), "0");
    EXPECT_EQ(module->totalAmount(), "0");
}

TEST_F(StagedOrder, SearchKeepsTheChosenCategory)
{
    auto* b = module->browser();
    clickCell(b->categoryList.get(), indexOf(b->categoryList.get(), "descript", "酒水"));
    module->doSearch("pj");
    EXPECT_EQ(fieldOf(b->foodList->dataProvider(), "code"), (QStringList{"0301", "0302"}));
    // These are the pinyin initials of 宫保鸡丁, dish 0101, which isn't under 酒水. The search stays
    // inside the chosen category and so finds nothing.
    module->doSearch("gbjd");
    EXPECT_TRUE(fieldOf(b->foodList->dataProvider(), "code").isEmpty());
    // An empty search brings back the whole category, measured against the cached dishes of code
    // 03.
    module->doSearch("");
    EXPECT_EQ(fieldOf(b->foodList->dataProvider(), "code").size(),
              std::size_t(PosIpUtil::getPosPluAllByCode("03")->length()));
}

TEST_F(StagedOrder, RefusalsStageNothing)
{
    // Tried while the right is still held, so this refusal can only come from the empty list.
    tapButton("下单");
    EXPECT_EQ(boxes(), onlyBox("无暂存数据！", "提示"));
    ui->answerAll("确定");

    revokeRight();
    tapDish("0101");
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes()[0].title, "提示信息:");
    EXPECT_TRUE(boxes()[0].text.startsWith("您的权限不足！")) << boxesText();
    ui->answerAll("确定");
    // The list is still empty and the right is gone; one box has to answer, and the module must
    // not enter the hand-over mode.
    tapButton("下单");
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(staged().isEmpty());
    EXPECT_FALSE(module->handOverMode());
}

TEST_F(StagedOrder, LineOperationsChangeTheStagedRecord)
{
    tapDish("0101", "热菜"); // 38.00
    tapDish("0402", "主食"); // ordinary dish at price 0
    tapDish("0199", "热菜"); // open dish

    tapLine(0);
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->buttonLabels(), (QStringList{"+1", "-1", "数量", "做法", "删除"}));
    tapLine(1);
    EXPECT_EQ(panel()->buttonLabels(), (QStringList{"+1", "-1", "数量", "做法", "调价", "删除"}));
    tapLine(2);
    EXPECT_EQ(panel()->buttonLabels(), (QStringList{"+1", "-1", "数量", "做法", "调价", "改名", "删除"}));
    EXPECT_FALSE(ui->savePng("staged_order_line_panel").isEmpty());

    // The cases build on one another: the first raises the quantity to 2, the second brings it
    // back to 1, and the third finds it there.
    const struct {
        int line;
        QString button;
        QString after;
    } cases[] = {
        {0, "+1", "0101 2 38.00 76.00"},
        {0, "-1", "0101 1 38.00 38.00"},
        {0, "-1", "0101 1 38.00 38.00"}, // never below 1
    };
    for (const auto& c : cases) {
        // Selected again for each case, because the operation before it closed the panel and
        // returned to the menu.
        tapLine(c.line);
        tapButton(c.button);
        EXPECT_EQ(staged()[c.line], c.after) << c.button.toStdString();
        EXPECT_TRUE(dynamic_cast<views::OrderViewSelectViewOfflineView*>(module->rightView()))
            << "back to the menu after " << c.button.toStdString();
    }
    // The other two lines are still at price 0, so the dish at 38.00 makes up the whole total.
    EXPECT_EQ(module->totalAmount(), "38.00");

    // the quantity, price and cooking forms are not registered: nothing opens
    tapLine(0);
    tapButton("数量");
    EXPECT_EQ(staged()[0], "0101 1 38.00 38.00");

    // the open dish renamed: the name goes to both names; a quantity that
    // is not a number leaves the line as it was
    const struct {
        // One bad field refuses the whole form: with "abc" as quantity or "NaN" as price, the
        // valid new name isn't taken either. The refused rows come first, so they are checked
        // against the untouched line. The last one keeps the price as typed and works out 2 × 9.9
        // = 19.80.
        QString name, num, price;
        QString after;
        QString descript, descriptEn;
    } renames[] = {
        {"石斑鱼", "abc", "9.9", "0199 1 0.00 0.00", "时价海鲜", ""},
        {"石斑鱼", "2", "NaN", "0199 1 0.00 0.00", "时价海鲜", ""},
        {"石斑鱼", "2", "9.9", "0199 2 9.9 19.80", "石斑鱼", "石斑鱼"},
    };
    for (const auto& r : renames) {
        tapLine(2);
        tapButton("改名");
        // Fetched anew in each round, since 改名 is tapped again and may open another form object.
        auto* form = dynamic_cast<views::OrderViewOperationViewFiveOffLine*>(panel()->currentForm());
        ASSERT_TRUE(form);
        form->nameInput()->setText(r.name);
        form->numberInput()->setText(r.num);
        form->priceInput()->setText(r.price);
        ui->stepFrames(2);
        if (r.num == "2" && r.price == "9.9") {
            EXPECT_FALSE(ui->savePng("staged_order_rename").isEmpty());
        }
        // Looked for inside the form, so a 确定 elsewhere on the screen can't be hit.
        ASSERT_TRUE(ui->click(ui->findByText("确定", form)));
        ui->stepFrames(2);
        EXPECT_EQ(staged()[2], r.after) << r.num.toStdString() << " " << r.price.toStdString();
        EXPECT_EQ(LocalPlu::list[2]->descript(), r.descript);
        EXPECT_EQ(LocalPlu::list[2]->descriptEn(), r.descriptEn);
    }

    tapLine(1);
    tapButton("删除");
    EXPECT_EQ(staged(), (QStringList{"0101 1 38.00 38.00", "0199 2 9.9 19.80"}));
    EXPECT_EQ(module->totalNumber(), "3.00");
    EXPECT_EQ(module->totalAmount(), "57.80");
}

TEST_F(StagedOrder, QuantityFormAnswersAreReadAsNumbers)
{
    ScreenRegistry::add<QuantityFormStandIn>("OrderViewOperationViewOne");
    tapDish("0101");
    // Each case starts from the quantity the one before left. "2.50" is stored as 2.5 and gives
    // 2.5 × 38.00 = 95.00; "abc" and "NaN" leave that standing, and 3 then gives 114.00.
    const struct {
        QString typed, after;
    } cases[] = {
        {"2.50", "0101 2.5 38.00 95.00"},
        {"abc", "0101 2.5 38.00 95.00"},
        {"NaN", "0101 2.5 38.00 95.00"},
        {"3", "0101 3 38.00 114.00"},
    };
    for (const auto& c : cases) {
        tapLine(0);
        tapButton("数量");
        auto* form = dynamic_cast<QuantityFormStandIn*>(panel()->currentForm());
        ASSERT_TRUE(form);
        // The form must have been handed the line's current quantity, read here before the typed
        // answer changes it.
        EXPECT_EQ(QuantityFormStandIn::given, LocalPlu::list[0]->number());
        form->type(c.typed);
        ui->stepFrames(2);
        EXPECT_EQ(staged()[0], c.after) << c.typed.toStdString();
    }
}

TEST_F(StagedOrder, HandedToATableInUseAndShownOnItsBill)
{
    tapDish("0101");
    tapDish("0301");
    tapButton("下单");
    ASSERT_TRUE(module->handOverMode());
    auto* view = dynamic_cast<views::OfflineViewRightView*>(module->rightView());
    ASSERT_TRUE(view);
    // The tables come from the server, so the list can be read only once the answers are in.
    settle();
    // only tables in use are offered
    QStringList tables;
    for (const rt::Value& r : view->tableList()->dataProvider()->items())
        tables << model::TableMapRow(r).tableCode();
    const auto inUse = db("SELECT tableno FROM pos_master WHERE sta IN ('I','S') ORDER BY tableno");
    // Without this, an empty list would pass the loop below with nothing checked.
    ASSERT_FALSE(tables.isEmpty());
    for (const QString& t : tables)
        EXPECT_TRUE(std::any_of(inUse.begin(), inUse.end(), [&](const QStringList& r) { return r[0] == t; }))
            << t.toStdString();
    EXPECT_EQ(fieldOf(view->outletList()->dataProvider(), "descript").value(0), "所有");
    EXPECT_FALSE(ui->savePng("staged_order_hand_over").isEmpty());

    // The search ignores case: "a05" finds A05. It leaves a single tile, which makes index 0 below
    // that table.
    module->doSearch("a05");
    ASSERT_EQ(view->tableList()->dataProvider()->length(), 1u);
    clickCell(view->tableList(), 0);
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("确定要将暂存单下到A05桌？", "提示", {"确定", "取消"})}))
        << boxesText();
    // Cancelling sends nothing but leaves the tile chosen, so the next click only clears the
    // choice and it takes one more to be asked again.
    answer("取消");
    EXPECT_TRUE(server->callsTo("saveCachePosOrder").isEmpty());
    clickCell(view->tableList(), 0); // clears the choice, asks nothing
    EXPECT_TRUE(boxes().empty()) << boxesText();
    clickCell(view->tableList(), 0);
    answer("确定");
    settle();

    // Both staged lines travel in one call. The server keeps the quantity as 1.00 where the staged
    // record says 1, and files the rows under the open bill of A05.
    ASSERT_EQ(server->callsTo("saveCachePosOrder").size(), 1);
    EXPECT_EQ(db("SELECT plu_code, number, price, amount, tableno, orderno FROM pos_order "
                 "WHERE accnt = 'P2612270002' ORDER BY id"),
              (std::vector<QStringList>{{"0101", "1.00", "38.00", "38.00", "A05", "0"}, {"0301", "1.00", "15.00", "15.00", "A05", "0"}}));
    // The list is emptied after the server has taken the lines, and the screen moves on to the
    // order view of that bill.
    EXPECT_TRUE(LocalPlu::list.empty());
    auto* order = dynamic_cast<views::OrderView*>(LoginView::viewNavigator()->currentView());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->accnt, "P2612270002");
    settle();
    QStringList names;
    for (const auto& cell : *order->lineList()->helper().usedItemRenderers)
        if (auto* r = dynamic_cast<widgets::HaveOrderListRenderer*>(cell.get()); r && r->unsent())
            names << r->nameText();
    EXPECT_EQ(names, (QStringList{"宫保鸡丁", "青岛啤酒"}));
    EXPECT_FALSE(ui->savePng("staged_order_bill").isEmpty());
}

TEST_F(StagedOrder, AFailedHandOverKeepsTheList)
{
    tapDish("0101");
    tapButton("下单");
    // Loads the tiles while the bill is still open, so A05 is offered although its bill is closed
    // before the tap.
    settle();
    auto* view = dynamic_cast<views::OfflineViewRightView*>(module->rightView());
    ASSERT_TRUE(view);
    // the bill of the tile was closed meanwhile: the server refuses it
    server->db().exec("UPDATE pos_master SET sta = 'O' WHERE accnt = 'P2612270002'");
    module->doSearch("A05");
    clickCell(view->tableList(), 0);
    answer("确定");
    settle();
    // The dish stays staged and the hand-over view stays open, so the operator can choose another
    // table; the server has kept no part of the order.
    EXPECT_EQ(staged(), QStringList{"0101 1 38.00 38.00"});
    EXPECT_EQ(module->rightView(), view);
    EXPECT_TRUE(db("SELECT id FROM pos_order WHERE accnt = 'P2612270002'").empty());
}

} // namespace
