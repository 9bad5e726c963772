/*
 * Plants one business day of bills, payments and order lines in the test server's database, then
 * drives the bill list through presses on the stage and reads the results back from the cells.
 * SetUp fills the tables before the test body runs; the test then calls openBillList, and the
 * other steps find the list again through page(). Steps that press something are followed by
 * frames, and by settle() where remote work may be running, so that a read comes after the screen
 * has changed. Results can be checked in three places: the texts of the cells, the rows of the
 * database, and the arguments of the calls the server recorded.
 */
#pragma once
// The bill list opened from the home rail's "账单", logged in as ADMIN on a
// workstation of the station whose outlets are "100" and "200", against the
// test POS server with its bill-list area (settled bills of ADMIN and WANG,
// a voided one, a linked pair with a zero-price line, yesterday's history).
// The order screen is played by the stand-in of the home fixture.

#include "view/HomeFixture.h"
#include "view/RailSteps.h"

#include "component/CusDropDownList2.h"
#include "component/CusDropDownList3.h"
#include "component/DropDownListPanel2.h"
#include "component/PageBar.h"
#include "component/TitleDateInput.h"
#include "renderer/OperationListRenderer.h"
#include "component/YesButton.h"
#include "entity/PosMaster.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/DateChooser.h"
#include "ruvo/component/IItemRenderer.h"
#include "view/PopUpParts.h"
#include "view/tableselectview/pages/GroupQueryBillView.h"
#include "runtime/value/Object.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"
#include "view/tableselectview/pages/BillListColumns.h"
#include "view/tableselectview/pages/TableSelectViewBillView.h"

#include <QTimeZone>

// Nothing here opens the list by itself: a test calls openBillList first and checks its result.
// The helpers that go through page() need the bill list to be the navigator's current view,
// because they use the pointer without testing it.
class BillListFixture : public RailSteps<HomeFixture> {
protected:
    // realScreens is read here once, before the test body runs, so changing it inside a test has
    // no effect on which screens are registered.
    void SetUp() override
    {
        // The base set-up goes first because the steps below register on it and write to the
        // database of its server.
        RailSteps::SetUp();
        // the screens the list opens are stand-ins unless the test plays them
        if (!realScreens)
            registerStandIns();
        // the workstation of enterHome belongs to the station of both outlets
        server->db().exec("INSERT INTO pos_station (id, hotel_group_id, hotel_id, code, descript, pccodes) "
                          "VALUES (3401, 1, 11, 'WS01', '前台一号', '100,200')");
        // The bills are planted before the test body can open the list, so the first query already
        // finds them.
        plantBills();
    }

    // Set in a derived fixture's constructor: the list opens the real order screen.
    bool realScreens = false;

