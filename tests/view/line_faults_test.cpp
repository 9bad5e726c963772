// Line operations when the server answers with a fault, on the order screen's
// line panel and on the batch screen against the test POS server: the fault is
// shown, the busy mask lifts, the panel keeps its form, the lines chosen and
// its highlighted button, the bill's lines in the database and on the screen
// are as before, and pressing OK again sends the operation exactly once more.
// Also: the transfer form asks again on every table tapped.
#include "BatchFixture.h"

#include "component/DropDownListPanel3.h"
#include "component/TitleDropDownList2.h"
#include "component/CusDropDownList2.h"
#include "component/DropDownListPanel2.h"
#include "component/YesButton.h"
#include "component/LoadingView.h"
#include "shell/ExceptUtil.h"
#include "renderer/TableListRenderer.h"
#include "ruvo/component/List.h"
#include "view/dialogs/NumberOfCompyFoodView.h"
#include "view/operationview/KitchenMessageBoard.h"
#include "view/operationview/OrderViewOperationViewCopyPlu.h"
#include "view/operationview/OrderViewOperationViewEight.h"
#include "view/operationview/OrderViewOperationViewFive.h"
#include "view/operationview/OrderViewOperationViewFour.h"
#include "view/operationview/OrderViewOperationViewKitchMsg.h"
#include "view/operationview/OrderViewOperationViewKitchMsgForBatch.h"
#include "view/operationview/OrderViewOperationViewRevokePluBatch.h"
#include "view/operationview/OrderViewOperationViewSales.h"
#include "view/orderview/TimingFoodControlView.h"
#include "view/operationview/OrderViewOperationViewNine.h"
#include "view/operationview/OrderViewOperationViewOne.h"
#include "view/operationview/OrderViewOperationViewRevokePlu.h"
#include "view/operationview/OrderViewOperationViewSeven.h"
#include "view/operationview/OrderViewOperationViewSix.h"
#include "view/operationview/OrderViewOperationViewTen.h"
#include "view/operationview/OrderViewOperationViewTwo.h"
#include "view/operationview/ReasonQuantityForm.h"
#include "view/operationview/TableTileGrid.h"

