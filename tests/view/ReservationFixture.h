#pragma once
// The reservation list opened from the home rail's "订单", logged in as
// ADMIN (shift "2") on a workstation of the station whose outlets are "100"
// and "200", against the test POS server with its reservations area (the
// day's reservations in "R", "G" and "I", one without a table, one of
// yesterday, deposits of which one is voided and one refunded). The order
// screen is played by the stand-in of the home fixture.

#include "view/HomeFixture.h"
#include "view/RailSteps.h"
#include "view/ReservationSeed.h"

#include "component/AppPageList.h"
#include "component/LoadingView.h"
#include "component/YesButton.h"
#include "renderer/OperationListRenderer.h"
#include "renderer/TableListRenderer.h"
#include "runtime/value/Object.h"
#include "shell/ExceptUtil.h"
#include "ruvo/component/ButtonGroup.h"
#include "view/tableselectview/pages/GroupQueryView.h"
#include "view/tableselectview/pages/ReserveListColumns.h"
#include "view/tableselectview/pages/ReserveListData.h"
#include "view/tableselectview/pages/TableSelectViewResTableView.h"
#include "view/tableselectview/pages/TableSelectViewReserveView.h"
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"
#include "view/tableselectview/pages/PosPayGetListView.h"

class ReservationFixture : public RailSteps<HomeFixture> {
protected:
    void SetUp() override
    {
        RailSteps::SetUp();
        registerStandIns();
        // the common fault notices of calls without a fault callback
        ExceptUtil::start();
        // the workstation of enterHome belongs to the station of both outlets
        server->db().exec("INSERT INTO pos_station (id, hotel_group_id, hotel_id, code, descript, pccodes) "
                          "VALUES (3501, 1, 11, 'WS01', '前台一号', '100,200')");
        plantReservations(*server);
    }

    // The home frame with the reservation list shown from the rail, its first list in.
    views::TableSelectViewReserveView* openReservations()
    {
        if (!enterHome())
            return nullptr;
        ui->stepFrames(2);
        if (!pressRail(QStringLiteral("订单")))
            return nullptr;
        // the self-load after building, then every answer in
        ui->advance(views::TableSelectViewReserveView::kSelfLoadMs);
        settle();
        return page();
    }
    views::TableSelectViewReserveView* page()
    {
        return dynamic_cast<views::TableSelectViewReserveView*>(views::TableSelectView::viewNavigator()->currentView());
    }

    // The footer button of that label pressed on the stage.
    void action(const QString& label) { pressPageButton(page(), label); }
    // The row cells on the current page, top to bottom.
    std::vector<std::shared_ptr<views::ReserveListRenderer>> cells() { return rowsTopDown<views::ReserveListRenderer>(page()->list()); }
    // The reservation numbers of the rows shown on the current page.
    QStringList numbers()
    {
        QStringList out;
        for (const auto& c : cells()) {
            const QStringList t = c->texts();
            if (t.size() > 2 && !t[2].isEmpty())
                out << t[2];
        }
        return out;
    }
    std::shared_ptr<views::ReserveListRenderer> cellOf(const QString& number)
    {
        for (const auto& c : cells())
            if (c->texts().size() > 2 && c->texts()[2] == number)
                return c;
        return nullptr;
    }
    QStringList rowTexts(const QString& number)
    {
        const auto c = cellOf(number);
        return c ? c->texts() : QStringList();
    }
    // A tap on the row of that reservation.
    void choose(const QString& number)
    {
        const auto c = cellOf(number);
        if (!c) {
            ADD_FAILURE() << "no row " << number.toStdString() << " among " << numbers().join(",").toStdString();
            return;
        }
        press(c.get());
        ui->stepFrames(1);
    }
    QString chosenNumber()
    {
        const rt::Value v = page()->list()->selectedItem();
        return v.isNullOrUndefined() ? QString() : views::reservelist::text(v, "accnt");
    }
    QString resField(const QString& number, const QString& column)
    {
        const auto rows = db(QStringLiteral("SELECT IFNULL(%1, '') FROM pos_res WHERE accnt = ?").arg(column), {rt::Value(number)});
        return rows.empty() ? QString() : rows[0][0];
    }
    int listLoads() { return int(server->callsTo("getResList").size()); }
    bool maskShown() const
    {
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }
    // The free-table picker on the pop-up layer, or nullptr.
    std::shared_ptr<views::TableSelectViewResTableView> picker()
    {
        const auto all = ui->findAll<views::TableSelectViewResTableView>();
        return all.empty() ? nullptr : all.front();
    }
    QStringList pickerCodes()
    {
        QStringList out;
        if (auto p = picker())
            for (const auto& t : tiles<TableListRenderer>(p->tableList()))
                if (!t->codeText().isEmpty())
                    out << t->codeText();
        return out;
    }
    void pickTable(const QString& code)
    {
        auto p = picker();
        ASSERT_TRUE(p);
        for (const auto& t : tiles<TableListRenderer>(p->tableList()))
            if (t->codeText() == code) {
                press(t.get());
                return;
            }
        FAIL() << "no tile " << code.toStdString() << " among " << pickerCodes().join(",").toStdString();
    }
    // The detail of that reservation opened from the list with "详情".
    views::TableSelectViewReserveInfoView* openDetail(const QString& number)
    {
        choose(number);
        if (!boxes().empty())
            answer("取消");
        action("详情");
        auto* panel = page()->infoPanel();
        return panel && panel->visible() ? panel : nullptr;
    }
    // The deposit list on the pop-up layer, or nullptr.
    std::shared_ptr<views::PosPayGetListView> depositList()
    {
        const auto all = ui->findAll<views::PosPayGetListView>();
        return all.empty() ? nullptr : all.front();
    }
    // The statements the server ran on pos_res, in order.
    QStringList resUpdates()
    {
        QStringList out;
        for (const auto& c : server->callsTo("updateDataBySql"))
            out << c.arg(0).toString();
        return out;
    }
};

inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "{" << l.join(QStringLiteral(", ")).toStdString() << "}"; }
