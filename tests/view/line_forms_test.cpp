// The cooking-request, kitchen-message, write-off, transfer and copy forms
// opened by name as the line and batch panels open them, and the
// whole-bill kitchen message opened from the table map.
#include "LineFormFixture.h"

#include "component/ModeTitleTextInput.h"
#include "component/SearchTextInput.h"
#include "component/ModeTitleTextArea.h"
#include "entity/PosMaster.h"
#include "renderer/HandListRenderer9.h"
#include "ruvo/component/ButtonGroup.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "util/SQLHelper.h"
#include "util/cache/BaseDaoImpl.h"
#include "view/dialogs/KitchenMessageChange.h"
#include "view/dialogs/NumberOfCompyFoodView.h"
#include "view/operationview/KitchenMessageBoard.h"
#include "view/operationview/OrderViewOperationViewCopyPlu.h"
#include "view/operationview/OrderViewOperationViewKitchMsg.h"
#include "view/operationview/OrderViewOperationViewNine.h"
#include "view/operationview/OrderViewOperationViewRevokePlu.h"
#include "view/operationview/OrderViewOperationViewSeven.h"
#include "view/operationview/TableTileGrid.h"

namespace {

using lineforms::texts;
using views::OrderViewOperationViewSeven;

// Drives each form through the fixture: a test opens it by name with its parameters, taps cells,
// then compares three results. These are the events collected in heard, the message boxes, and the
// rows left in the server's database. The helpers here read one database value, read or tap table
// tiles, and build a small bill. heard and the server's records live on across the steps of a
// test, so loops that reuse them clear them first.
class LineForms : public lineforms::LineFormFixture {
protected:
    // A null or undefined result becomes "<null>", so it cannot pass for an empty text in a
    // comparison.
    QString cell(const QString& sql, const std::vector<rt::Value>& params = {}) const
    {
        const rt::Value v = server->db().scalar(sql, params);
        return v.isNullOrUndefined() ? QStringLiteral("<null>") : v.toString();
    }
    // Codes come in the order of the cells, so comparisons check the order of the tables as well
    // as which are shown. Cells that are not table renderers are skipped.
    QStringList tileCodesOf(views::TableTileGrid* grid) const
    {
        QStringList out;
        for (auto* c : cells(grid->list()))
            if (auto* t = dynamic_cast<TableListRenderer*>(c))
                out << t->row().tableCode();
        return out;
    }
    // Stops at the first tile with the code. ASSERT and FAIL leave only this helper, not the
    // calling test, so after a missing tile the test runs on and its next checks fail too.
    void tapTile(views::TableTileGrid* grid, const QString& code)
    {
        pause();
        for (auto* c : cells(grid->list()))
            if (auto* t = dynamic_cast<TableListRenderer*>(c); t && t->row().tableCode() == code) {
                ASSERT_TRUE(ui->click(t)) << code.toStdString();
                settle();
                return;
            }
        FAIL() << "no tile " << code.toStdString() << " in " << tileCodesOf(grid).join(",").toStdString();
    }
    // Fills only the bill number, the table and pccode "100"; every other field keeps its default.
    // It serves as the copy form's "data" and as the source bill of a transfer.
    rt::Value bill(const QString& accnt, const QString& table) const
    {
        auto m = std::make_shared<model::PosMaster>();
        m->setAccnt(accnt);
        m->setTableno(table);
        m->setPccode(QStringLiteral("100"));
        return rt::Value(m);
    }
};

// ---- cooking requests

TEST_F(LineForms, CookingFormOffersTheDishTabsAndAnswersTheChoice)
{
    // The line already carries one code, 0201, and a cook text that mixes the dish's name 清蒸 with
    // the free remark 少油. The remark has no cell of its own, so it must show up in the remark row
    // only.
    auto* form = openAs<OrderViewOperationViewSeven>(
        "OrderViewOperationViewSeven",
        {{"codes", rt::Value("0201,")}, {"cook", rt::Value("清蒸,少油")}, {"remark", rt::Value("少油")},
         {"pluCode", rt::Value("1101")}, {"sortCode", rt::Value("01")}},
        "getCondDate");
    ASSERT_TRUE(form);
    // the dish's own tab first; 口味 serves category 02 only, 份量 "012,013"
    // (not 01)
    EXPECT_EQ(cellTexts(form->tabGroup()), (QStringList{"私有烧法", "辣度", "做法"}));
    EXPECT_EQ(chosenTexts(form->tabGroup()), QStringList{"私有烧法"});
    EXPECT_EQ(cellTexts(form->itemList()), (QStringList{"加料 5.00元/", "清蒸 0.00元/"}));
    EXPECT_EQ(chosenTexts(form->itemList()), QStringList{"清蒸 0.00元/"});
    EXPECT_EQ(form->remarkRow()->text(), "少油");
    EXPECT_FALSE(ui->savePng("lineops2_cooking_form").isEmpty());

    tapCell(form->itemList(), "加料");
    // Choices are kept per tab: the 加料 just taken under the dish's own tab must not appear chosen
    // under 做法, though both tabs list it.
    tapCell(form->tabGroup(), "做法");
    // on the line, 清蒸 was taken by the dish's tab only
    EXPECT_EQ(cellTexts(form->itemList()), (QStringList{"清蒸 0.00元/", "加料 5.00元/", "加蛋 3.00元/个"}));
    EXPECT_TRUE(chosenTexts(form->itemList()).isEmpty());
    // Taken out of list order on purpose of the check below: 加蛋 is tapped first but is answered
    // last. 加料 and 清蒸 are now chosen under two tabs at once.
    tapCell(form->itemList(), "加蛋");
    tapCell(form->itemList(), "加料");
    tapCell(form->itemList(), "清蒸");
    // Going back to the first tab shows its own choices again, so switching tabs loses nothing.
    tapCell(form->tabGroup(), "私有烧法");
    EXPECT_EQ(chosenTexts(form->itemList()), (QStringList{"加料 5.00元/", "清蒸 0.00元/"}));
    tap("确定", form);
    // Four parts: codes, names with the remark appended, the remark, and the codes that cost
    // something. 0201 and 0202 were chosen under two tabs but appear once. 清蒸 costs 0.00, so the
    // last part holds only 0202 (5.00) and 0203 (3.00).
    EXPECT_EQ(heard, QStringList{"detailOpraEventSeven: 0201,0202,0203,|清蒸,加料,加蛋,少油|少油|0202 0203"});

    // reopened for another line: its own tabs, nothing of the last choice
    heard.clear();
    form = openAs<OrderViewOperationViewSeven>(
        "OrderViewOperationViewSeven",
        {{"codes", rt::Value("")}, {"cook", rt::Value("")}, {"remark", rt::Value("")}, {"pluCode", rt::Value("0201")},
         {"sortCode", rt::Value("02")}},
        "getCondDate");
    // Dish 0201 has no tab of its own here, so the list starts with 辣度, and category 02 brings in
    // 口味, which the first dish did not get.
    EXPECT_EQ(cellTexts(form->tabGroup()), (QStringList{"辣度", "做法", "口味"}));
    EXPECT_EQ(cellTexts(form->itemList()), (QStringList{"微辣 0.00元/", "特辣 0.00元/"}));
    EXPECT_TRUE(chosenTexts(form->itemList()).isEmpty());
    EXPECT_EQ(form->remarkRow()->text(), "");
    // Confirming with nothing chosen is valid and answers four empty parts, hence the three bare
    // separators. The form still responds afterwards, so 取消 adds its own event.
    tap("确定", form);
    tap("取消", form);
    EXPECT_EQ(heard, (QStringList{"detailOpraEventSeven: |||", "detailOpraEventcancle"}));
}

TEST_F(LineForms, CookingCodesOnTheLineAreWholeCodes)
{
    // "02010" and "X0201" are not 0201; "0202" is
    auto* form = openAs<OrderViewOperationViewSeven>(
        "OrderViewOperationViewSeven",
        {{"codes", rt::Value("02010,X0201,0202,")}, {"pluCode", rt::Value("0102")}, {"sortCode", rt::Value("01")}},
        "getCondDate");
    ASSERT_TRUE(form);
    // 清蒸 (0201) is listed under this tab too, so a match on part of a code would mark it beside 加料
    // (0202).
    tapCell(form->tabGroup(), "做法");
    EXPECT_EQ(chosenTexts(form->itemList()), QStringList{"加料 5.00元/"});
}

TEST_F(LineForms, BatchCookingFormOffersEveryGroupAndItsCellsShowPrices)
{
    // Opened without dish or category: there is no private tab, and the category limits on 口味 and
    // 份量 do not apply, so all four groups show.
    auto* form = openAs<OrderViewOperationViewSeven>("OrderViewOperationViewSevenForBatch", {}, "getCondDate");
    ASSERT_TRUE(form);
    EXPECT_EQ(cellTexts(form->tabGroup()), (QStringList{"辣度", "做法", "口味", "份量"}));
    EXPECT_EQ(form->remarkRow()->text(), "");
    tapCell(form->tabGroup(), "份量");
    EXPECT_EQ(cellTexts(form->itemList()), QStringList{"大份 10.00元/份"});
    tapCell(form->itemList(), "大份");
    tapCell(form->tabGroup(), "口味");
    // the server answers decimal prices with their scale
    EXPECT_EQ(cellTexts(form->itemList()), QStringList{"少盐 0.00元/份"});
    tapCell(form->itemList(), "少盐");
    EXPECT_FALSE(ui->savePng("lineops2_cooking_batch_form").isEmpty());
    // Each name is followed by a comma before the remark is appended, so an empty remark leaves
    // "少盐,大份,". 少盐 costs 0.00 and is missing from the last part; 大份 costs 10.00, which leaves 0401
    // there.
    tap("确定", form);
    // tabs in order: 口味 before 份量
    EXPECT_EQ(heard, QStringList{"detailOpraEventSeven: 0301,0401,|少盐,大份,||0401"});
}

// ---- kitchen messages

TEST_F(LineForms, KitchenMessageOfOneLineIsSentAndAnswered)
{
    // Buttons toggle: in the second case 叫起 is tapped twice and drops out, leaving 先上凉菜. The
    // message follows the order of the taps, not of the buttons, so the first case gives "加快,叫起";
    // the free text comes last.
    const struct {
        QStringList taps;
        const char* freeText;
        const char* message;
    } cases[] = {
        {{"加快", "叫起"}, "", "加快,叫起"},
        {{"叫起", "先上凉菜", "叫起"}, "", "先上凉菜"},
        {{"叫起"}, "少放盐", "叫起,少放盐"},
        {{}, "八点上菜", "八点上菜"},
    };
    for (const auto& c : cases) {
        heard.clear();
        auto* form = openAs<views::OrderViewOperationViewKitchMsg>(
            "OrderViewOperationViewKitchMsg",
            {{"accnt", rt::Value("P2612270001")}, {"tableno", rt::Value("A02")}, {"detailId", rt::Value("9101")}},
            "getCondDate");
        ASSERT_TRUE(form);
        EXPECT_EQ(cellTexts(form->board()->buttons()), (QStringList{"叫起", "加快", "先上凉菜"}));
        for (const QString& t : c.taps)
            tapCell(form->board()->buttons(), t);
        form->board()->freeTextInput()->setText(QString::fromUtf8(c.freeText));
        ui->stepFrames(2);
        if (QString::fromUtf8(c.freeText) == "八点上菜") {
            EXPECT_FALSE(ui->savePng("lineops2_kitchen_message_form").isEmpty());
        }
        tap("确定", form);
        EXPECT_EQ(boxes(), onlyBox("1厨房消息发送成功", "提示信息")) << c.message;
        // A message that was sent ends with the same event as 取消, so the panel hears one kind of
        // closing in both cases.
        ASSERT_TRUE(answer());
        EXPECT_EQ(heard, QStringList{"detailOpraEventcancle"});
        // Rows pile up over the loop, so only the newest is read. Scope "C" goes with the line's
        // own id in detail_id; the whole-bill message further down has "B" and 0.
        EXPECT_EQ(db("SELECT kind, scope, detail_id, tableno, message FROM pos_kitchen_msg ORDER BY id DESC LIMIT 1").at(0),
                  (QStringList{"3", "C", "9101", "A02", QString::fromUtf8(c.message)}));
        // Emptied by hand, so that neither the next case nor the empty-message check after the
        // loop depends on whether an opening drops old text.
        form->board()->freeTextInput()->setText(QString());
    }

    // an empty message is the server's to refuse: the form stays, no button chosen
    heard.clear();
    auto* form = openAs<views::OrderViewOperationViewKitchMsg>(
        "OrderViewOperationViewKitchMsg",
        {{"accnt", rt::Value("P2612270001")}, {"tableno", rt::Value("A02")}, {"detailId", rt::Value("9101")}}, "getCondDate");
    tap("确定", form);
    EXPECT_EQ(boxes(), onlyBox("0消息内容不能为空", "提示信息"));
    ASSERT_TRUE(answer());
    // A refusal sends no closing event; only the 取消 that follows does.
    EXPECT_TRUE(heard.isEmpty());
    tap("取消", form);
    EXPECT_EQ(heard, QStringList{"detailOpraEventcancle"});
}

TEST_F(LineForms, BatchKitchenMessageNamesTheChosenLines)
{
    // The number of chosen lines picks the route: none is refused without a call, one uses the
    // single-line operation, and two go out together in one batch call.
    const struct {
        QStringList ids;
        int lineCalls, batchCalls;
        QString box;
        QStringList rows;
    } cases[] = {
        {{}, 0, 0, "未获取到要处理的菜项信息！", {}},
        {{"9101"}, 1, 0, "1厨房消息发送成功", {"9101"}},
        {{"9101", "9102"}, 0, 1, "1厨房消息发送成功", {"9101", "9102"}},
    };
    for (const auto& c : cases) {
        heard.clear();
        // Recorded calls and stored messages are both wiped for each case, since the counts and
        // rows below are exact and would otherwise include the case before.
        server->clearRecords();
        server->db().exec("DELETE FROM pos_kitchen_msg");
        auto* form = openAs<views::OrderViewOperationViewKitchMsg>(
            "OrderViewOperationViewKitchMsgForBatch",
            {{"accnt", rt::Value("P2612270001")}, {"tableno", rt::Value("A02")}, {"detailIdArray", texts(c.ids)}},
            "getCondDate");
        ASSERT_TRUE(form);
        tapCell(form->board()->buttons(), "加快");
        tap("确定", form);
        const auto shown = boxes();
        // Must stop the test here, because the next checks index the first box.
        ASSERT_EQ(shown.size(), 1u) << c.ids.join(",").toStdString();
        EXPECT_EQ(shown[0].text, c.box);
        // The form's own refusal has a colon in its title; the answer to a message that was sent
        // has none.
        EXPECT_EQ(shown[0].title, c.ids.isEmpty() ? "提示信息:" : "提示信息");
        ASSERT_TRUE(answer());
        EXPECT_EQ(server->callsTo("updateKitchenMsg").size(), c.lineCalls);
        EXPECT_EQ(server->callsTo("updateKitchenMsgBatch").size(), c.batchCalls);
        // One batch call still stores a row for each line, so two ids give two rows.
        QStringList rows;
        for (const auto& r : db("SELECT detail_id FROM pos_kitchen_msg WHERE message = '加快' ORDER BY id"))
            rows << r.at(0);
        EXPECT_EQ(rows, c.rows);
        // The batch form closes under an event name of its own. With no lines chosen it reports
        // nothing.
        EXPECT_EQ(heard, c.ids.isEmpty() ? QStringList{} : QStringList{"detailOpraEventcancleForBatch"});
    }
}

TEST_F(LineForms, WholeBillKitchenMessageFromTheTableMap)
{
    // The tile has to be chosen first: the message goes to the bill of the table selected on the
    // map.
    clickTile("A02");
    press("厨房消息");
    auto dialog = ui->find<views::KitchenMessageChange>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(ui->visibleTexts(dialog.get()).contains("厨房消息"));
    EXPECT_EQ(cellTexts(dialog->board()->buttons()), (QStringList{"叫起", "加快", "先上凉菜"}));
    tapCell(dialog->board()->buttons(), "先上凉菜");
    EXPECT_FALSE(ui->savePng("lineops2_kitchen_message_dialog").isEmpty());
    tap("确定", dialog.get());
    EXPECT_EQ(boxes(), onlyBox("1厨房消息发送成功", "提示信息"));
    ASSERT_TRUE(answer());
    EXPECT_FALSE(ui->find<views::KitchenMessageChange>());
    // The message names the bill and table but no line, so detail_id is 0.
    EXPECT_EQ(db("SELECT accnt, kind, scope, detail_id, tableno, message FROM pos_kitchen_msg").at(0),
              (QStringList{"P2612270001", "3", "B", "0", "A02", "先上凉菜"}));

    // without messages in the code list the dialog offers its own three
    BaseDaoImpl().bulkUpdate("DELETE FROM CodeBase WHERE parentCode = 'pos_kitchen_message'");
    // A02 is still selected, so the button works again without another tap on the tile. The first
    // dialog is gone, and the pointer must be fetched anew.
    press("厨房消息");
    dialog = ui->find<views::KitchenMessageChange>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(cellTexts(dialog->board()->buttons()), (QStringList{"叫起", "加快", "等叫"}));
    tapCell(dialog->board()->buttons(), "等叫");
    tapCell(dialog->board()->buttons(), "加快");
    dialog->board()->freeTextInput()->setText("8点");
    // Tap order decides here too: 等叫 comes before 加快 although its button stands last, and the
    // typed text closes the message.
    tap("确定", dialog.get());
    ASSERT_TRUE(answer());
    EXPECT_EQ(db("SELECT message FROM pos_kitchen_msg ORDER BY id DESC LIMIT 1").at(0), QStringList{"等叫,加快,8点"});
}

// ---- write-off

TEST_F(LineForms, WriteOffAsksForTheReasonAndTheServerAddsANegativeLine)
{
    // Opened with no parameters: the form knows nothing of the line and answers only a reason. The
    // caller adds the bill and the line id.
    auto* form = openAs<views::OrderViewOperationViewRevokePlu>("OrderViewOperationViewRevokePlu", {}, "");
    ASSERT_TRUE(form);
    EXPECT_EQ(cellTexts(form->reasonGroup()), (QStringList{"上错菜", "客人不要", "客人退菜", "上菜太慢"}));
    EXPECT_TRUE(ui->visibleTexts(form).contains("理由"));
    EXPECT_FALSE(ui->savePng("lineops2_write_off_form").isEmpty());

    tapCell(form->reasonGroup(), "客人不要");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("是否确认冲销菜品!", "提示", {"确定", "取消"})}));
    // Tapping a reason asks at once, with no separate confirm step. Declining reports nothing and
    // clears the choice, so the same reason can be tapped again and asks again.
    ASSERT_TRUE(answer("取消"));
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(chosenTexts(form->reasonGroup()).isEmpty());
    tapCell(form->reasonGroup(), "客人不要");
    ASSERT_TRUE(answer("确定"));
    EXPECT_EQ(heard, QStringList{"detailOpraEventRevokePlu: R02/客人不要"});
    EXPECT_TRUE(chosenTexts(form->reasonGroup()).isEmpty());

    // the panel sends the reason for the placed line; the negative line takes
    // back its discount and service charge too, so the bill nets to nothing
    server->db().exec("UPDATE pos_detail SET dsc = 15.20, srv = 3.80 WHERE id = 9104");
    service::PosPluFacade::updateRevokePlu("P2612270003", "9104", "R02/客人不要");
    settle();
    // The first row stays as it was, with an empty reason; the new one mirrors it. Amounts give
    // 76.00 - 76.00, discounts 15.20 - 15.20 and charges 3.80 - 3.80, all zero.
    EXPECT_EQ(db("SELECT code, number, amount, dsc, srv, reason FROM pos_detail WHERE accnt = 'P2612270003' AND "
                 "code = '0101' ORDER BY id"),
              (std::vector<QStringList>{{"0101", "2.00", "76.00", "15.20", "3.80", ""},
                                        {"0101", "-2.00", "-76.00", "-15.20", "-3.80", "R02/客人不要"}}));
}