namespace {

using Rows = std::vector<QStringList>;
using testsupport::Box;

// Scripted as the server's answer and then looked up in the shown boxes, so one constant serves
// both ends. The lookup is by substring, and the box may put other words around it.
const QString kFault = QStringLiteral("数据库忙，请稍后再试");

// Base of both parameterised suites and of the plain test at the end. The lambdas in the case
// tables are not members: they get a LineFaults& and reach only public names, so a fixture helper
// that a new row needs has to be republished in the using list below.
class LineFaults : public BatchFixture {
protected:
    void SetUp() override
    {
        // gtest calls only the most derived SetUp, so the base one has to be called by hand, and
        // it comes first so that the handler starts on a fixture that is already set up.
        BatchFixture::SetUp();
        // as the login screen does: faults of calls without their own handler are shown
        ExceptUtil::start();
    }

public:
    // what the table rows below do on the screen
    using BatchFixture::form;
    using BatchFixture::keyIn;
    using BatchFixture::keypadInto;
    using BatchFixture::keys;
    using BatchFixture::panel;
    using BatchFixture::press;
    using BatchFixture::settle;
    using BatchFixture::ui;
    using BatchFixture::batchForm;
    using BatchFixture::batchKeyIn;
    using BatchFixture::batchKeys;
    using BatchFixture::typeInto;
    using BatchFixture::addLine;
    using BatchFixture::tapTab;
    using BatchFixture::pressBatch;
    using BatchFixture::batchPanel;

protected:
    // Every line of the bill, placed and unplaced, and the lines of the
    // other bills (a transfer moves lines there).
    std::string lines()
    {
        // Builds one text out of whole tables, to be compared before and after an operation.
        // SELECT * makes a change in any column count, and ORDER BY id keeps the order in which
        // the database returns rows from looking like a change.
        QStringList out;
        for (const auto& r : db("SELECT * FROM pos_detail ORDER BY id"))
            out << r.join(QLatin1Char('|'));
        for (const auto& r : db("SELECT * FROM pos_order ORDER BY id"))
            out << r.join(QLatin1Char('|'));
        // An operation may write here and leave pos_detail alone. Without this table its retry
        // would look as if nothing had been carried out, and the EXPECT_NE at the end of the tests
        // would fail.
        for (const auto& r : db("SELECT * FROM pos_kitchen_msg ORDER BY id"))
            out << r.join(QLatin1Char('|'));
        for (const auto& r : db("SELECT * FROM pos_open_food_history ORDER BY id"))
            out << r.join(QLatin1Char('|'));
        // A std::string rather than a QString, because gtest prints it readably and shows a
        // line-by-line diff when two texts of several lines differ.
        return out.join(QLatin1Char('\n')).toStdString();
    }
    static bool masked()
    {
        // No LoadingView yet counts as not masked.
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }
    // The ids of the bill's lines as the order screen lists them.
    QStringList shownIds()
    {
        // Reads the data behind the list, not the drawn rows, so lines scrolled out of sight are
        // included, in list order. A list without a data provider gives an empty result.
        QStringList out;
        if (auto data = bill()->lineList()->dataProvider())
            for (const rt::Value& v : data->items())
                out << text(v.get("id"));
        return out;
    }
    QString chosenId() const
    {
        // With no order screen or no selected line the result is an empty string, so a comparison
        // with an expected id fails instead of dereferencing null.
        const rt::Value chosen = m_view ? m_view->lineList()->selectedItem() : rt::Value();
        return chosen.asObject() ? text(chosen.get("id")) : QString();
    }
    bool shownBox(const QString& part) const
    {
        for (const QString& t : ui->boxTexts())
            if (t.contains(part))
                return true;
        return false;
    }
    // A tap on the first table of the transfer grid other than this bill's.
public:
    // Returns the code of the table tapped. It takes the first match in renderer order, so a
    // second call on an unchanged grid taps the same table again, which the retries and the last
    // test rely on. A function that returns a value cannot use ASSERT, so failure is an empty
    // string and callers assert that it is not empty.
    QString tapOtherTable(views::TableTileGrid* grid)
    {
        // Passes over renderers of another type, hidden ones and ones without a row, then over the
        // bill's own table kTable. The order of the conditions matters: the row is read only once
        // the data is known to be there.
        for (const auto& c : *grid->list()->helper().usedItemRenderers)
            if (auto* t = dynamic_cast<TableListRenderer*>(c.get());
                t && c->visible() && !t->data().isNullOrUndefined() && t->row().tableCode() != kTable) {
                // Copied before the tap, so the returned code does not depend on what the tap does
                // to the renderer.
                const QString code = t->row().tableCode();
                // the operator's tap is not the second half of a double click
                ui->advance(600);
                EXPECT_TRUE(ui->click(c));
                settle();
                return code;
            }
        ADD_FAILURE() << "no other table in the grid";
        return {};
    }
public:
    void insertNote(const char* table, const std::map<QString, rt::Value>& row)
    {
        // Goes straight into the test server's database, without a client call. Use it from a
        // case's setup step, so that the row is already part of the snapshot the test compares
        // with.
        server->db().insertRow(QString::fromUtf8(table), row);
    }
    // 确定 of the form the panel shows
    void confirmForm() { confirmIn(panel() ? panel()->currentForm() : nullptr); }
    void confirmBatchForm() { confirmIn(batchPanel() ? batchPanel()->currentForm() : nullptr); }
    // Takes null, which is what both callers pass when there is no panel, and turns it into a test
    // failure. A failed ASSERT leaves only this function, not the lambda or the test that called
    // it.
    void confirmIn(ruvo::UIComponent* f)
    {
        ASSERT_TRUE(f);
        // The search is limited to the form, because message boxes carry a button with the same
        // label.
        auto ok = ui->findByText("确定", f);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(ui->click(ok));
    }
    // The picker's drop-down opened and the row of that label tapped.
    void pickIn(widgets::TitleDropDownList2* picker, const QString& label)
    {
        // Pending work is finished first, so the field's position is measured on a screen that has
        // come to rest.
        settle();
        auto* field = picker->dropDownList.get();
        ui->clickAt(testsupport::UiDriver::centreOf(field).x(), testsupport::UiDriver::centreOf(field).y());
        settle();
        ui->stepFrames(2);
        ASSERT_TRUE(field->panel());
        auto text = ui->findByText(label, field->panel());
        ASSERT_TRUE(text) << label.toStdString();
        const QPointF at = testsupport::UiDriver::centreOf(text.get());
        ui->clickAt(at.x(), at.y());
        ui->stepFrames(2);
        // Covers both kinds of list: one that closes on the row tap, and one that stays open until
        // its own OK button is pressed.
        if (field->panel() && testsupport::UiDriver::isShown(field->panel()))
            ASSERT_TRUE(ui->click(field->panel()->okButton()));
        ui->stepFrames(2);
        // Catches a tap that landed on another row here, where the cause is plain, and not later
        // as an odd result of the operation.
        ASSERT_EQ(picker->text(), label);
    }
    // A template because the forms' reason lists may differ in type; it needs only
    // helper().usedItemRenderers. It reports failure by returning false, so callers wrap it in
    // ASSERT_TRUE.
    template <class L> bool tapReason(L* list, int index)
    {
        // The null checks come before the size is read. The index counts from 0 over the renderers
        // in use: with 3 of them, index 2 is the last that can be tapped and index 3 gives false.
        if (!list || !list->helper().usedItemRenderers || int(list->helper().usedItemRenderers->size()) <= index)
            return false;
        const bool hit = ui->click(list->helper().usedItemRenderers->at(std::size_t(index)));
        settle();
        return hit;
    }
};

// One operation of the line panel: the line it runs on, the button that opens
// its form (none: the last tap is the button), what the operator does in the
// form before the last tap, and the last tap itself.
struct PanelCase {
    // Becomes the last part of the gtest name and part of the screenshot's file name, so it has to
    // be unique within its table and made of letters, digits and underscores.
    const char* name;
    // Chooses the id range as well: 10001 for a placed line, 10101 for an unplaced one. A setup
    // that refers to the line by id has to use the matching number.
    bool placed;
    std::map<QString, QString> columns;
    // When null, no form is opened by the test and the highlighted button is not compared.
    const char* button;
    // The name of the server call that gets the fault and whose calls are counted. Rows may share
    // one, as the return and remove cases do with updateCanclePlu.
    const char* operation;
    // Runs once, before the snapshots. It must not send the operation or leave a box open, since
    // the test asserts that no box is open right after it.
    std::function<void(LineFaults&)> fill;
    // Runs twice, first into the fault and then as the retry, so it has to work from whatever
    // state the refused attempt left on the screen.
    std::function<void(LineFaults&)> send;
    // further lines of the bill the operation needs
    std::function<void(LineFaults&)> setup = {};
};

// One operation of the batch panel on two chosen lines, placed or not; the
// button that opens its form (none: the last tap is the button).
struct BatchCase {
    // The batch counterpart of PanelCase, without columns and setup because the batch test adds
    // the same kind of lines for each row.
    const char* name;
    const char* button;
    const char* operation;
    std::function<void(LineFaults&)> fill;
    std::function<void(LineFaults&)> send;
    // Last and defaulted to true, so only the rows that work on unplaced lines have to spell it
    // out, as a trailing false.
    bool placed = true;
};

class LinePanelFaults : public LineFaults, public ::testing::WithParamInterface<PanelCase> {};

// Runs in three stages: bring the panel to the point just before the last tap and record its
// state, send into a scripted fault and compare with the record, then send again and expect the
// bill to change.
TEST_P(LinePanelFaults, KeepTheFormAndTheChoiceAndSendOnceOnRetry)
{
    const PanelCase& c = GetParam();
    // The line under test gets this id and a second line the next one, 10001 and 10002 or 10101
    // and 10102. With a neighbour on the bill, a choice that jumps to another line after the fault
    // shows up in chosenId().
    const int id = c.placed ? 10001 : 10101;
    addLine(id, c.placed, c.columns);
    addLine(c.placed ? 10002 : 10102, c.placed, {{"descript", "红烧肉"}});
    if (c.setup)
        c.setup(*this);
    // Comes after setup, so the rows a case adds are in the database before the line is tapped and
    // its form opened.
    ASSERT_TRUE(tapLine(id));
    if (c.button)
        ASSERT_TRUE(press(c.button));
    if (c.fill)
        c.fill(*this);
    // An ASSERT that fails inside a lambda ends only that lambda. This line ends the test as well,
    // before a half-filled form is sent.
    ASSERT_FALSE(HasFatalFailure());
    // A box left from filling the form would mix with the fault's box, and answerAll would close
    // it unseen.
    ASSERT_TRUE(ui->boxes().empty()) << boxesText();
    // Recorded after the form is filled, so anything that opening or filling it changed belongs to
    // the starting state and is not blamed on the fault.
    const std::string before = lines();
    const QStringList shown = shownIds();
    // Kept as an address: a form that is closed and replaced by a new one of the same type is
    // meant to count as a change, even if it looks alike.
    auto* formBefore = panel()->currentForm();
    const int highlight = panel()->buttonList()->selectedIndex();

    // Has to come before the send. The script is not cleared before the retry, which is expected
    // to succeed, so the test counts on one scripted fault being used up by one call.
    server->scriptFault(c.operation, "Server.Processing", kFault);
    c.send(*this);
    settle();
    // An ASSERT, because with no call at all the comparisons below would hold for the wrong
    // reason: nothing was sent, so nothing changed.
    ASSERT_EQ(server->callsTo(c.operation).size(), 1) << c.name;
    EXPECT_TRUE(shownBox(kFault)) << c.name << ": " << boxesText();
    // Taken while the fault's box is still open, hence before answerAll closes it.
    EXPECT_FALSE(ui->savePng(QStringLiteral("line_fault_") + c.name).isEmpty());
    ui->answerAll("确定");
    settle();
    EXPECT_FALSE(masked()) << c.name;
    EXPECT_TRUE(panelOpen()) << c.name;
    EXPECT_EQ(panel()->currentForm(), formBefore) << c.name;
    if (c.button)
        EXPECT_EQ(panel()->buttonList()->selectedIndex(), highlight) << c.name;
    // The choice is checked by id and not by position, so a list reloaded in another order still
    // passes here; the order itself is covered by shownIds().
    EXPECT_EQ(chosenId(), QString::number(id)) << c.name;
    EXPECT_EQ(shownIds(), shown) << c.name;
    EXPECT_EQ(lines(), before) << c.name;

    // the same last tap again: one more call, and this one is carried out
    c.send(*this);
    settle();
    ui->answerAll("确定");
    settle();
    // Counts both attempts. A total of 1 would mean that the second tap was swallowed, and 3 that
    // one tap sent the operation twice.
    EXPECT_EQ(server->callsTo(c.operation).size(), 2) << c.name;
    // Only asks for some difference in the tables. What exactly the operation writes is not
    // checked here.
    EXPECT_NE(lines(), before) << c.name;
    EXPECT_FALSE(masked()) << c.name;
}

// No column is overridden, so the line is as addLine makes it by default.
const std::map<QString, QString> kPlain{};

// gtest finds PrintTo by argument-dependent lookup, so both overloads have to stay in the
// namespace of the case types. Without them a failure would print the struct as raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

// Rows without a button leave fill empty and press the panel's button in send. The lambda at the
// end names the tests after the rows, for example
// Lines/LinePanelFaults.KeepTheFormAndTheChoiceAndSendOnceOnRetry/quantity.
INSTANTIATE_TEST_SUITE_P(
    Lines, LinePanelFaults,
    ::testing::Values(
        PanelCase{"quantity", true, {{"flag", "0100000000"}}, "数量", "updateCahngeNum",
                  [](LineFaults& t) { t.keyIn("3"); }, [](LineFaults& t) { t.keys({"OK"}); }},
        PanelCase{"price", false, {{"price", "0"}, {"amount", "0"}}, "调价", "updateCahngePrice",
                  [](LineFaults& t) { t.keyIn("25.5"); }, [](LineFaults& t) { t.keys({"OK"}); }},
        PanelCase{"return", true, kPlain, "退菜", "updateCanclePlu",
                  [](LineFaults& t) {
                      auto* f = dynamic_cast<views::ReasonQuantityForm*>(t.panel()->currentForm());
                      ASSERT_TRUE(f);
                      // Index 1 is the second reason in the list; the other rows of this table
                      // that tap a reason take the first.
                      ASSERT_TRUE(t.tapReason(f->reasonList(), 1));
                      t.keyIn("1");
                  },
                  [](LineFaults& t) { t.keys({"OK"}); }},
        PanelCase{"free", true, kPlain, "赠送", "updateFreePlu",
                  [](LineFaults& t) {
                      auto* f = t.form<views::OrderViewOperationViewTwo>();
                      ASSERT_TRUE(f);
                      ASSERT_TRUE(t.tapReason(f->reasonList(), 0));
                      t.keyIn("1");
                  },
                  [](LineFaults& t) { t.keys({"OK"}); }},
        PanelCase{"discount", true, {{"price", "100"}, {"number", "1"}, {"amount", "100"}}, "折扣", "updateDecPlu",
                  [](LineFaults& t) {
                      auto* f = t.form<views::OrderViewOperationViewSix>();
                      ASSERT_TRUE(f);
                      ASSERT_TRUE(t.tapReason(f->reasonList(), 0));
                      // Keyed into the rate row explicitly, since the form has more than one thing
                      // to fill. The amount that results from 100 and 0.85 is not compared, only
                      // that the bill changed.
                      t.keypadInto(f->rateRow(), "0.85");
                  },
                  [](LineFaults& t) { t.keys({"OK"}); }},
        PanelCase{"service_charge", true, {{"price", "200"}, {"number", "1"}, {"amount", "200"}}, "收服务费",
                  "updateDecPlu",
                  [](LineFaults& t) {
                      auto* f = t.form<views::OrderViewOperationViewTen>();
                      ASSERT_TRUE(f);
                      t.keypadInto(f->rateRow(), "0.15");
                  },
                  [](LineFaults& t) { t.keys({"OK"}); }},
        PanelCase{"remove", false, kPlain, nullptr, "updateCanclePlu", {},
                  [](LineFaults& t) { ASSERT_TRUE(t.press("删除")); }},
        PanelCase{"waive_service_charge", true, kPlain, nullptr, "updateDecPlu", {},
                  [](LineFaults& t) {
                      // The question belongs to the last tap: on the retry it has to be asked and
                      // answered once more, or ui->answer fails.
                      ASSERT_TRUE(t.press("免服务费"));
                      ASSERT_TRUE(t.ui->answer("是"));
                  }},
        PanelCase{"cooking", false, {{"cond_code", "0201,"}, {"cook", "清蒸"}, {"remark", "少盐"}}, "做法",
                  "updatePluCookPrice", [](LineFaults& t) { t.settle(); },
                  [](LineFaults& t) {
                      auto ok = t.ui->findByText("确定", t.panel()->currentForm());
                      ASSERT_TRUE(ok);
                      ASSERT_TRUE(t.ui->click(ok));
                  }},
        PanelCase{"transfer", true, kPlain, "转菜", "updateZhuanSetail",
                  [](LineFaults& t) {
                      auto* f = t.form<views::OrderViewOperationViewNine>();
                      ASSERT_TRUE(f);
                      f->quantityRow()->textinput->setText("1");
                  },
                  [](LineFaults& t) {
                      auto* f = t.form<views::OrderViewOperationViewNine>();
                      ASSERT_TRUE(f);
                      // The tap on the table raises the question and the answer sends the
                      // transfer, so both belong in send and not in fill. The retry taps the same
                      // table and has to be asked again.
                      ASSERT_FALSE(t.tapOtherTable(f->grid()).isEmpty());
                      ASSERT_TRUE(t.ui->answer("确定"));
                  }},
        PanelCase{"rename", false, {{"plu_code", "0199"}, {"descript", "时价海鲜"}, {"flag", "0010000000"}, {"unit", "斤"}},
                  "改名", "updateCahngeDescriptOr",
                  [](LineFaults& t) {
                      auto* f = t.form<views::OrderViewOperationViewFive>();
                      ASSERT_TRUE(f);
                      t.typeInto(f->nameRow(), "东星斑");
                      t.typeInto(f->numberRow(), "1");
                      t.typeInto(f->priceRow(), "168");
                  },
                  [](LineFaults& t) { t.confirmForm(); }},
        PanelCase{"plus_one", false, kPlain, nullptr, "updateDealNum", {},
                  [](LineFaults& t) { ASSERT_TRUE(t.press("+1")); }},
        PanelCase{"minus_one", false, kPlain, nullptr, "updateDealNum", {},
                  [](LineFaults& t) { ASSERT_TRUE(t.press("-1")); }},
        PanelCase{"write_off", true, kPlain, "冲销菜品", "updateRevokePlu", [](LineFaults& t) { t.settle(); },
                  [](LineFaults& t) {
                      auto* f = t.form<views::OrderViewOperationViewRevokePlu>();
                      ASSERT_TRUE(f);
                      // Tapping the reason leads straight to the question, so it is part of the
                      // last tap. The retry taps the reason that was already tapped and still
                      // expects the question.
                      ASSERT_TRUE(t.tapReason(f->reasonGroup(), 0));
                      ASSERT_TRUE(t.ui->answer("确定"));
                  }},
        PanelCase{"copy", true, kPlain, "复制", "savePosOrderCopyPlu2", [](LineFaults& t) { t.settle(); },
                  [](LineFaults& t) {
                      // The two runs start from different places. On the first no dialog is up, so
                      // a table is tapped to open it; after the fault the dialog may still be
                      // open, and then the retry goes on from the quantity without tapping a
                      // table.
                      auto dialog = t.ui->find<views::NumberOfCompyFoodView>();
                      if (!dialog || !dialog->isPopUp()) {
                          auto* f = t.form<views::OrderViewOperationViewCopyPlu>();
                          ASSERT_TRUE(f);
                          ASSERT_FALSE(t.tapOtherTable(f->grid()).isEmpty());
                          dialog = t.ui->find<views::NumberOfCompyFoodView>();
                      }
                      ASSERT_TRUE(dialog && dialog->isPopUp());
                      dialog->quantityRow()->textinput->setText("1");
                      auto ok = t.ui->findByText("确定", dialog.get());
                      ASSERT_TRUE(ok);
                      ASSERT_TRUE(t.ui->click(ok));
                  }},
        PanelCase{"set_menu", true,
                  {{"descript", "商务套餐"}, {"code", "0901"}, {"flag", "1000000000"}, {"price", "88"}, {"number", "1"},
                   {"amount", "88"}, {"tnumber", "5"}},
                  "套餐", "updateOut",
                  [](LineFaults& t) {
                      // The form's list of components has to be filled before its first cell can
                      // be tapped; the line added by this row's setup provides that cell.
                      t.settle();
                      auto* f = t.form<views::OrderViewOperationViewEight>();
                      ASSERT_TRUE(f);
                      auto cells = f->components()->list()->helper().usedItemRenderers;
                      ASSERT_TRUE(cells && !cells->empty());
                      ASSERT_TRUE(t.ui->click(cells->at(0)));
                      t.settle();
                  },
                  [](LineFaults& t) {
                      auto* f = t.form<views::OrderViewOperationViewEight>();
                      ASSERT_TRUE(f);
                      auto out = t.ui->findByText("∨", f);
                      ASSERT_TRUE(out);
                      ASSERT_TRUE(t.ui->click(out));
                  },
                  [](LineFaults& t) {
                      t.addLine(10003, true, {{"descript", "清蒸鱼"}, {"price", "38"}, {"number", "1"},
                                              {"inumber", "5"}, {"flag1", "0000000001"}});
                  }},
        PanelCase{"salesman", true, {{"flag", "00000000000001"}}, "销售员", "updateDataBySql",
                  [](LineFaults& t) {
                      auto* f = t.form<views::OrderViewOperationViewSales>();
                      ASSERT_TRUE(f);
                      t.pickIn(f->picker(), "吴经理");
                  },
                  [](LineFaults& t) { t.confirmForm(); }},
        PanelCase{"kitchen_message", true, kPlain, "厨房消息", "updateKitchenMsg",
                  [](LineFaults& t) {
                      t.settle();
                      auto* f = t.form<views::OrderViewOperationViewKitchMsg>();
                      ASSERT_TRUE(f);
                      // The text is set directly instead of typed, and two frames are then run so
                      // that the form can take it in before it is confirmed.
                      f->board()->freeTextInput()->setText("八点上菜");
                      t.ui->stepFrames(2);
                  },
                  [](LineFaults& t) { t.confirmForm(); }},
        PanelCase{"order_again", true, kPlain, nullptr, "savePosOrder", {},
                  [](LineFaults& t) { ASSERT_TRUE(t.press("加菜")); }},
        PanelCase{"hold_ticket", false, kPlain, nullptr, "updateDataBySql", {},
                  [](LineFaults& t) { ASSERT_TRUE(t.press("不出单")); }},
        PanelCase{"release_ticket", false, {{"flag1", "0000001000"}}, nullptr, "updateDataBySql", {},
                  [](LineFaults& t) { ASSERT_TRUE(t.press("恢复出单")); }},
        PanelCase{"timing", true, {{"flag", "0000100000"}, {"flag1", "001"}, {"descript", "包间计时"}, {"code", "0301"}},
                  "计时", "updatePosDetailForTimingNotByType", [](LineFaults& t) { t.settle(); },
                  [](LineFaults& t) {
                      // The timing control is a window of its own and not the panel's form, so it
                      // is looked up through the driver. The check runs before both sends, which
                      // makes it a condition of the retry that the window is still up after the
                      // fault.
                      auto timing = t.ui->find<views::TimingFoodControlView>();
                      ASSERT_TRUE(timing && timing->isPopUp());
                      ASSERT_TRUE(t.ui->click(timing->stopButton()));
                  },
                  [](LineFaults& t) {
                      // the dish has been timed since the day before
                      t.insertNote("pos_timing_plu_note",
                                               {{"id", rt::Value(9901)},
                                                {"hotel_group_id", rt::Value(1)},
                                                {"hotel_id", rt::Value(11)},
                                                {"accnt", rt::Value(QString("P2612271001"))},
                                                {"detail_id", rt::Value(QString("10001"))},
                                                {"code", rt::Value(QString("0301"))},
                                                {"type", rt::Value(QString("0"))},
                                                {"logdate", rt::Value(QString("2026-12-26 12:00:00"))}});
                  }}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });


// Kept apart from LinePanelFaults because the parameter type differs and a suite takes only one.
class BatchPanelFaults : public LineFaults, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchPanelFaults, KeepTheFormAndTheChoiceAndSendOnceOnRetry)
{
    const BatchCase& c = GetParam();
    // The ids are 20001 to 20003 for placed lines and 20101 to 20103 for unplaced ones. The third
    // line is never tapped, so a fault that leads to all lines being selected changes the recorded
    // choice.
    const int base = c.placed ? 20000 : 20100;
    addLine(base + 1, c.placed, {{"amount", "50.00"}});
    addLine(base + 2, c.placed, {{"amount", "80.00"}, {"descript", "红烧肉"}});
    addLine(base + 3, c.placed, {});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    if (!c.placed)
        tapTab(OrderBatchView::kUnplaced);
    // Each tab has its own list. The selection is read from the one the case works on, before and
    // after the fault.
    ruvo::List* list = c.placed ? v->placedList() : v->unplacedList();
    tapRows({base + 2, base + 1});
    if (c.button)
        pressBatch(c.button);
    if (c.fill)
        c.fill(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ui->boxes().empty()) << boxesText();
    const std::string before = lines();
    const Rows shown = shownRows();
    const QStringList chosen = selected(list);
    // Makes sure that both taps registered. With nothing selected, the later comparison of the
    // choice would be empty against empty and would pass.
    ASSERT_EQ(chosen.size(), 2) << c.name;
    auto* formBefore = batchPanel()->currentForm();
    const QString highlight = batchPanel()->highlighted();
    // Only a case with a button must have a form here. For the others null is allowed and is
    // compared as it is, so no form may appear after the fault either.
    if (c.button) {
        ASSERT_TRUE(formBefore);
    }

