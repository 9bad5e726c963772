/*
 * Prepares the reservation rights, pages and data on top of the bill header fixture, then reads
 * the chooser through its list cells. The helpers look the chooser up again on each call, so no
 * pointer to it is kept between steps. Rows are recognised by their third text, the reservation
 * number.
 */
#pragma once
// The bill header editor of the order screen with the reservation chooser's
// rights held by ADMIN, the workstation in the station of outlets "100" and
// "200", and the day's reservations of the map planted.

#include "view/HeaderEditorFixture.h"
#include "view/ReservationSeed.h"

#include "component/AppPageList.h"
#include "shell/ExceptUtil.h"
#include "view/tableselectview/pages/ReserveListColumns.h"
#include "view/tableselectview/pages/ReserveListData.h"
#include "view/tableselectview/pages/TableSelectViewReserveChooseView.h"
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"
#include "view/tableselectview/pages/ReservationInstall.h"

namespace headereditor {

class BillHeaderReservation : public BillHeaderFixture {
protected:
    void SetUp() override
    {
        BillHeaderFixture::SetUp();
        ExceptUtil::start();
        views::installReservationPages();
        // The pair deduces const char* for both members, so names of different lengths still form
        // one list. Each right is defined before it is granted to ADMIN.
        for (const auto& [code, name] : {std::pair{"pos!posRes!resList", "预订列表"},
                                         std::pair{"pos!posCashier!res", "预订详情"},
                                         std::pair{"pos!posCashier!resOpen", "预订登记"}}) {
            define(code, QString::fromUtf8(name));
            grant("ADMIN", code);
        }
        server->db().exec("INSERT INTO pos_station (id, hotel_group_id, hotel_id, code, descript, pccodes) "
                          "VALUES (3502, 1, 11, 'WS01', '前台一号', '100,200')");
        plantReservations(*server);
    }
    // The first chooser found on the stage, or nullptr when there is none.
    std::shared_ptr<views::TableSelectViewReserveChooseView> chooser()
    {
        const auto all = ui->findAll<views::TableSelectViewReserveChooseView>();
        return all.empty() ? nullptr : all.front();
    }
    // Sorted as text, so the result says which reservations are listed but not their order on
    // screen: R2612270105 comes before R2612270110 wherever the rows stand. Cells with a blank
    // number are left out, and without a chooser the list is empty.
    QStringList numbers()
    {
        QStringList out;
        if (auto c = chooser())
            for (const auto& cell : tiles<views::ReserveListRenderer>(c->list()))
                if (cell->texts().size() > 2 && !cell->texts()[2].isEmpty())
                    out << cell->texts()[2];
        out.sort();
        return out;
    }
    // The chooser must already be open. A failed assertion ends only this helper, not the calling
    // test.
    void chooseRow(const QString& number)
    {
        for (const auto& cell : tiles<views::ReserveListRenderer>(chooser()->list()))
            if (cell->texts().size() > 2 && cell->texts()[2] == number) {
                ASSERT_TRUE(ui->click(cell.get()));
                settle();
                return;
            }
        FAIL() << "no row " << number.toStdString();
    }
    // Cells of another class are dropped. The returned pointers share ownership, so a cell
    // outlives a list rebuild set off by a click.
    template <class T> static std::vector<std::shared_ptr<T>> tiles(ruvo::PageList* list)
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& c : *list->helper().usedItemRenderers)
            if (auto t = std::dynamic_pointer_cast<T>(c))
                out.push_back(t);
        return out;
    }
};


} // namespace headereditor
