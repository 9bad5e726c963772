// The guest list of a bill, opened by its registered name as the order
// screen opens it, against the test POS server: the recalculation, the
// rows and totals, sorting, 打印 and 取消.

#include "OrderEntryFixture.h"
#include "OrderFixture.h"

#include "component/AppPageList.h"
#include "renderer/OrderDetailRenderer.h"
#include "shell/IOpenerFields.h"
#include "view/orderview/OrderDetailView.h"

#include <algorithm>
#include <map>

namespace {

using views::OrderDetailView;

const QString kBill = "P2612279001";

class GuestList : public OrderEntryFixture {
protected:
    void SetUp() override
    {
        OrderEntryFixture::SetUp();
        if (HasFatalFailure())
            return;
        auto& d = server->db();
        d.insertRow("pos_master", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                   {"accnt", rt::Value(kBill)}, {"tableno", rt::Value(QString("A07"))},
                                   {"pccode", rt::Value(QString("100"))}, {"sta", rt::Value(QString("I"))},
                                   {"mode", rt::Value(QString("0"))}, {"dsc", rt::Value(QString("0"))},
                                   {"srv", rt::Value(QString("0"))}});
        struct Line {
            const char *code, *descript, *price, *number, *amount, *sta, *flag, *flag1, *tax, *tax0, *empid1;
        };
        const Line placed[] = {
            {"0101", "宫保鸡丁", "30", "1", "30", "I", "0000000000", "0000001000", "1.00", "0.50", ""},
            {"0102", "鱼香肉丝", "20", "1", "20", "I", "0000000001", "0000000000", "", "", "SM01"},
            {"ML", "抹零", "5", "1", "5", "I", "0000000000", "0000000000", "", "", ""},
            {"0103", "麻婆豆腐", "100", "1", "100", "X", "0000000000", "0000000000", "", "", ""},
            {"0402", "米饭", "0", "1", "0", "I", "0000000000", "0000000000", "", "", ""},
        };
        for (const auto& l : placed)
            d.insertRow("pos_detail",
                        {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(kBill)},
                         {"code", rt::Value(QString(l.code))}, {"descript", rt::Value(QString(l.descript))},
                         {"price", rt::Value(QString(l.price))}, {"number", rt::Value(QString(l.number))},
                         {"amount", rt::Value(QString(l.amount))}, {"sta", rt::Value(QString(l.sta))},
                         {"flag", rt::Value(QString(l.flag))}, {"flag1", rt::Value(QString(l.flag1))},
                         {"tax", rt::Value(QString(l.tax))}, {"tax0", rt::Value(QString(l.tax0))},
                         {"empid1", rt::Value(QString(l.empid1))}, {"orderno", rt::Value(QString("1"))},
                         {"create_user", rt::Value(QString("ADMIN"))}});
        d.insertRow("pos_order", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                  {"accnt", rt::Value(kBill)}, {"plu_code", rt::Value(QString("0201"))},
                                  {"descript", rt::Value(QString("拍黄瓜"))}, {"price", rt::Value(QString("10"))},
                                  {"number", rt::Value(QString("1"))}, {"amount", rt::Value(QString("10"))},
                                  {"sta", rt::Value(QString("I"))}, {"orderno", rt::Value(QString("0"))},
                                  {"flag1", rt::Value(QString("0000000000"))}});
    }
    void TearDown() override
    {
        if (view)
            ruvo::PopUpManager::removePopUp(view.get());
        view.reset();
        OrderEntryFixture::TearDown();
    }
    // Opened as the order screen opens it: non-modal, fields by name, centred, initPage.
    OrderDetailView* open(const QString& dsc = "0.10", const QString& srv = "0.10", const QString& mode = "A")
    {
        if (!view)
            view = ScreenRegistry::makePopUp("OrderDetailView");
        auto* f = dynamic_cast<IOpenerFields*>(view.get());
        if (!f)
            return nullptr;
        ruvo::PopUpManager::addPopUp(view, nullptr, false, true);
        for (const auto& [k, v] : std::vector<std::pair<QString, QString>>{
                 {"accnt", kBill}, {"tableNo", "A07"}, {"mode", mode}, {"dsc", dsc}, {"srv", srv}})
            EXPECT_TRUE(f->setOpenerField(k, rt::Value(v))) << k.toStdString();
        ruvo::PopUpManager::centerPopUp(view.get());
        f->runOpenerOperation("initPage");
        settle();
        return dynamic_cast<OrderDetailView*>(view.get());
    }
    // The shown rows: the texts of their cells.
    std::vector<QStringList> shown()
    {
        ui->stepFrames(2);
        // cells are pooled: their order is the rows' positions
        std::map<int, QStringList> byRow;
        auto* v = dynamic_cast<OrderDetailView*>(view.get());
        for (const auto& c : *v->list()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::OrderDetailRenderer*>(c.get()); r && !r->texts()[2].isEmpty())
                byRow[r->index()] = r->texts();
        std::vector<QStringList> out;
        for (const auto& [i, texts] : byRow)
            out.push_back(texts);
        return out;
    }
    QStringList column(int i)
    {
        QStringList out;
        for (const auto& r : shown())
            out << r[i];
        return out;
    }
    void clickHeader(int cell)
    {
        auto* v = dynamic_cast<OrderDetailView*>(view.get());
        ASSERT_TRUE(ui->click(v->header()->cells()[std::size_t(cell)]));
        ui->advance(1000); // two clicks in a row are not one double click
    }

    std::shared_ptr<ruvo::UIComponent> view;
};