    server->scriptFault(c.operation, "Server.Processing", kFault);
    c.send(*this);
    settle();
    // Two lines are chosen but one call is expected: the batch goes to the server as a whole, not
    // line by line.
    ASSERT_EQ(calls(c.operation), 1) << c.name;
    EXPECT_TRUE(shownBox(kFault)) << c.name << ": " << boxesText();
    EXPECT_FALSE(ui->savePng(QStringLiteral("batch_fault_") + c.name).isEmpty());
    ui->answerAll("确定");
    settle();
    EXPECT_FALSE(masked()) << c.name;
    // The form, highlight, selection and shown rows are compared only after the fault. Once the
    // retry has succeeded, the screen is free to change them.
    EXPECT_EQ(batchPanel()->currentForm(), formBefore) << c.name;
    EXPECT_EQ(batchPanel()->highlighted(), highlight) << c.name;
    EXPECT_EQ(selected(list), chosen) << c.name;
    EXPECT_EQ(shownRows(), shown) << c.name;
    EXPECT_EQ(lines(), before) << c.name;

    c.send(*this);
    settle();
    ui->answerAll("确定");
    settle();
    // One call for each attempt, so 2 in total and not 4 for two lines sent twice.
    EXPECT_EQ(calls(c.operation), 2) << c.name;
    EXPECT_NE(lines(), before) << c.name;
    EXPECT_FALSE(masked()) << c.name;
}

