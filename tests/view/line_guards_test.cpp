// The line-operation panel's own refusals and the arguments it hands the
// server, on the order screen against the test POS server: a refusal shows
// its text, opens no form and sends nothing; an accepted answer sends the
// line it was asked on.
#include "LineOpsFixture.h"

#include "component/AppPageList.h"
#include "component/DropDownListPanel3.h"
#include "component/TitleDropDownList2.h"
#include "renderer/TableListRenderer.h"
#include "ruvo/component/List.h"
#include "ruvo/component/PageList.h"
#include "view/dialogs/NumberOfCompyFoodView.h"
#include "view/operationview/OrderViewOperationViewCopyPlu.h"
#include "view/operationview/OrderViewOperationViewNine.h"
#include "view/operationview/OrderViewOperationViewRevokePlu.h"
#include "view/operationview/OrderViewOperationViewEight.h"
#include "view/operationview/OrderViewOperationViewSeven.h"
#include "view/operationview/OrderViewOperationViewTen.h"
#include "view/operationview/ReasonQuantityForm.h"
#include "view/operationview/TableTileGrid.h"

namespace {

using Rows = std::vector<QStringList>;
using testsupport::Box;

class LineGuards : public LineOpsFixture {
protected:
    // The first table of the grid other than this bill's; its code (and bill).
    QString tapOtherTable(views::TableTileGrid* grid, QString* accnt = nullptr)
    {
        for (const auto& c : *grid->list()->helper().usedItemRenderers)
            if (auto* t = dynamic_cast<TableListRenderer*>(c.get());
                t && c->visible() && !t->data().isNullOrUndefined() && t->row().tableCode() != kTable) {
                const QString code = t->row().tableCode();
                if (accnt)
                    *accnt = t->row().accnt();
                // the operator's tap is not the second half of a double click
                ui->advance(600);
                EXPECT_TRUE(ui->click(c));
                settle();
                return code;
            }
        ADD_FAILURE() << "no other table in the grid";
        return {};
    }
    bool tapFirst(ruvo::List* list)
    {
        if (!list)
            return false;
        for (const auto& c : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(c.get()); r && !r->data().isNullOrUndefined()) {
                const bool hit = ui->click(c);
                settle();
                return hit;
            }
        return false;
    }
    int sentCount(const QStringList& operations) const
    {
        int n = 0;
        for (const auto& op : operations)
            n += int(server->callsTo(op).size());
        return n;
    }
    static inline const QStringList kLineOperations{"updateCanclePlu", "updateFreePlu", "updateCancleFreePlu",
                                                    "updateZhuanSetail", "updatePluCookPrice", "updateRevokePlu"};
};

// Refusals before any form: the text, no form, the panel open, nothing sent.
TEST_F(LineGuards, ReturnAndFreeRefuseQuantitiesOfNothingSetMainDishesAndComponents)
{
    option("stand_not_arrow_cancel", "T");
    struct Case {
        const char* name;
        int id;
        Columns columns;
        const char* button;
        Box refusal;
    };
    const std::vector<Case> cases{
        {"return_zero", 10001, {{"number", "0"}, {"amount", "0"}}, "退菜",
         box("提示信息:", "数量小于等于0，不能进行退菜操作", {"确定"})},
        {"return_negative", 10002, {{"number", "-1"}, {"amount", "-15"}}, "退菜",
         box("提示信息:", "数量小于等于0，不能进行退菜操作", {"确定"})},
        {"return_set_main_dish", 10003, {{"flag", "1000000000"}, {"descript", "商务套餐"}}, "退菜",
         box("提示", "套餐主菜不允许使用退菜功能!", {"确定"})},
        {"free_component", 10004, {{"flag1", "0000000001"}, {"inumber", "5"}}, "赠送",
         box("提示信息:", "套菜明细菜不允许赠送", {"确定"})},
        {"free_zero", 10005, {{"number", "0"}, {"amount", "0"}}, "赠送",
         box("提示信息:", "数量小于等于0，不能进行赠送操作", {"确定"})},
        {"free_negative", 10006, {{"number", "-2"}, {"amount", "-30"}}, "赠送",
         box("提示信息:", "数量小于等于0，不能进行赠送操作", {"确定"})},
    };
    for (const auto& c : cases)
        addLine(c.id, true, c.columns);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tapLine(c.id));
        ASSERT_TRUE(press(c.button));
        EXPECT_EQ(ui->boxes(), (std::vector<Box>{c.refusal}));
        ui->answerAll("确定");
        EXPECT_EQ(panel()->currentForm(), nullptr);
        EXPECT_TRUE(panelOpen());
        EXPECT_EQ(sentCount(kLineOperations), 0);
    }
    EXPECT_EQ(db("SELECT id, number, flag1 FROM pos_detail WHERE id IN (10001, 10004) ORDER BY id"),
              (Rows{{"10001", "0.00", "0000000000"}, {"10004", "2.00", "0000000001"}}));
}