// The statements the panels build run on the server as it runs them: the
// write-off check over the dish's lines of the bill, and the held-line flag.
TEST_F(LineForms, WriteOffCheckAndHeldFlagStatementsRunOnTheServer)
{
    // Writing off first gives the check two lines of the same dish to return, 2.00 and -2.00,
    // which add up to zero.
    service::PosPluFacade::updateRevokePlu("P2612270003", "9104", "R01/上错菜");
    settle();
    const QString check = "SELECT code, descript, number FROM pos_detail WHERE hotel_group_id = " + SqlText::number("1") +
                          " AND hotel_id = " + SqlText::number("11") + " AND code = " + SqlText::literal("0101") +
                          " AND accnt = " + SqlText::literal("P2612270003");
    QStringList rows;
    // The callback writes into the local rows, so settle() has to run before they are compared. An
    // answer that is not an array adds nothing, and the comparison then fails.
    PosSystemFacade::getDataBySql(check, [&](rt::ResultEvent& e) {
        if (const auto a = e.result().asArray())
            for (const rt::Value& row : a->items())
                rows << views::OpenerForm::textsOf(row).join(",");
    });
    settle();
    EXPECT_EQ(rows, (QStringList{"0101,宫保鸡丁,2.00", "0101,宫保鸡丁,-2.00"}));

    PosSystemFacade::updateDataBySql("UPDATE pos_order SET flag1 = " + SqlText::literal("0000001000") +
                                     " WHERE id = " + SqlText::number("9201"));
    settle();
    // The flag is text: its leading zeros must survive the update.
    EXPECT_EQ(cell("SELECT flag1 FROM pos_order WHERE id = 9201"), "0000001000");
}