// Columns are name, button, operation, fill and send, then false for unplaced lines. An empty pair
// of braces gives an empty std::function, which the test skips.
INSTANTIATE_TEST_SUITE_P(
    Batches, BatchPanelFaults,
    ::testing::Values(
        BatchCase{"discount", "折扣", "updateDecPluBatch2",
                  [](LineFaults& t) {
                      auto* f = t.batchForm<views::OrderViewOperationViewSixForBatch>();
                      ASSERT_TRUE(f);
                      ASSERT_TRUE(t.tapReason(f->reasonList(), 0));
                      t.batchKeyIn("0.9");
                  },
                  [](LineFaults& t) { t.batchKeys({"OK"}); }},
        BatchCase{"service_charge", "收服务费", "updateDecPluBatch",
                  [](LineFaults& t) { t.batchKeyIn("0.1"); }, [](LineFaults& t) { t.batchKeys({"OK"}); }},
        BatchCase{"transfer", "转菜", "updateZhuanSetailBatch", {},
                  [](LineFaults& t) {
                      // The same form class as in the line panel, but fetched from the batch panel
                      // and used without entering a quantity.
                      auto* f = t.batchForm<views::OrderViewOperationViewNine>();
                      ASSERT_TRUE(f);
                      ASSERT_FALSE(t.tapOtherTable(f->grid()).isEmpty());
                      ASSERT_TRUE(t.ui->answer("确定"));
                  }},
        BatchCase{"remove", nullptr, "updateCanclePluBatch", {}, [](LineFaults& t) { t.pressBatch("删除"); }, false},
        BatchCase{"plus_one", nullptr, "updateDealNumBatch", {}, [](LineFaults& t) { t.pressBatch("+1"); }, false},
        BatchCase{"minus_one", nullptr, "updateDealNumBatch", {}, [](LineFaults& t) { t.pressBatch("-1"); }, false},
        BatchCase{"cooking", "做法", "updatePluCookPriceBatch",
                  [](LineFaults& t) {
                      auto* f = t.batchForm<views::OrderViewOperationViewSeven>();
                      ASSERT_TRUE(f);
                      // The row is tapped first to give it the focus, because the text that
                      // follows is typed through the driver and goes to the focused field.
                      ASSERT_TRUE(t.ui->click(f->remarkRow()));
                      t.ui->stepFrames(2);
                      t.ui->type("少辣");
                      t.ui->stepFrames(1);
                  },
                  [](LineFaults& t) { t.confirmBatchForm(); }, false},
        BatchCase{"waive_service_charge", nullptr, "updateDecPluArray", {},
                  [](LineFaults& t) {
                      t.pressBatch("免服务费");
                      ASSERT_TRUE(t.ui->answer("是"));
                  }},
        BatchCase{"kitchen_message", "厨房消息", "updateKitchenMsgBatch",
                  [](LineFaults& t) {
                      auto* f = t.batchForm<views::OrderViewOperationViewKitchMsgForBatch>();
                      ASSERT_TRUE(f);
                      f->board()->freeTextInput()->setText("八点上菜");
                      t.ui->stepFrames(2);
                  },
                  [](LineFaults& t) { t.confirmBatchForm(); }},
        BatchCase{"order_again", nullptr, "savePosOrderBatch", {}, [](LineFaults& t) { t.pressBatch("加菜"); }},
        BatchCase{"write_off", "冲销菜品", "updateRevokePluBatch", [](LineFaults& t) { t.settle(); },
                  [](LineFaults& t) {
                      auto* f = t.batchForm<views::OrderViewOperationViewRevokePluBatch>();
                      ASSERT_TRUE(f);
                      // As with a single line, the reason tap raises the question, so the retry
                      // repeats both steps.
                      ASSERT_TRUE(t.tapReason(f->reasonGroup(), 0));
                      ASSERT_TRUE(t.ui->answer("确定"));
                  }}),
    [](const ::testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

// A transfer refused for a detail line of a set menu leaves the form open; a
// second line's transfer in the same panel asks its question again, on the
// same table too.
TEST_F(LineFaults, TheTransferFormAsksOnEveryTableTapped)
{
    addLine(10001, true, {{"flag1", "0000000001"}, {"inumber", "5"}, {"descript", "红烧肉"}});
    addLine(10002, true, {});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("转菜"));
    auto* f = form<views::OrderViewOperationViewNine>();
    ASSERT_TRUE(f);
    f->quantityRow()->textinput->setText("1");
    const QString target = tapOtherTable(f->grid());
    ASSERT_FALSE(target.isEmpty());
    // Built from the code of the table actually tapped, and compared with the complete list of
    // boxes, so title, wording, buttons and the number of boxes all have to match.
    const std::vector<Box> question{box("提示", "确定要转菜到" + target + "桌？", {"确定", "取消"})};
    EXPECT_EQ(ui->boxes(), question);
    ASSERT_TRUE(ui->answer("确定"));
    settle();
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "明细菜不能单独转菜！", {"确定"})}));
    ui->answerAll("确定");

    // the same table once more, on the same line: asked again
    ASSERT_EQ(tapOtherTable(f->grid()), target);
    EXPECT_EQ(ui->boxes(), question);
    // Cancelled, so this attempt sends nothing and the form is ready for the next line.
    ASSERT_TRUE(ui->answer("取消"));
    settle();

    // another line, the same table: asked, and moved
    ASSERT_TRUE(tapLine(10002));
    ASSERT_TRUE(press("转菜"));
    // The very same form object serves the second line. A table remembered from the first line
    // would still be in it, which is why the question on that table is checked again here.
    ASSERT_EQ(form<views::OrderViewOperationViewNine>(), f);
    f->quantityRow()->textinput->setText("1");
    ASSERT_EQ(tapOtherTable(f->grid()), target);
    EXPECT_EQ(ui->boxes(), question);
    EXPECT_FALSE(ui->savePng("line_transfer_asked_again").isEmpty());
    ASSERT_TRUE(ui->answer("确定"));
    settle();
    // Four taps on tables would be too many to count on: of the three made here, one was refused
    // and one cancelled, and only the last reaches the server.
    EXPECT_EQ(server->callsTo("updateZhuanSetail").size(), 1);
    // Index 2, the third argument, holds the line id, which shows that the call was for the second
    // line and not for the one tapped first.
    EXPECT_EQ(lastArgs("updateZhuanSetail").value(2), "10002");
    // The refused line is still on its own bill.
    EXPECT_EQ(db("SELECT accnt FROM pos_detail WHERE id = 10001"), (Rows{{kBill}}));
}

} // namespace
