#pragma once
// The home screen after a login against the test server, with the local
// cache holding what a login downloads for these screens (the rights and
// their grants, the reasons of a cancelled bill), the session's business day
// and shift, and stand-ins for the screens the home screen opens by name.

#include "support/AppFixture.h"

#include "component/AppPageList.h"
#include "component/PageBar.h"
#include "component/SearchTextInput.h"
#include "entity/CodeBase.h"
#include "entity/TableMapRow.h"
#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/process/Process.h"
#include "runtime/value/Array.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/TableMapQuery.h"
#include "shell/ScreenRegistry.h"
#include "util/cache/EntityManager.h"
#include "view/ScreenHandover.h"
#include "view/tableselectview/TableSelectView.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/tableselectview/TableSession.h"

// Screens that take a bill or a table as the order, split-bill and
// open-table screens do.
class OrderStandIn : public ruvo::UIComponent {
public:
    QString accnt, tableNo, pcCode;
    int pages = 0, checkOuts = 0;
    void initPage() { ++pages; }
    void initPageForCo() { ++checkOuts; }
};
class SplitStandIn : public ruvo::UIComponent {
public:
    QString accnt, tableNo, pcCode;
    int pages = 0;
    void initPage() { ++pages; }
};
class OpenTableStandIn : public ruvo::UIComponent {
public:
    model::TableMapRow tableData;
    int pages = 0;
    void initPage() { ++pages; }
};