// ---- transfer

TEST_F(LineForms, TransferTakesAQuantityUpToTheLinesAndATableInUse)
{
    // num is both the prefilled quantity and the upper limit for what may be typed.
    auto* form = openAs<views::OrderViewOperationViewNine>("OrderViewOperationViewNine", {{"num", rt::Value("2")}},
                                                           "initPage");
    ASSERT_TRUE(form);
    // every table in use, the bill's own included; free and reserved ones never
    EXPECT_EQ(tileCodesOf(form->grid()), (QStringList{"A02", "A05", "B02", "B03", "C01", "L02"}));
    EXPECT_EQ(form->quantityRow()->text(), "2");
    EXPECT_FALSE(ui->savePng("lineops2_transfer_form").isEmpty());

    // Accepted is a number above 0 and up to the line's 2, the limit included. Fractions are
    // allowed, so 0.5 asks, while 2.5 is refused for its size and not for being a fraction.
    const struct {
        const char* typed;
        bool asks;
    } cases[] = {{"3", false}, {"0", false}, {"-1", false}, {"abc", false}, {"", false}, {"2.5", false},
                 {"0.5", true}, {"2", true}};
    for (const auto& c : cases) {
        form->quantityRow()->textinput->setText(QString::fromUtf8(c.typed));
        tapTile(form->grid(), "A05");
        if (c.asks)
            EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("确定要转菜到A05桌？", "提示", {"确定", "取消"})}))
                << c.typed;
        else
            EXPECT_EQ(boxes(), onlyBox(views::OrderViewOperationViewNine::kBadQuantity, "提示")) << c.typed;
        ASSERT_TRUE(answer(c.asks ? "取消" : "确定"));
        // Each case taps A05 again, and a second tap on a chosen tile clears it instead of
        // choosing it, so the choice is dropped first.
        form->grid()->clearChoice();
    }
    // Six refusals and two declined questions must all have stayed silent.
    EXPECT_TRUE(heard.isEmpty());

    form->quantityRow()->textinput->setText("1");
    tapTile(form->grid(), "A05");
    ASSERT_TRUE(answer("确定"));
    // The answer holds the quantity, the target's bill, its table and its pccode.
    EXPECT_EQ(heard, QStringList{"detailOpraEventNine: 1|P2612270002|A05|100"});

    // the panel moves one of the two off the line of B02
    service::PosPluFacade::updateZhuanSetail(bill("P2612270003", "B02").asObject(), "B02", "0",
                                    "9104", "1", "P2612270002", "A05");
    settle();
    // The line of 2.00 for 76.00 is split into 1.00 for 38.00 on each bill. The reduced line keeps
    // its place, and the moved part follows as a new row with the target's table.
    EXPECT_EQ(db("SELECT accnt, tableno, number, amount FROM pos_detail WHERE code = '0101' AND accnt IN "
                 "('P2612270002', 'P2612270003') ORDER BY id"),
              (std::vector<QStringList>{{"P2612270003", "", "1.00", "38.00"}, {"P2612270002", "A05", "1.00", "38.00"}}));
}

