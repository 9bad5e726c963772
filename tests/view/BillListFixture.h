#pragma once
// The bill list opened from the home rail's "账单", logged in as ADMIN on a
// workstation of the station whose outlets are "100" and "200", against the
// test POS server with its bill-list area (settled bills of ADMIN and WANG,
// a voided one, a linked pair with a zero-price line, yesterday's history).
// The order screen is played by the stand-in of the home fixture.

#include "view/HomeFixture.h"

#include "component/TitleDateInput.h"
#include "renderer/OperationListRenderer.h"
#include "component/YesButton.h"
#include "entity/PosMaster.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/DateChooser.h"
#include "runtime/value/Object.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"
#include "view/tableselectview/pages/BillListColumns.h"
#include "view/tableselectview/pages/TableSelectViewBillView.h"

#include <QTimeZone>

class BillListFixture : public HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        registerStandIns();
        // the workstation of enterHome belongs to the station of both outlets
        server->db().exec("INSERT INTO pos_station (id, hotel_group_id, hotel_id, code, descript, pccodes) "
                          "VALUES (3401, 1, 11, 'WS01', '前台一号', '100,200')");
    }

    // The home frame with the bill list shown from the rail, its first list in.
    views::TableSelectViewBillView* openBillList()
    {
        if (!enterHome())
            return nullptr;
        ui->stepFrames(2);
        if (!pressRail(QStringLiteral("账单")))
            return nullptr;
        return page();
    }
    bool pressRail(const QString& label)
    {
        for (const auto& c : ui->findAll<OperationListRenderer>())
            if (c->visible() && c->label() == label) {
                EXPECT_TRUE(ui->click(c.get()));
                settle();
                ui->stepFrames(2);
                settle();
                return true;
            }
        ADD_FAILURE() << "no rail cell " << label.toStdString();
        return false;
    }
    views::TableSelectViewBillView* page()
    {
        return dynamic_cast<views::TableSelectViewBillView*>(views::TableSelectView::viewNavigator()->currentView());
    }

    // The tab of that label pressed on the stage.
    void tab(const QString& label)
    {
        for (const auto& b : ui->findAll<views::TableSelectViewButtonBarButton>(page()->tabs()))
            if (b->label() == label) {
                press(b.get());
                ui->stepFrames(2);
                settle();
                return;
            }
        ADD_FAILURE() << "no tab " << label.toStdString();
    }
    // The action button of that label pressed on the stage.
    void action(const QString& label)
    {
        auto* b = page()->button(label);
        ASSERT_TRUE(b) << label.toStdString() << " among " << page()->buttonLabels().join(",").toStdString();
        press(b);
        ui->stepFrames(2);
        settle();
    }
    // The row cells on the current page, top to bottom, with their texts.
    std::vector<std::shared_ptr<views::BillListRenderer>> cells()
    {
        auto out = tiles<views::BillListRenderer>(page()->list());
        std::sort(out.begin(), out.end(),
                  [](const auto& a, const auto& b) { return a->localToGlobal({0, 0}).y() < b->localToGlobal({0, 0}).y(); });
        return out;
    }
    // The account column of the rows shown on the current page (the totals
    // row shows "合计：").
    QStringList accounts()
    {
        QStringList out;
        for (const auto& c : cells()) {
            const QStringList t = c->texts();
            if (t.size() > 1 && !t[1].isEmpty())
                out << t[1];
        }
        return out;
    }
    // The texts of the row whose account column is accnt.
    QStringList rowTexts(const QString& accnt)
    {
        for (const auto& c : cells())
            if (c->texts().size() > 1 && c->texts()[1] == accnt)
                return c->texts();
        return {};
    }
    // A tap on the row of that bill.
    void choose(const QString& accnt)
    {
        for (const auto& c : cells())
            if (c->texts().size() > 1 && c->texts()[1] == accnt) {
                press(c.get());
                ui->stepFrames(1);
                return;
            }
        ADD_FAILURE() << "no row " << accnt.toStdString() << " among " << accounts().join(",").toStdString();
    }
    QString chosenAccnt()
    {
        const rt::Value v = page()->list()->selectedItem();
        return v.isNullOrUndefined() ? QString() : views::billlist::text(v, "accnt");
    }
    QString staOf(const QString& accnt)
    {
        const auto rows = db("SELECT sta FROM pos_master WHERE accnt = ?", {rt::Value(accnt)});
        return rows.empty() ? QString() : rows[0][0];
    }
    QStringList argsOf(const fake::PosServer::Call& c)
    {
        QStringList out;
        for (const auto& a : c.args)
            out << (a.isNullOrUndefined() ? QString() : a.toString());
        return out;
    }
};

// Lists of texts read as texts in failure messages.
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "{" << l.join(QStringLiteral(", ")).toStdString() << "}"; }
