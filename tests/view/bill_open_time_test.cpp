// A bill keeps the moment the server opened it: the order screen's header
// reads it after "时间: " whether the bill was opened from the table map's
// 开台 form or by registering a reservation in 订单 and ordering at once.
#include "view/ReservationSeed.h"
#include "view/SplitBillFixture.h"

#include "renderer/OperationListRenderer.h"
#include "util/cache/SyncDBUtil.h"
#include "view/orderview/OrderView.h"
#include "view/orderview/OrderViewTableHeader.h"
#include "view/tableopenview/TableOpenView.h"
#include "view/tableselectview/pages/ReserveListColumns.h"
#include "view/tableselectview/pages/TableSelectViewReserveView.h"

#include <QTimeZone>

namespace {

class BillOpenTime : public SplitBillFixture {
protected:
    BillOpenTime() { listAllCachedTables = true; }
    void SetUp() override
    {
        SplitBillFixture::SetUp();
        if (HasFatalFailure())
            return;
        // the workstation belongs to the station of both outlets
        server->db().exec("INSERT INTO pos_station (id, hotel_group_id, hotel_id, code, descript, pccodes) "
                          "VALUES (3501, 1, 11, 'WS01', '前台一号', '100,200')");
        plantReservations(*server);
        // the menu cache as a login downloads it
        auto sync = SyncDBUtil::create();
        bool synced = false;
        sync->addEventListener(SyncDBUtil::SYNC_SUCCESS, [&](rt::Event&) { synced = true; });
        sync->addEventListener(SyncDBUtil::SYNC_ERROR, [&](rt::Event&) { synced = true; });
        sync->run();
        ASSERT_TRUE(until([&] { return synced; }));
        ASSERT_TRUE(sync->lastError.isEmpty()) << sync->lastError.toStdString();
        settle();
    }
    views::OrderView* order() { return dynamic_cast<views::OrderView*>(LoginView::viewNavigator()->currentView()); }

    // The home frame shown, then its rail entry of that label tapped.
    void tapRail(const QString& label)
    {
        LoginView::show(QStringLiteral("TableSelectView"));
        ui->stepFrames(2);
        for (const auto& c : ui->findAll<OperationListRenderer>())
            if (c->visible() && c->label() == label) {
                ASSERT_TRUE(ui->click(c.get())) << label.toStdString();
                settle();
                return;
            }
        FAIL() << "no rail entry " << label.toStdString();
    }
    // A free table's tile tapped on the map, 开台, then the form's 点菜.
    void openFromMap(const QString& table)
    {
        ASSERT_NO_FATAL_FAILURE(tapRail(QStringLiteral("餐位图")));
        findOnMap(table);
        for (const auto& t : tiles<TableListRenderer>(map()->tableList.get()))
            if (!t->data().isNullOrUndefined() && t->row().tableCode() == table) {
                ui->advance(600);
                ASSERT_TRUE(ui->click(t.get()));
                settle();
                break;
            }
        pressFooter(QStringLiteral("开台"));
        auto* form = dynamic_cast<views::TableOpenView*>(LoginView::viewNavigator()->currentView());
        ASSERT_TRUE(form) << boxesText();
        ui->advance(600);
        press(form->orderButton());
        ui->advance(600);
        settle();
        maskDown();
    }
    // 订单 from the rail, the reservation's row tapped, 登记, then 是 (order now).
    void registerAndOrder(const QString& number)
    {
        ASSERT_NO_FATAL_FAILURE(tapRail(QStringLiteral("订单")));
        ui->advance(views::TableSelectViewReserveView::kSelfLoadMs);
        settle();
        auto* list = dynamic_cast<views::TableSelectViewReserveView*>(views::TableSelectView::viewNavigator()->currentView());
        ASSERT_TRUE(list);
        bool tapped = false;
        for (const auto& c : tiles<views::ReserveListRenderer>(list->list()))
            if (c->texts().value(2) == number) {
                press(c.get());
                tapped = true;
                break;
            }
        ASSERT_TRUE(tapped) << number.toStdString();
        ui->advance(600);
        press(list->button(QStringLiteral("登记")));
        settle();
        ASSERT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_EQ(boxes()[0].title, "登记成功");
        ASSERT_TRUE(answer("是"));
        ui->advance(600);
        settle();
        maskDown();
    }
};

// The server's wall time (the hotel's UTC+8) as the workstation shows it.
QString atWorkstation(const QString& wall)
{
    QDateTime d = QDateTime::fromString(wall, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    d.setTimeZone(QTimeZone(8 * 3600));
    return d.toLocalTime().toString(QStringLiteral("MM/dd HH:mm"));
}

TEST_F(BillOpenTime, TheOrderScreenShowsWhenTheServerOpenedTheBill)
{
    struct Case {
        const char* name;
        const char* table;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"登记 in 订单, then 是", "L07", [this] { registerAndOrder(QStringLiteral("R2612270105")); }},
        {"开台 from the map", "A03", [this] { openFromMap(QStringLiteral("A03")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        c.open();
        if (HasFatalFailure())
            return;
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
        const auto rows = db("SELECT accnt, IFNULL(create_datetime, '') FROM pos_master WHERE tableno = ? AND sta = 'I'",
                             {rt::Value(QString::fromLatin1(c.table))});
        ASSERT_EQ(rows.size(), 1u);
        // the server's row holds the moment of the opening, at the hotel's wall time
        const QString opened = rows[0][1];
        QDateTime at = QDateTime::fromString(opened, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        at.setTimeZone(QTimeZone(8 * 3600));
        ASSERT_TRUE(at.isValid()) << opened.toStdString();
        EXPECT_GE(at, before.addSecs(-1)) << opened.toStdString();
        EXPECT_LE(at, after) << opened.toStdString();
        auto* v = order();
        ASSERT_TRUE(v) << boxesText();
        EXPECT_EQ(v->accnt, rows[0][0]);
        auto header = ui->find<views::OrderViewTableHeader>(v);
        ASSERT_TRUE(header);
        // the screen has read its bill
        ASSERT_TRUE(until([&] { return header->accntText() == "单号: " + rows[0][0]; })) << header->accntText().toStdString();
        EXPECT_EQ(header->timeText(), "时间: " + atWorkstation(opened));
        EXPECT_TRUE(ui->visibleTexts(header.get()).contains("时间: " + atWorkstation(opened)))
            << ui->visibleTexts(header.get()).join('|').toStdString();
        EXPECT_FALSE(ui->savePng(QStringLiteral("bill_open_time_") + QString::fromLatin1(c.table)).isEmpty());
    }
}

} // namespace