enum Col { No, Code, Name, PriceNumber, Amount, Srv, Tax, Dsc, Sta, Cook, Info, User, SaleMan, Time };

TEST_F(GuestList, RecalculatesThenListsTheLinesWithTheirTotal)
{
    auto* v = open();
    ASSERT_TRUE(v);
    const auto calls = server->callsTo("updateDataBySql");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].arg(0).toString(), "CALL up_pos_order_mode_calc(1, 11, 'P2612279001', 'A', 0.10, 0.10)");
    EXPECT_EQ(db("SELECT mode, dsc, srv FROM pos_master WHERE accnt = ?", {rt::Value(kBill)}),
              (std::vector<QStringList>{{"A", "0.10", "0.10"}}));

    const auto rows = shown();
    ASSERT_EQ(rows.size(), 6u) << "four placed lines but 抹零, one unsent, the total";
    EXPECT_EQ(column(Name), (QStringList{"宫保鸡丁", "*鱼香肉丝", "麻婆豆腐", "米饭", "拍黄瓜", "合计"}));
    EXPECT_EQ(column(No), (QStringList{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(rows[0][Tax], "1.50") << "tax and tax0 shown together";
    EXPECT_EQ(rows[1][SaleMan], "SM01");
    EXPECT_EQ(rows[4][SaleMan], "");
    EXPECT_EQ(rows[4][Info], "");
    // the total: the line in state X and the tax0 are left out
    EXPECT_EQ((QStringList{rows[5][Amount], rows[5][Srv], rows[5][Tax], rows[5][Dsc], rows[5][Info]}),
              (QStringList{"60.00", "6.00", "1.00", "6.00", "60.00"}));
    for (const auto& r : rows)
        for (const auto& cell : r)
            EXPECT_FALSE(cell.contains("NaN"));
    // unsent lines in red, the held-back line with its bar
    auto cells = ui->findAll<widgets::OrderDetailRenderer>();
    int red = 0, bars = 0;
    for (const auto& c : cells)
        if (!c->texts()[Name].isEmpty()) {
            red += c->redAt(Code) && c->redAt(Name);
            bars += c->heldBack();
        }
    EXPECT_EQ(red, 1);
    EXPECT_EQ(bars, 1);
    EXPECT_FALSE(ui->savePng("guest_list").isEmpty());
}

TEST_F(GuestList, AValueThatIsNotANumberIsNeverSent)
{
    const struct {
        QString dsc, srv;
    } cases[] = {{"abc", "0.10"}, {"0.10", "NaN"}, {"1e2", "0"}, {"0.1; DROP TABLE pos_master", "0"}};
    for (const auto& c : cases) {
        server->clearRecords();
        open(c.dsc, c.srv);
        EXPECT_TRUE(server->callsTo("updateDataBySql").isEmpty()) << c.dsc.toStdString();
        ASSERT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_EQ(boxes()[0].title, "提示");
        EXPECT_FALSE(boxes()[0].text.contains("NaN"));
        ui->answerAll("确定");
        // the bill is listed as the server holds it, nothing recalculated
        EXPECT_EQ(db("SELECT mode FROM pos_master WHERE accnt = ?", {rt::Value(kBill)}),
                  (std::vector<QStringList>{{"0"}}));
        EXPECT_EQ(shown().size(), 6u);
        for (const auto& r : shown())
            for (const auto& cell : r)
                EXPECT_FALSE(cell.contains("NaN"));
    }
    // an empty rate reads as 0; quotes in the mode stay inside the literal
    server->clearRecords();
    open("", "", "A'B");
    ASSERT_EQ(server->callsTo("updateDataBySql").size(), 1);
    EXPECT_EQ(server->callsTo("updateDataBySql")[0].arg(0).toString(),
              "CALL up_pos_order_mode_calc(1, 11, 'P2612279001', 'A''B', 0.00, 0.00)");
}

TEST_F(GuestList, HeaderSortsAndTurnsTheDirection)
{
    open();
    // the total row is sorted with the lines
    auto lines = [this] { return column(Name); };
    clickHeader(Name); // the first sort is descending
    const QStringList down = lines();
    clickHeader(Amount); // sorts nothing, still turns the direction
    EXPECT_EQ(lines(), down);
    clickHeader(Name); // so descending again
    EXPECT_EQ(lines(), down);
    clickHeader(Name); // and now ascending
    QStringList up = lines();
    std::reverse(up.begin(), up.end());
    EXPECT_EQ(up, down);
    EXPECT_NE(lines(), down);
    // descending by code; the total row, without one, last
    clickHeader(Code);
    EXPECT_EQ(column(Code), (QStringList{"0402", "0201", "0103", "0102", "0101", ""}));
}

TEST_F(GuestList, PrintAsksAboutZeroPricesAndCancelTellsTheScreen)
{
    auto* v = open();
    v->print();
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("有零价格或零数量的菜，确定打印？", "提示", {"是", "否"})}));
    answer("否");
    settle();
    EXPECT_TRUE(server->callsTo("getPosBillDtoByAccnt").isEmpty());
    v->print();
    ui->stepFrames(2);
    answer("是");
    settle();
    EXPECT_EQ(server->callsTo("getPosBillDtoByAccnt").size(), 1);

    int told = 0;
    v->addEventListener(OrderDetailView::MASTER_CHANGED_ONLY, [&](rt::Event&) { ++told; });
    ASSERT_TRUE(ui->clickText("取消"));
    ui->stepFrames(2);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(testsupport::UiDriver::isShown(v));
}