    // The day's bills of the list: settled by ADMIN and WANG, a voided one
    // and a linked pair whose second bill has a line of price 0, with their
    // settled payment lines (number 2, state O).
    void plantBills()
    {
        server->db().insertRow("pos_master", {{"id", rt::Value(3401)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273401"))}, {"tableno", rt::Value(QStringLiteral("A01"))}, {"pccode", rt::Value(QStringLiteral("100"))}, {"sta", rt::Value(QStringLiteral("O"))}, {"charge", rt::Value(QStringLiteral("100.50"))}, {"credit", rt::Value(QStringLiteral("100.50"))}, {"amount", rt::Value(QStringLiteral("100.50"))}, {"modify_user", rt::Value(QStringLiteral("ADMIN"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"billno", rt::Value(QStringLiteral("B2612273401"))}, {"shift", rt::Value(QStringLiteral("1"))}, {"modify_datetime", rt::Value(QStringLiteral("2026-12-27 12:30:00"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"gsts", rt::Value(QStringLiteral("2"))}});
        // WANG's bill is in shift 2 and carries an info text, so it differs from the first bill in
        // user, shift and remark while sharing its outlet.
        server->db().insertRow("pos_master", {{"id", rt::Value(3402)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273402"))}, {"tableno", rt::Value(QStringLiteral("A03"))}, {"pccode", rt::Value(QStringLiteral("100"))}, {"sta", rt::Value(QStringLiteral("O"))}, {"charge", rt::Value(QStringLiteral("88.25"))}, {"credit", rt::Value(QStringLiteral("88.25"))}, {"amount", rt::Value(QStringLiteral("88.25"))}, {"modify_user", rt::Value(QStringLiteral("WANG"))}, {"create_user", rt::Value(QStringLiteral("WANG"))}, {"billno", rt::Value(QStringLiteral("B2612273402"))}, {"shift", rt::Value(QStringLiteral("2"))}, {"modify_datetime", rt::Value(QStringLiteral("2026-12-27 13:05:00"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"info", rt::Value(QStringLiteral("加急"))}, {"gsts", rt::Value(QStringLiteral("2"))}});
        // The only bill of outlet 200, and the latest by modify_datetime (15:40). The ids do not
        // follow the times: bill 3404 is the earliest at 11:10, so sorting by id and sorting by
        // time give different orders.
        server->db().insertRow("pos_master", {{"id", rt::Value(3403)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273403"))}, {"tableno", rt::Value(QStringLiteral("L01"))}, {"pccode", rt::Value(QStringLiteral("200"))}, {"sta", rt::Value(QStringLiteral("O"))}, {"charge", rt::Value(QStringLiteral("36.00"))}, {"credit", rt::Value(QStringLiteral("36.00"))}, {"amount", rt::Value(QStringLiteral("36.00"))}, {"modify_user", rt::Value(QStringLiteral("WANG"))}, {"create_user", rt::Value(QStringLiteral("WANG"))}, {"billno", rt::Value(QStringLiteral("B2612273403"))}, {"shift", rt::Value(QStringLiteral("2"))}, {"modify_datetime", rt::Value(QStringLiteral("2026-12-27 15:40:00"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"gsts", rt::Value(QStringLiteral("2"))}});
        // The voided bill has state X, zero amounts and no billno, and no payment or order line is
        // planted for it. It adds a row to a list that includes voided bills but nothing to the
        // money totals.
        server->db().insertRow("pos_master", {{"id", rt::Value(3404)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273404"))}, {"tableno", rt::Value(QStringLiteral("A04"))}, {"pccode", rt::Value(QStringLiteral("100"))}, {"sta", rt::Value(QStringLiteral("X"))}, {"charge", rt::Value(QStringLiteral("0"))}, {"credit", rt::Value(QStringLiteral("0"))}, {"amount", rt::Value(QStringLiteral("0"))}, {"modify_user", rt::Value(QStringLiteral("ADMIN"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"shift", rt::Value(QStringLiteral("1"))}, {"modify_datetime", rt::Value(QStringLiteral("2026-12-27 11:10:00"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"info", rt::Value(QStringLiteral("客人离开"))}, {"gsts", rt::Value(QStringLiteral("2"))}});
        // The linked pair shares one pcrec, which is the accnt of this first bill. The bill
        // therefore points to itself, and a search by pcrec finds both members.
        server->db().insertRow("pos_master", {{"id", rt::Value(3405)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273405"))}, {"tableno", rt::Value(QStringLiteral("B04"))}, {"pccode", rt::Value(QStringLiteral("100"))}, {"sta", rt::Value(QStringLiteral("O"))}, {"charge", rt::Value(QStringLiteral("58.00"))}, {"credit", rt::Value(QStringLiteral("58.00"))}, {"amount", rt::Value(QStringLiteral("58.00"))}, {"modify_user", rt::Value(QStringLiteral("ADMIN"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"billno", rt::Value(QStringLiteral("B2612273405"))}, {"shift", rt::Value(QStringLiteral("2"))}, {"modify_datetime", rt::Value(QStringLiteral("2026-12-27 14:20:00"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"pcrec", rt::Value(QStringLiteral("P2612273405"))}, {"gsts", rt::Value(QStringLiteral("2"))}});
        // The second of the pair costs 0 and has no payment row, so anything that joins bills to
        // payments has to cope with a settled bill that has none.
        server->db().insertRow("pos_master", {{"id", rt::Value(3406)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273406"))}, {"tableno", rt::Value(QStringLiteral("B05"))}, {"pccode", rt::Value(QStringLiteral("100"))}, {"sta", rt::Value(QStringLiteral("O"))}, {"charge", rt::Value(QStringLiteral("0"))}, {"credit", rt::Value(QStringLiteral("0"))}, {"amount", rt::Value(QStringLiteral("0"))}, {"modify_user", rt::Value(QStringLiteral("ADMIN"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"billno", rt::Value(QStringLiteral("B2612273406"))}, {"shift", rt::Value(QStringLiteral("2"))}, {"modify_datetime", rt::Value(QStringLiteral("2026-12-27 14:21:00"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"pcrec", rt::Value(QStringLiteral("P2612273405"))}, {"gsts", rt::Value(QStringLiteral("2"))}});
        // The payments reach the same 282.75 as the headers: 9000 takes 100.50 + 16.00 + 58.00 =
        // 174.50, 9110 takes 88.25 and 9200 takes 20.00.
        server->db().insertRow("pos_account", {{"id", rt::Value(3401)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273401"))}, {"number", rt::Value(QStringLiteral("2"))}, {"paycode", rt::Value(QStringLiteral("9000"))}, {"descript", rt::Value(QStringLiteral("人民币"))}, {"credit", rt::Value(QStringLiteral("100.50"))}, {"amount", rt::Value(QStringLiteral("100.50"))}, {"sta", rt::Value(QStringLiteral("O"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"modify_user", rt::Value(QStringLiteral("ADMIN"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"shift", rt::Value(QStringLiteral("1"))}, {"pccode", rt::Value(QStringLiteral("100"))}});
        // The only payment with an info2 text, a masked card number.
        server->db().insertRow("pos_account", {{"id", rt::Value(3402)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273402"))}, {"number", rt::Value(QStringLiteral("2"))}, {"paycode", rt::Value(QStringLiteral("9110"))}, {"descript", rt::Value(QStringLiteral("国内银行卡"))}, {"credit", rt::Value(QStringLiteral("88.25"))}, {"amount", rt::Value(QStringLiteral("88.25"))}, {"sta", rt::Value(QStringLiteral("O"))}, {"create_user", rt::Value(QStringLiteral("WANG"))}, {"modify_user", rt::Value(QStringLiteral("WANG"))}, {"info2", rt::Value(QStringLiteral("6222****1234"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"shift", rt::Value(QStringLiteral("1"))}, {"pccode", rt::Value(QStringLiteral("100"))}});
        // Bill P2612273403 is paid in two parts, 20.00 here by WANG and 16.00 in the next row by
        // ADMIN, which make its 36.00. Counting payments gives five rows for four paid bills, and
        // sums by the payment's user differ from sums by the bill's user.
        server->db().insertRow("pos_account", {{"id", rt::Value(3403)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273403"))}, {"number", rt::Value(QStringLiteral("2"))}, {"paycode", rt::Value(QStringLiteral("9200"))}, {"descript", rt::Value(QStringLiteral("微信支付"))}, {"credit", rt::Value(QStringLiteral("20.00"))}, {"amount", rt::Value(QStringLiteral("20.00"))}, {"sta", rt::Value(QStringLiteral("O"))}, {"create_user", rt::Value(QStringLiteral("WANG"))}, {"modify_user", rt::Value(QStringLiteral("WANG"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"shift", rt::Value(QStringLiteral("1"))}, {"pccode", rt::Value(QStringLiteral("100"))}});
        server->db().insertRow("pos_account", {{"id", rt::Value(3404)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273403"))}, {"number", rt::Value(QStringLiteral("2"))}, {"paycode", rt::Value(QStringLiteral("9000"))}, {"descript", rt::Value(QStringLiteral("人民币"))}, {"credit", rt::Value(QStringLiteral("16.00"))}, {"amount", rt::Value(QStringLiteral("16.00"))}, {"sta", rt::Value(QStringLiteral("O"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"modify_user", rt::Value(QStringLiteral("ADMIN"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"shift", rt::Value(QStringLiteral("1"))}, {"pccode", rt::Value(QStringLiteral("100"))}});
        server->db().insertRow("pos_account", {{"id", rt::Value(3405)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273405"))}, {"number", rt::Value(QStringLiteral("2"))}, {"paycode", rt::Value(QStringLiteral("9000"))}, {"descript", rt::Value(QStringLiteral("人民币"))}, {"credit", rt::Value(QStringLiteral("58.00"))}, {"amount", rt::Value(QStringLiteral("58.00"))}, {"sta", rt::Value(QStringLiteral("O"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"modify_user", rt::Value(QStringLiteral("ADMIN"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"shift", rt::Value(QStringLiteral("1"))}, {"pccode", rt::Value(QStringLiteral("100"))}});
        // Order lines exist for three bills only: this one (2 x 38.00 = 76.0) and the linked pair.
        // The details of the other bills come back empty.
        server->db().insertRow("pos_detail", {{"id", rt::Value(3401)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273401"))}, {"code", rt::Value(QStringLiteral("0101"))}, {"descript", rt::Value(QStringLiteral("宫保鸡丁"))}, {"number", rt::Value(QStringLiteral("2"))}, {"price", rt::Value(QStringLiteral("38.00"))}, {"amount", rt::Value(QStringLiteral("76.0"))}, {"unit", rt::Value(QStringLiteral("份"))}, {"sta", rt::Value(QStringLiteral("I"))}, {"type", rt::Value(QStringLiteral("1"))}});
        server->db().insertRow("pos_detail", {{"id", rt::Value(3402)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273405"))}, {"code", rt::Value(QStringLiteral("0101"))}, {"descript", rt::Value(QStringLiteral("宫保鸡丁"))}, {"number", rt::Value(QStringLiteral("1"))}, {"price", rt::Value(QStringLiteral("58.00"))}, {"amount", rt::Value(QStringLiteral("58.0"))}, {"unit", rt::Value(QStringLiteral("份"))}, {"sta", rt::Value(QStringLiteral("I"))}, {"type", rt::Value(QStringLiteral("1"))}});
        // The zero-price line: it has a number of 1 but adds 0.0, so a count of dishes includes it
        // while a sum of money does not change.
        server->db().insertRow("pos_detail", {{"id", rt::Value(3403)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(QStringLiteral("P2612273406"))}, {"code", rt::Value(QStringLiteral("0102"))}, {"descript", rt::Value(QStringLiteral("赠送果盘"))}, {"number", rt::Value(QStringLiteral("1"))}, {"price", rt::Value(QStringLiteral("0"))}, {"amount", rt::Value(QStringLiteral("0.0"))}, {"unit", rt::Value(QStringLiteral("份"))}, {"sta", rt::Value(QStringLiteral("I"))}, {"type", rt::Value(QStringLiteral("1"))}});
    }

    // The home frame with the bill list shown from the rail, its first list in.
    views::TableSelectViewBillView* openBillList()
    {
        // A failed step gives null rather than a test failure of its own, so the caller has to
        // assert the returned pointer.
        if (!enterHome())
            return nullptr;
        ui->stepFrames(2);
        if (!pressRail(QStringLiteral("账单")))
            return nullptr;
        return page();
    }
    views::TableSelectViewBillView* page()
    {
        // Looked up afresh on each call instead of being kept, so it follows the navigator. The
        // cast gives null as soon as another kind of view is current, for example after the list
        // has opened a different screen.
        return dynamic_cast<views::TableSelectViewBillView*>(views::TableSelectView::viewNavigator()->currentView());
    }

    // The tab of that label pressed on the stage.
    void tab(const QString& label)
    {
        // The label has to match exactly, and the first match is pressed.
        for (const auto& b : ui->findAll<views::TableSelectViewButtonBarButton>(page()->tabs()))
            if (b->label() == label) {
                press(b.get());
                // The frames let the press take effect before settle() waits for the work it
                // started.
                ui->stepFrames(2);
                settle();
                return;
            }
        // This failure does not stop the test, which goes on with the tab that was open before;
        // later mismatches may only follow from this one.
        ADD_FAILURE() << "no tab " << label.toStdString();
    }
    // The action button of that label pressed on the stage.
    void action(const QString& label) { pressPageButton(page(), label); }
    // The row cells on the current page, top to bottom, with their texts.
    std::vector<std::shared_ptr<views::BillListRenderer>> cells() { return rowsTopDown<views::BillListRenderer>(page()->list()); }
    // The account column of the rows shown on the current page (the totals
    // row shows "合计：").
    QStringList accounts()
    {
        QStringList out;
        for (const auto& c : cells()) {
            // Column 1 is the account. The size test keeps a row with fewer texts from being read
            // out of range, and a row with an empty account is left out. A totals row counts as an
            // entry, so three bills with their totals row give four.
            const QStringList t = c->texts();
            if (t.size() > 1 && !t[1].isEmpty())
                out << t[1];
        }
        return out;
    }
    // The texts of the row whose account column is accnt.
    QStringList rowTexts(const QString& accnt)
    {
        // Only the cells of the current page are searched; no page is turned here.
        for (const auto& c : cells())
            if (c->texts().size() > 1 && c->texts()[1] == accnt)
                return c->texts();
        // An empty list means that the bill is not on this page, so a caller should check the size
        // before it takes a column by index.
        return {};
    }
    // A tap on the row of that bill.
    void choose(const QString& accnt)
    {
        for (const auto& c : cells())
            if (c->texts().size() > 1 && c->texts()[1] == accnt) {
                press(c.get());
                // One frame is enough for the tap itself, but remote work is not waited for; a
                // test whose tap starts a call has to settle afterwards.
                ui->stepFrames(1);
                return;
            }
        // The accounts that are shown go into the message, which tells a wrong page or filter from
        // a missing row.
        ADD_FAILURE() << "no row " << accnt.toStdString() << " among " << accounts().join(",").toStdString();
    }
    views::GroupQueryBillView* openQuery()
    {
        action("组合查询");
        // Read after the press, and not checked here, so the test asserts it before using it.
        return page()->groupQuery();
    }
    // The list cell that shows the text (the text itself takes no pointer).
    rt::DisplayObject* cellWith(const QString& label, const rt::DisplayObject* within)
    {
        auto node = ui->findByText(label, within);
        rt::DisplayObject* at = node.get();
        // Climbs from the text to the nearest ancestor that is an item renderer. The result is
        // null when the text is not found or nothing above it is a renderer. The climb does not
        // stop at `within`, so a text outside any cell could yield a renderer that encloses the
        // whole panel.
        while (at && !dynamic_cast<ruvo::IItemRenderer*>(at))
            at = at->parent();
        return at;
    }
    // The picker of a drop-down field: opened, the labels tapped, confirmed.
    void pick(widgets::CusDropDownList2* field, const QStringList& labels)
    {
        press(field);
        ui->stepFrames(2);
        // A failed ASSERT leaves only this helper, not the test that called it. The picker then
        // stays open and unconfirmed.
        ASSERT_TRUE(field->panel());
        EXPECT_FALSE(ui->savePng("bill_group_query_picker").isEmpty());
        for (const QString& l : labels) {
            // Searched inside the panel, so the same text on the page behind it is not taken by
            // mistake.
            auto* cell = cellWith(l, field->panel());
            ASSERT_TRUE(cell) << l.toStdString();
            press(cell);
            ui->stepFrames(1);
        }
        // The confirming press comes after all the taps; with an empty list of labels the picker
        // is confirmed as it was opened.
        press(field->panel()->okButton());
        ui->stepFrames(2);
    }
    // The picker of a drop-down field: the cells of those codes tapped (two
    // payment codes share the name 人民币), the picker's pages turned to
    // find them, confirmed.
    void pickCodes(widgets::CusDropDownList2* field, const QStringList& codes)
    {
        press(field);
        ui->stepFrames(2);
        ASSERT_TRUE(field->panel());
        // Matches the code in the cell's data instead of its visible name, and skips cells that
        // are not shown. The loop runs to the end, so the last match would win.
        const auto shownCell = [&](const QString& code) -> rt::DisplayObject* {
            rt::DisplayObject* cell = nullptr;
            for (const auto& node : ui->findAll<rt::DisplayObject>(field->panel()))
                if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(node.get());
                    r && testsupport::UiDriver::isShown(node.get()) && views::fieldText(r->data(), "code") == code)
                    cell = node.get();
            return cell;
        };
        // When the panel has no list, both paging loops are skipped and only the cells already
        // shown are searched.
        auto* pages = field->panel()->list();
        EXPECT_FALSE(ui->savePng("bill_group_query_codes").isEmpty());
        // Each code is searched from page 1, so the codes may come in any order: one from page 3
        // can be followed by one from page 1. The limit of 20 presses each way ends the loops even
        // if the page number never settles; from page 1 it reaches page 21 at most.
        for (const QString& code : codes) {
            // from the first page on, as far as the last
            for (int back = 0; pages && pages->currentPage() > 1 && back < 20; ++back)
                press(field->panel()->pageBar()->preArrow());
            rt::DisplayObject* cell = shownCell(code);
            for (int turned = 0; !cell && pages && turned < 20; ++turned) {
                // The page number before the press shows when the end is reached. With three pages
                // and an unknown code the search goes 1, 2, 3, the next press leaves it at 3, the
                // loop breaks, and the assertion below names the code.
                const int at = pages->currentPage();
                press(field->panel()->pageBar()->nextArrow());
                ui->stepFrames(1);
                if (pages->currentPage() == at)
                    break;
                cell = shownCell(code);
            }
            ASSERT_TRUE(cell) << code.toStdString();
            press(cell);
            ui->stepFrames(1);
        }
        press(field->panel()->okButton());
        ui->stepFrames(2);
    }
    QString chosenAccnt()
    {
        const rt::Value v = page()->list()->selectedItem();
        // Without a selection the result is an empty string, so a test can compare it directly
        // instead of handling null.
        return v.isNullOrUndefined() ? QString() : views::billlist::text(v, "accnt");
    }
    QString staOf(const QString& accnt)
    {
        // Reads the database, not the screen, so it shows what the server has stored. Right after
        // planting, P2612273404 gives X and the other five bills give O.
        const auto rows = db("SELECT sta FROM pos_master WHERE accnt = ?", {rt::Value(accnt)});
        // An unknown account gives an empty string instead of an access to a missing row.
        return rows.empty() ? QString() : rows[0][0];
    }
    QStringList argsOf(const fake::PosServer::Call& c)
    {
        // Each argument gives exactly one text, and a null one becomes an empty string instead of
        // being dropped, so positions stay aligned with the call: (a, null, b) gives three entries
        // with b at index 2. A null and an empty text cannot be told apart in the result.
        QStringList out;
        for (const auto& a : c.args)
            out << (a.isNullOrUndefined() ? QString() : a.toString());
        return out;
    }
};

// Lists of texts read as texts in failure messages.
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "{" << l.join(QStringLiteral(", ")).toStdString() << "}"; }