TEST_F(LineForms, BatchTransferShowsTheTotalAndMovesWholeLines)
{
    auto* form = openAs<views::OrderViewOperationViewNine>("OrderViewOperationViewNineBatch", {{"num", rt::Value("5")}},
                                                           "initPage");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->quantityRow()->text(), "5");
    // The quantity is the total of the chosen lines, which move whole, so it is shown but cannot
    // be edited; the answer below carries the 5 back unchanged.
    EXPECT_FALSE(form->quantityRow()->editable());
    tapTile(form->grid(), "B03");
    ASSERT_TRUE(answer("确定"));
    EXPECT_EQ(heard, QStringList{"detailOpraEventNine: 5|P2612270004|B03|100"});
    // each opening starts with no table chosen
    form = openAs<views::OrderViewOperationViewNine>("OrderViewOperationViewNineBatch", {{"num", rt::Value("3")}}, "initPage");
    EXPECT_TRUE(chosenTexts(form->grid()->list()).isEmpty());
}

// ---- copy

TEST_F(LineForms, CopyOffersTheOtherTablesAndTheDialogTakesWholeCopies)
{
    auto* form = openAs<views::OrderViewOperationViewCopyPlu>(
        "OrderViewOperationViewCopyPlu",
        {{"tableno", rt::Value("A02")}, {"data", bill("P2612270001", "A02")}, {"type", rt::Value("2")}}, "initPage");
    ASSERT_TRUE(form);
    // Unlike the transfer form, this one leaves out the bill's own table, A02.
    EXPECT_EQ(tileCodesOf(form->grid()), (QStringList{"A05", "B02", "B03", "C01", "L02"}));
    EXPECT_FALSE(ui->savePng("lineops2_copy_form").isEmpty());
    // Search ignores case, as "b0" finds B02 and B03, and it looks beyond the code, as 玫瑰 finds
    // B02. The empty key comes last because it restores the full list that the taps below need.
    const struct {
        const char* key;
        QStringList shown;
    } searches[] = {{"b0", {"B02", "B03"}}, {"玫瑰", {"B02"}}, {"zz", {}}, {"", {"A05", "B02", "B03", "C01", "L02"}}};
    for (const auto& s : searches) {
        form->search(QString::fromUtf8(s.key));
        settle();
        EXPECT_EQ(tileCodesOf(form->grid()), s.shown) << s.key;
    }

    tapTile(form->grid(), "B02");
    auto dialog = ui->find<views::NumberOfCompyFoodView>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->messageRow()->text(), "确定要复制菜品到B02桌？");
    EXPECT_FALSE(dialog->messageRow()->editable());
    EXPECT_EQ(dialog->quantityRow()->text(), "");
    EXPECT_FALSE(ui->savePng("lineops2_copy_dialog").isEmpty());
    // Blank input, spaces included, gets a text of its own; anything else that is not a whole
    // number above 0 gets the other. A fraction is refused here, though a transfer accepts it.
    const struct {
        const char* typed;
        const char* box;
    } refused[] = {{"", "请输入数量"}, {"  ", "请输入数量"}, {"0", "复制数量须为大于0的整数"},
                   {"1.5", "复制数量须为大于0的整数"}, {"abc", "复制数量须为大于0的整数"}, {"-2", "复制数量须为大于0的整数"}};
    // The same dialog is used throughout: a refusal leaves it open for another try.
    for (const auto& r : refused) {
        dialog->quantityRow()->textinput->setText(QString::fromUtf8(r.typed));
        tap("确定", dialog.get());
        EXPECT_EQ(boxes(), onlyBox(QString::fromUtf8(r.box), "提示")) << r.typed;
        ASSERT_TRUE(answer());
    }
    EXPECT_TRUE(server->callsTo("savePosOrderCopyPlu2").isEmpty());

    // Counted beforehand, so the check measures only the lines added and not what the bill already
    // held.
    const int before = cell("SELECT COUNT(*) FROM pos_order WHERE accnt = 'P2612270003'").toInt();
    dialog->quantityRow()->textinput->setText("2");
    tap("确定", dialog.get());
    EXPECT_EQ(boxes(), onlyBox("复制菜品完成", "提示"));
    ASSERT_TRUE(answer());
    EXPECT_FALSE(ui->find<views::NumberOfCompyFoodView>());
    const auto calls = server->callsTo("savePosOrderCopyPlu2");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].arg(0).get("accnt").toString(), "P2612270003");
    EXPECT_EQ(calls[0].arg(0).get("tableno").toString(), "B02");
    QStringList rest;
    // Argument 0 is the target bill and is read by its fields above. The rest are the source bill,
    // its table, the line type the form was opened with, and the number of copies.
    for (int i = 1; i < 5; ++i)
        rest << calls[0].arg(i).toString();
    EXPECT_EQ(rest, (QStringList{"P2612270001", "A02", "2", "2"}));
    // two placed lines of A02, twice, as unsent lines of B02
    EXPECT_EQ(cell("SELECT COUNT(*) FROM pos_order WHERE accnt = 'P2612270003'").toInt(), before + 4);
    // The copy form calls the server itself, so the panel hears no event, unlike with a transfer.
    EXPECT_TRUE(heard.isEmpty());

    // the grid stays for a further table; a second click on the chosen tile clears it
    tapTile(form->grid(), "B03");
    dialog = ui->find<views::NumberOfCompyFoodView>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->messageRow()->text(), "确定要复制菜品到B03桌？");
    // Cancelling closes the dialog but leaves B03 chosen. The next tap on it therefore clears the
    // choice, and the form asks for a target instead of opening the dialog.
    tap("取消", dialog.get());
    EXPECT_FALSE(ui->find<views::NumberOfCompyFoodView>());
    tapTile(form->grid(), "B03");
    EXPECT_EQ(boxes(), onlyBox("请选择复制菜品的目标桌号", "提示"));
    ASSERT_TRUE(answer());
}

} // namespace