// The guest list as the order screen's "客人清单" opens it: on the bill
// shown, with that bill's discount mode, discount and service rate; its
// "取消" has the order screen read the bill again.
class GuestListOnTheOrderScreen : public OrderFixture {
protected:
    // The names of the rows the guest list shows, in order.
    QStringList names(const OrderDetailView& list)
    {
        ui->stepFrames(2);
        std::map<int, QString> byRow;
        for (const auto& c : *list.list()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::OrderDetailRenderer*>(c.get()); r && !r->texts()[Name].isEmpty())
                byRow[r->index()] = r->texts()[Name];
        QStringList out;
        for (const auto& [i, name] : byRow)
            out << name;
        return out;
    }
    int loads() const { return server->callsTo("getPosMasterDtoByAccnt").size(); }
};

TEST_F(GuestListOnTheOrderScreen, OpensOnTheBillShownAndItsCancelReloadsTheBill)
{
    server->db().exec("UPDATE pos_master SET mode = 'A', dsc = '0.10', srv = '0.05' WHERE accnt = 'P2612270001'");
    auto* v = open("P2612270001", "A02");
    ASSERT_TRUE(v);
    server->clearRecords();
    clickButton(v, "客人清单");
    settle();
    auto list = ui->find<OrderDetailView>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isPopUp());
    EXPECT_TRUE(testsupport::UiDriver::isShown(list.get()));
    // centred over the order screen, as far as the window lets it: a list a
    // little taller than the screen moves up to keep its bottom in the window
    const QPointF centre = testsupport::UiDriver::centreOf(list.get()), screen = testsupport::UiDriver::centreOf(v);
    EXPECT_NEAR(centre.x(), screen.x(), 1);
    EXPECT_NEAR(centre.y(), screen.y(), 2);
    EXPECT_GE(centre.y() - list->height() / 2, 0);
    EXPECT_LE(centre.y() + list->height() / 2, 769);
    // recalculated under the bill's own mode, discount and service rate, then read
    ASSERT_EQ(server->callsTo("updateDataBySql").size(), 1);
    EXPECT_EQ(text(server->callsTo("updateDataBySql")[0].arg(0)),
              "CALL up_pos_order_mode_calc(1, 11, 'P2612270001', 'A', 0.10, 0.05)");
    ASSERT_EQ(server->callsTo("getPosMasterDtoByAccnt").size(), 1);
    const auto read = server->callsTo("getPosMasterDtoByAccnt")[0];
    EXPECT_EQ((QStringList{text(read.arg(0)), text(read.arg(1)), text(read.arg(2))}),
              (QStringList{"P2612270001", "A02", ""}));
    EXPECT_EQ(names(*list), (QStringList{"宫保鸡丁", "青岛啤酒", "合计"}));
    EXPECT_FALSE(ui->savePng("guest_list_from_order_screen").isEmpty());

    // 取消: the list goes and the order screen reads the bill again
    const int before = loads();
    auto cancel = ui->findByText("取消", list.get());
    ASSERT_TRUE(cancel);
    ASSERT_TRUE(ui->click(cancel));
    settle();
    EXPECT_FALSE(list->isPopUp());
    EXPECT_EQ(loads(), before + 1);
    EXPECT_EQ(text(server->callsTo("getPosMasterDtoByAccnt").last().arg(2)), "I");
    EXPECT_EQ(v->posMaster()->accnt(), "P2612270001");

    // the same list on the next bill; a click outside closes it and reads nothing
    open("P2612270006", "C01");
    clickButton(v, "客人清单");
    settle();
    EXPECT_EQ(ui->find<OrderDetailView>(), list);
    EXPECT_TRUE(list->isPopUp());
    EXPECT_EQ(names(*list), (QStringList{"时价海鲜", "鱼香肉丝", "合计"}));
    const int after = loads();
    ui->clickAt(1023, 400);
    settle();
    EXPECT_FALSE(list->isPopUp());
    EXPECT_EQ(loads(), after);
}

} // namespace
