#pragma once
// The shift-close page of the home rail against the test POS server and the
// fake local print service: the page opened from the rail, its pickers and
// buttons pressed as the cashier does, the preview table read as shown.

#include "view/BillListFixture.h"
#include "component/CusDropDownList.h"
#include "component/CusDropDownList2.h"
#include "component/DropDownListPanel.h"
#include "component/DropDownListPanel2.h"
#include "component/TitleDropDownList.h"
#include "component/TitleDropDownList2.h"
#include "interfaceservice/InterfaceService.h"
#include "posInterface/BillUtil.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PrintUtil.h"
#include "runtime/files/Files.h"
#include "runtime/storage/Folders.h"
#include "component/LoadingView.h"
#include "entity/SysOption.h"
#include "ruvo/component/DateChooser.h"
#include "ruvo/component/IItemRenderer.h"
#include "ruvo/event/UIEvent.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/tableselectview/pages/TableSelectViewTransferView.h"
#include "view/tableselectview/pages/TransferListColumns.h"
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

using views::TableSelectViewTransferView;

class ShiftCloseFixture : public BillListFixture {
protected:
    void SetUp() override
    {
        BillListFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, service.hostText());
        // a halted user of the hotel, and a user of another hotel of the
        // group who holds a role here
        server->db().insertRow("user", {{"id", rt::Value(3491)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"code", rt::Value(QStringLiteral("GONE"))}, {"name", rt::Value(QStringLiteral("离职员工"))}, {"is_halt", rt::Value(QStringLiteral("T"))}});
        server->db().insertRow("user", {{"id", rt::Value(3492)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(12)}, {"code", rt::Value(QStringLiteral("GRP"))}, {"name", rt::Value(QStringLiteral("集团督导"))}});
        server->db().insertRow("user_auth_cfg_user_role", {{"id", rt::Value(3491)}, {"hotel_group_id", rt::Value(1)}, {"auth_hotel_id", rt::Value(11)}, {"user_id", rt::Value(3492)}, {"role_id", rt::Value(1)}});
    }
    void TearDown() override
    {
        BillListFixture::TearDown();
        service.close();
    }

    // The page from the rail; `session` changes the session before it opens.
    TableSelectViewTransferView* openShiftClose(const std::function<void()>& session = {})
    {
        if (!enterHome())
            return nullptr;
        if (session)
            session();
        ui->stepFrames(2);
        if (!pressRail(QStringLiteral("交班关账")))
            return nullptr;
        return shiftPage();
    }
    TableSelectViewTransferView* shiftPage()
    {
        return dynamic_cast<TableSelectViewTransferView*>(views::TableSelectView::viewNavigator()->currentView());
    }
    void tap(ruvo::ButtonGroup* g, const QString& label)
    {
        auto* cell = cellWith(label, g);
        ASSERT_TRUE(cell) << label.toStdString();
        press(cell);
        ui->stepFrames(1);
    }
    void pressButton(const QString& label)
    {
        auto* p = shiftPage();
        ASSERT_TRUE(p);
        press(label == "预览" ? static_cast<rt::DisplayObject*>(p->previewButton())
                              : static_cast<rt::DisplayObject*>(p->printButton()));
        ui->stepFrames(2);
        settle();
    }
    // The labels of the chosen cells of a picker list, in the order chosen.
    static QStringList chosen(ruvo::ButtonGroup* g, const QString& field)
    {
        QStringList out;
        if (const auto idx = g->selectedIndices())
            for (int i : *idx)
                out << widgets::fieldText(g->dataProvider()->at(std::size_t(i)), field);
        return out;
    }
    static QStringList entries(const std::shared_ptr<rt::Array>& data)
    {
        QStringList out;
        if (data)
            for (const rt::Value& v : data->items())
                out << widgets::fieldText(v, "descript");
        return out;
    }
    // The rows of the preview table on its current page, as shown.
    QStringList shownRows()
    {
        auto cells = tiles<views::TransferListRenderer>(shiftPage()->list());
        std::sort(cells.begin(), cells.end(),
                  [](const auto& a, const auto& b) { return a->localToGlobal({0, 0}).y() < b->localToGlobal({0, 0}).y(); });
        QStringList out;
        for (const auto& c : cells)
            if (!c->texts().join("").isEmpty())
                out << c->texts().join("|");
        return out;
    }
    // The shift picker's drop-down opened and the row of that label tapped.
    void pickShift(const QString& label)
    {
        auto* field = shiftPage()->shiftField()->dropDownList.get();
        // the press lands on the field's text, inside the field
        ui->clickAt(testsupport::UiDriver::centreOf(field).x(), testsupport::UiDriver::centreOf(field).y());
        settle();
        ui->stepFrames(2);
        ASSERT_TRUE(field->panel());
        EXPECT_FALSE(ui->savePng("shift_close_shift_picker").isEmpty());
        auto text = ui->findByText(label, field->panel());
        ASSERT_TRUE(text) << label.toStdString();
        const QPointF at = testsupport::UiDriver::centreOf(text.get());
        ui->clickAt(at.x(), at.y());
        ui->stepFrames(2);
        if (field->panel() && testsupport::UiDriver::isShown(field->panel()))
            press(field->panel()->okButton());
        ui->stepFrames(2);
    }
    void typeDate(const QString& date)
    {
        shiftPage()->dateField()->setText(date);
        ui->stepFrames(1);
    }
    // A system option of the hotel as the local cache holds it after a download.
    void setOption(const QString& catalog, const QString& item, const QString& value)
    {
        model::SysOption o;
        o.setId("t-" + catalog + "-" + item);
        o.setHotelGroupId("1");
        o.setHotelId("11");
        o.setCatalog(catalog);
        o.setItem(item);
        o.setSetValue(value);
        o.setIsHalt("F");
        EntityManager::getInstance().save(o);
    }
    // "所有工号" chosen in the user picker.
    void pickAllUsers()
    {
        auto* users = shiftPage()->userField()->dropDownList.get();
        press(users);
        ui->stepFrames(2);
        ASSERT_TRUE(users->panel());
        press(cellWith("所有工号", users->panel()));
        ui->stepFrames(1);
        if (users->panel() && testsupport::UiDriver::isShown(users->panel()))
            press(users->panel()->okButton());
        ui->stepFrames(2);
    }
    // The figures of a report previewed for the choices made, summed by
    // name over all its pages; "#rows" counts its rows.
    std::map<QString, rt::Decimal> reportTotals(const QString& report)
    {
        tap(shiftPage()->reportList(), report);
        pressButton("预览");
        std::map<QString, rt::Decimal> by;
        int rows = 0;
        for (const rt::Value& r : shiftPage()->rows()) {
            ++rows;
            auto [it, fresh] = by.try_emplace(widgets::fieldText(r, "descript"), rt::Decimal::parse("0"));
            it->second += rt::Decimal::parse(widgets::fieldText(r, "amount"));
        }
        by[QStringLiteral("#rows")] = rt::Decimal::parse(QString::number(rows));
        return by;
    }
    // Every report of the page previewed for all users and shifts and its
    // totals held against the day's bills, lines and payments on the server:
    // bills, consumption and payments of both shift reports, the payments by
    // user, the discounts, the sales and the printed bills. The day's
    // discount answered.
    rt::Decimal expectEveryReportAddsUp()
    {
        const QString live = QStringLiteral(" JOIN pos_master m ON m.accnt = x.accnt WHERE m.sta <> 'X' AND "
                                            "substr(m.biz_date, 1, 10) = '2026-12-27' AND IFNULL(x.sta, 'I') <> 'X'");
        const auto sum = [&](const QString& what, const QString& table) {
            return rt::Decimal::parse(
                db("SELECT printf('%.2f', IFNULL(SUM(" + what + "), 0)) FROM " + table + " x" + live).at(0).at(0));
        };
        const rt::Decimal charge = sum("x.amount + IFNULL(x.srv, 0) - IFNULL(x.dsc, 0)", "pos_detail");
        const rt::Decimal sales = sum("x.amount", "pos_detail");
        const rt::Decimal discount = sum("IFNULL(x.dsc, 0)", "pos_detail");
        const rt::Decimal paid = sum("x.credit", "pos_account");
        const QString bills =
            db("SELECT COUNT(*) FROM pos_master WHERE sta <> 'X' AND substr(biz_date, 1, 10) = '2026-12-27'").at(0).at(0);
        const QString allBills = db("SELECT COUNT(*) FROM pos_master WHERE substr(biz_date, 1, 10) = '2026-12-27'").at(0).at(0);

        pickAllUsers();
        pickShift("所有班次");
        for (const char* report : {"交班报表", "交班报表(2)"}) {
            SCOPED_TRACE(report);
            auto t = reportTotals(report);
            EXPECT_EQ(t["账单数"].toFixed(0), bills);
            EXPECT_EQ(t["消费金额"].toFixed(2), charge.toFixed(2));
            EXPECT_EQ(t["付款金额"].toFixed(2), paid.toFixed(2));
        }
        const auto named = [&](const QString& report) {
            rt::Decimal all = rt::Decimal::parse("0");
            for (const auto& [name, v] : reportTotals(report))
                if (name != "#rows")
                    all += v;
            return all;
        };
        EXPECT_EQ(named("收款明细表").toFixed(2), paid.toFixed(2));
        EXPECT_EQ(reportTotals("折扣统计报表")["折扣金额"].toFixed(2), discount.toFixed(2));
        EXPECT_EQ(named("销售明细表").toFixed(2), sales.toFixed(2));
        EXPECT_EQ(reportTotals("账单打印记录")["#rows"].toFixed(0), allBills);
        return discount;
    }
    QStringList lastShiftCall()
    {
        const auto calls = server->callsTo("getShiftCloseList");
        return calls.isEmpty() ? QStringList() : argsOf(calls.last());
    }
    fake::InterfaceService service;
};