class HomeFixture : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // the seed's business day at midnight on the workstation, which
        // stands in the hotel's zone
        UserManager::setBizDate(QDateTime(server->bizDate().toTimeZone(QTimeZone(8 * 3600)).date(), QTime(0, 0),
                                          Qt::LocalTime));
        StaticVar::cashierDescript = QStringLiteral("中班");
        StaticVar::serverCode = QStringLiteral("LOCAL01");
        cacheFromServer();
    }
    void TearDown() override
    {
        rt::process::setOpener({});
        AppFixture::TearDown();
    }
    // The home frame with the table map's first load over.
    LoginView* enterHome()
    {
        auto* frame = AppFixture::enterHome();
        if (frame)
            waitForTableMap();
        return frame;
    }

    // The stand-ins, registered as the views that build these screens
    // register the real ones.
    static void registerStandIns()
    {
        ScreenRegistry::add<OrderStandIn>(QStringLiteral("OrderView"));
        views::ScreenHandover::addBill<OrderStandIn>(QStringLiteral("OrderView"));
        ScreenRegistry::add<SplitStandIn>(QStringLiteral("SplitBillView"));
        views::ScreenHandover::addBill<SplitStandIn>(QStringLiteral("SplitBillView"));
        ScreenRegistry::add<OpenTableStandIn>(QStringLiteral("TableOpenView"));
        views::ScreenHandover::addTable<OpenTableStandIn>(QStringLiteral("TableOpenView"));
    }

    // The rights, their grants and the code lists as the login's download
    // brings them from the server into the local cache.
    void cacheFromServer()
    {
        int id = 0;
        auto& em = EntityManager::getInstance();
        for (const auto& r : server->db().query("SELECT code, descript FROM user_pos_auth ORDER BY id").rows) {
            model::UserPosAuth d;
            d.setId(QString::number(++id));
            d.setHotelGroupId("1");
            d.setHotelId("11");
            d.setCode(r[0].toString());
            d.setDescript(r[1].toString());
            d.setAuthFlag("0");
            d.setIsHalt("F");
            em.save(d);
        }
        for (const auto& r : server->db().query("SELECT user_code, auth_code FROM user_pos_auth_user_auth ORDER BY id").rows) {
            model::UserPosAuthUserAuth g;
            g.setId(QString::number(++id));
            g.setHotelGroupId("1");
            g.setHotelId("11");
            g.setUserCode(r[0].toString());
            g.setAuthCode(r[1].toString());
            em.save(g);
        }
        for (const auto& r :
             server->db().query("SELECT parent_code, code, descript, list_order FROM code_base ORDER BY id").rows) {
            if (!cacheReasons && r[0].toString() == QLatin1String("pos_del_reason"))
                continue;
            model::CodeBase c;
            c.setId(QString::number(++id));
            c.setHotelGroupId("1");
            c.setHotelId("11");
            c.setParentCode(r[0].toString());
            c.setCode(r[1].toString());
            c.setDescript(r[2].toString());
            c.setListOrder(r[3].toString());
            c.setIsHalt("F");
            em.save(c);
        }
    }

    // Whether the login brought the reasons of a cancelled bill.
    bool cacheReasons = true;

    views::TableSelectView* home() { return ui->find<views::TableSelectView>().get(); }
    views::TableSelectViewTableView* map()
    {
        return dynamic_cast<views::TableSelectViewTableView*>(views::TableSelectView::viewNavigator()->currentView());
    }

    // The map's rows as the server answers them now (flag "2", every outlet and state).
    std::shared_ptr<rt::Array> tableMapRows()
    {
        auto rows = rt::Array::make();
        bool done = false;
        TableMapQuery::load(TableMapQuery::forTableMap(views::tableSession(), {QStringLiteral("all")}, QString(),
                                                       QStringLiteral("all")),
                            [&](std::vector<model::TableMapRow> got) {
                                for (const auto& r : got)
                                    rows->push(rt::Value(r.cells()));
                                done = true;
                            });
        EXPECT_TRUE(until([&] { return done; }));
        settle();
        return rows;
    }
    // The map shows the server's rows with the tile of that table selected
    // ("" for none).
    void selectOnMap(const QString& table)
    {
        auto rows = tableMapRows();
        map()->tableList->setDataProvider(rows);
        int at = -1;
        for (std::size_t i = 0; i < rows->length(); ++i)
            if (model::TableMapRow(rows->at(i)).tableCode() == table)
                at = int(i);
        ASSERT_TRUE(table.isEmpty() || at >= 0) << table.toStdString();
        map()->tableList->setSelectedIndex(at);
    }
    // The full row of a table as the server answers it.
    rt::Value rowOf(const QString& table)
    {
        auto rows = tableMapRows();
        for (const rt::Value& r : rows->items())
            if (model::TableMapRow(r).tableCode() == table)
                return r;
        ADD_FAILURE() << "no table " << table.toStdString();
        return rt::Value();
    }
    // The map raises one of its plain requests.
    void request(const QString& type)
    {
        map()->dispatchEvent(std::make_shared<rt::Event>(type));
        settle();
    }

    // The pcrec of a bill in the server's database ("" when none).
    QString linkGroupOf(const QString& accnt)
    {
        const rt::Value v = server->db().scalar("SELECT IFNULL(pcrec, '') FROM pos_master WHERE accnt = ?", {rt::Value(accnt)});
        return v.isNullOrUndefined() ? QString() : v.toString();
    }

    // Presses a component and lets the work it starts finish.
    void press(const rt::DisplayObject* node)
    {
        ASSERT_TRUE(ui->click(node)) << ui->dump().toStdString();
        settle();
    }
    // Types into a search input and presses Enter there.
    void searchFor(widgets::SearchTextInput* input, const QString& key)
    {
        input->setText(key);
        auto enter = std::make_shared<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, true, false, 13, 13);
        input->dispatchEvent(enter);
        settle();
    }
    // The tiles of a paged list on its current page, first to last.
    template <class Cell> std::vector<std::shared_ptr<Cell>> tiles(ruvo::PageList* list)
    {
        std::vector<std::shared_ptr<Cell>> out;
        for (const auto& c : *list->helper().usedItemRenderers)
            if (auto t = std::dynamic_pointer_cast<Cell>(c))
                out.push_back(t);
        return out;
    }
};