// A set menu goes back whole or not at all; its whole quantity is sent.
TEST_F(LineGuards, ASetMenuIsReturnedWholeOnly)
{
    addLine(10001, true, {{"flag", "1000000000"}, {"descript", "商务套餐"}, {"price", "88"}, {"amount", "176"}});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("退菜"));
    auto* f = dynamic_cast<views::ReasonQuantityForm*>(panel()->currentForm());
    ASSERT_TRUE(f);
    ASSERT_TRUE(ui->click(f->reasonList()->helper().usedItemRenderers->at(1)));
    keyIn("1");
    keys({"OK"});
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "退套菜只能全退，然后重新点！", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_TRUE(server->callsTo("updateCanclePlu").isEmpty());
    EXPECT_EQ(db("SELECT number FROM pos_detail WHERE id = 10001"), (Rows{{"2.00"}}));
    keyIn("2");
    keys({"OK"});
    EXPECT_EQ(lastArgs("updateCanclePlu"), (QStringList{kTable, "0", "10001", "[R02]客人不要", "2"}));
    EXPECT_FALSE(panelOpen());
}

// 转菜: a component is refused after the answer, a whole line moves with the
// quantity and the target the form gave.
class LineTransfer : public LineGuards {
protected:
    // 转菜 of one unit of the line to the first other table; that table and its bill.
    std::pair<QString, QString> transferOne(int id)
    {
        if (!tapLine(id) || !press("转菜"))
            return {};
        auto* f = form<views::OrderViewOperationViewNine>();
        if (!f)
            return {};
        f->quantityRow()->textinput->setText("1");
        QString accnt;
        const QString target = tapOtherTable(f->grid(), &accnt);
        EXPECT_TRUE(ui->answer("确定"));
        settle();
        return {target, accnt};
    }
};

TEST_F(LineTransfer, AComponentIsRefused)
{
    addLine(10001, true, {{"flag1", "0000000001"}, {"inumber", "5"}, {"descript", "红烧肉"}});
    ASSERT_FALSE(transferOne(10001).first.isEmpty());
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "明细菜不能单独转菜！", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_TRUE(server->callsTo("updateZhuanSetail").isEmpty());
    EXPECT_EQ(db("SELECT accnt, number FROM pos_detail WHERE id = 10001"), (Rows{{kBill, "2.00"}}));
}

TEST_F(LineTransfer, AWholeLineSendsTheQuantityAndTheTarget)
{
    addLine(10002, true, {});
    const auto [target, accnt] = transferOne(10002);
    ASSERT_FALSE(target.isEmpty());
    EXPECT_EQ(lastArgs("updateZhuanSetail"), (QStringList{kTable, "0", "10002", "1", accnt, target}));
    EXPECT_FALSE(panelOpen());
}

// 做法 and 冲销菜品 send what their forms answered for the line on screen.
TEST_F(LineGuards, CookingAndWriteOffSendTheirFormsAnswerForTheLine)
{
    addLine(10101, false, {{"cond_code", "0201,"}, {"cook", "清蒸"}, {"remark", "少盐"}});
    addLine(10001, true, {});
    ASSERT_TRUE(tapLine(10101));
    ASSERT_TRUE(press("做法"));
    auto* cooking = form<views::OrderViewOperationViewSeven>();
    ASSERT_TRUE(cooking);
    settle();
    const auto ok = ui->findByText("确定", cooking);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ui->click(ok));
    settle();
    ASSERT_EQ(server->callsTo("updatePluCookPrice").size(), 1);
    EXPECT_EQ(lastArgs("updatePluCookPrice").mid(0, 6), (QStringList{kTable, "1", "10101", "", "少盐", "少盐"}));
    EXPECT_FALSE(panelOpen());

    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("冲销菜品"));
    auto* writeOff = form<views::OrderViewOperationViewRevokePlu>();
    ASSERT_TRUE(writeOff);
    bool tapped = false;
    for (const auto& c : *writeOff->reasonGroup()->helper().usedItemRenderers)
        if (ui->visibleTexts(c.get()).contains("客人不要")) {
            ASSERT_TRUE(ui->click(c));
            tapped = true;
            break;
        }
    ASSERT_TRUE(tapped);
    settle();
    ASSERT_TRUE(ui->answer("确定"));
    settle();
    EXPECT_EQ(lastArgs("updateRevokePlu", 0), (QStringList{kBill, "10001", "R02/客人不要"}));
    EXPECT_EQ(db("SELECT number, reason FROM pos_detail WHERE accnt = ? AND code = '0301' ORDER BY id", {rt::Value(kBill)}),
              (Rows{{"2.00", ""}, {"-2.00", "R02/客人不要"}}));
    EXPECT_FALSE(panelOpen());
}

// 复制 tells the copy form the line's kind: "1" unplaced, "2" placed.
TEST_F(LineGuards, CopySendsTheKindOfTheLine)
{
    addLine(10101, false, {});
    addLine(10001, true, {});
    for (const auto& [id, type] : std::vector<std::pair<int, QString>>{{10101, "1"}, {10001, "2"}}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(tapLine(id));
        ASSERT_TRUE(press("复制"));
        auto* f = form<views::OrderViewOperationViewCopyPlu>();
        ASSERT_TRUE(f);
        settle();
        ASSERT_FALSE(tapOtherTable(f->grid()).isEmpty());
        auto dialog = ui->find<views::NumberOfCompyFoodView>();
        ASSERT_TRUE(dialog);
        dialog->quantityRow()->textinput->setText("1");
        const auto ok = ui->findByText("确定", dialog.get());
        ASSERT_TRUE(ok);
        ASSERT_TRUE(ui->click(ok));
        settle();
        const auto calls = server->callsTo("savePosOrderCopyPlu2");
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_EQ(text(calls.back().arg(1)), kBill);
        EXPECT_EQ(text(calls.back().arg(3)), type);
        ui->answerAll("确定");
        // the panel is still there with the copy form; another line takes a fresh tap
        if (panelOpen() && bill()->lineList()->selectedItem().asObject())
            tapLine(id);
    }
}

// The service-charge modes on a complimentary line, and a mode the form does
// not know: the typed rate is warned about and nothing is computed.
struct ModeCase {
    const char* name;
    const char* mode;
    const char* flag1;
    const char* warning;
    const char* rateAfter;   // "服务" after the warning
    const char* amountAfter; // "金额" after the warning
};

class ServiceChargeModes : public LineOpsFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ServiceChargeModes, WarnInsteadOfComputing)
{
    const ModeCase& c = GetParam();
    option("discount_mode_flag", c.mode);
    addLine(10001, true, {{"price", "200"}, {"number", "1"}, {"amount", "200"}, {"srv", "20"}, {"flag1", c.flag1}});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("收服务费"));
    auto* f = form<views::OrderViewOperationViewTen>();
    ASSERT_TRUE(f);
    EXPECT_EQ((QStringList{rowText(f->rateRow()), rowText(f->amountRow())}), (QStringList{"0.10", "220.00"}));
    keypadInto(f->rateRow(), "0.3");
    ui->advance(650);
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", c.warning, {"确定"})}));
    EXPECT_FALSE(ui->savePng(QStringLiteral("lineops2_service_mode_") + c.name).isEmpty());
    ui->answerAll("确定");
    EXPECT_EQ((QStringList{rowText(f->rateRow()), rowText(f->amountRow())}), (QStringList{c.rateAfter, c.amountAfter}));
    EXPECT_TRUE(server->callsTo("updateDecPlu").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    LineGuards, ServiceChargeModes,
    ::testing::Values(
        ModeCase{"after_discount", "1", "0000100000", "赠送菜'折扣后计算服务费模式'下，菜项的服务费费率为0", "0.3", "220.00"},
        ModeCase{"free_dishes_exempt", "2", "0000100000", "在'赠送菜免服务费模式'下，不要对菜项设置服务费操作", "0.10",
                 "220.00"},
        ModeCase{"unknown", "3", "0000000000", "未设置折扣模式参数,请设置该参数", "0.3", "220.00"}),
    [](const ::testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

// The set-menu form moves a chosen line of the bill into the set: the server
// makes it a component and the form shows it among the set's dishes.
TEST_F(LineGuards, TheSetMenuFormMovesALineIn)
{
    addLine(10001, true, {{"descript", "商务套餐"}, {"code", "0901"}, {"flag", "1000000000"}, {"price", "88"},
                          {"number", "1"}, {"amount", "88"}, {"tnumber", "5"}});
    addLine(10002, true, {{"descript", "红烧肉"}, {"price", "30"}, {"inumber", "5"}, {"flag1", "0000000001"}});
    addLine(10004, true, {{"descript", "米饭"}, {"price", "2"}, {"number", "1"}, {"amount", "2"}});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("套餐"));
    auto* f = form<views::OrderViewOperationViewEight>();
    ASSERT_TRUE(f);
    settle();
    ASSERT_EQ(f->candidates()->list()->dataProvider()->length(), 1);
    f->moveIn();
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "请选择要转入的明细菜！", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_TRUE(server->callsTo("updateIn").isEmpty());
    ASSERT_TRUE(ui->click(f->candidates()->list()->helper().usedItemRenderers->at(0)));
    f->moveIn();
    settle();
    EXPECT_EQ(lastArgs("updateIn", 0), (QStringList{kBill, kTable, "0", "10004,", "10001"}));
    EXPECT_EQ(db("SELECT inumber, flag1 FROM pos_detail WHERE id = 10004"), (Rows{{"5", "0000000001"}}));
    EXPECT_EQ(f->components()->list()->dataProvider()->length(), 2);
    EXPECT_EQ(f->candidates()->list()->dataProvider()->length(), 0);
    EXPECT_TRUE(panelOpen());
}

} // namespace
