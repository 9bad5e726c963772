#pragma once
// The quick cashier in the home frame of the real main window, logged in
// against the test POS server with its local cache downloaded, the fake
// local interface service as print service and card reader for both card
// clients. The workstation settings turn the module on ("IS_AUTO_KC") and
// automatic reading with a 2-second interval ("IS_AUTO_RD" "T2|F2|F3")
// before the login reads them. The menu browser and the line-operation panel
// are the real ones.

#include "view/OrderFixture.h"
#include "view/CounterChildren.h"

#include "interfaceservice/InterfaceService.h"

#include "component/AppPageList.h"
#include "component/AppSearchTextInput.h"
#include "component/ModeTitleTextInput.h"
#include "component/YesButton.h"
#include "entity/CodeTransaction.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/IntSocketUtilForAutoVipReadUtil.h"
#include "posInterface/ReadCardHandle.h"
#include "renderer/OperationListRenderer.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/event/UIEvent.h"
#include "shell/LoginSupport.h"
#include "util/cache/SyncDBUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "util/config/StaticVar.h"
#include "view/fastfoodforauto/FastFoodViewAuto.h"
#include "view/fastfoodforauto/FastFoodViewAutoActive.h"
#include "view/fastfoodforauto/FastFoodVipAutoQueryBase.h"
#include "view/fastfoodforauto/TableSelectViewFastFoodActiveView.h"
#include "view/fastfoodforauto/TableSelectViewFastFoodView.h"
#include "view/fastfoodtakeaway/TableSelectViewFilterViewTakeAway.h"
#include "view/tableselectview/TableSelectView.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"

#include <QJsonDocument>
#include <QJsonObject>

class QuickCashierFixture : public testsupport::AppFixture {
protected:
    QuickCashierFixture() { listAllCachedTables = true; }
    // Workstation settings written before the login reads them.
    virtual void settings()
    {
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_AUTO_KC, "T");
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_AUTO_RD, "T2|F2|F3");
    }
    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, service.hostText());
        EncryptedLocalStoreUtil::setItem(IntSocketUtilForAutoVipReadUtil::SYS_MEMBERCARD_SERVER, service.hostText());
        settings();
        LoginSupport::applyModeFlags();
        installAssets();
        frame = enterHome();
        ASSERT_TRUE(frame);
        UserManager::setBizDate(seedBizDate());
        StaticVar::serverCode = QStringLiteral("LOCAL01");
        StaticVar::serverUrl = QStringLiteral("http://127.0.0.1/pos");
        syncCache();
        settle();
        server->clearRecords();
    }
    void TearDown() override
    {
        IntSocketUtilForAutoVipReadUtil::reset();
        ReadCardHandleAuto::reset();
        IntSocketUtil::reset();
        frame = nullptr;
        AppFixture::TearDown();
        service.close();
    }
    void syncCache()
    {
        auto sync = SyncDBUtil::create();
        bool done = false;
        sync->addEventListener(SyncDBUtil::SYNC_SUCCESS, [&](rt::Event&) { done = true; });
        sync->addEventListener(SyncDBUtil::SYNC_ERROR, [&](rt::Event&) { done = true; });
        sync->run();
        ASSERT_TRUE(until([&] { return done; }));
        settle();
    }
    int nextRight = 960000;
    void grant(const QString& user, const QString& code) { testsupport::grantRight(nextRight, user, code); }
    void withdraw(const QString& user, const QString& code) { testsupport::withdrawRight(user, code); }

    // Open counter bills on the server: (account, outlet, state "I" or "C").
    void openBills(const std::vector<std::tuple<QString, QString, QString>>& bills)
    {
        for (const auto& [accnt, pccode, sta] : bills)
            server->db().exec("INSERT INTO pos_master (hotel_group_id, hotel_id, accnt, tableno, pccode, sta, shift, "
                              "gsts, biz_date, type1, info) VALUES (1, 11, ?, ?, ?, ?, '2', '1', "
                              "'2026-12-27 00:00:00', 'KC', 'FastFood')",
                              {rt::Value(accnt), rt::Value(accnt.right(4)), rt::Value(pccode), rt::Value(sta)});
    }

    void tapRail(const QString& label)
    {
        for (const auto& c : ui->findAll<OperationListRenderer>())
            if (c->visible() && c->label() == label) {
                ASSERT_TRUE(ui->click(c));
                settle();
                return;
            }
        FAIL() << "no rail cell " << label.toStdString();
    }
    // The list the module shows (either form).
    views::TableSelectViewFastFoodBase* list() const
    {
        auto* home = ui->find<views::TableSelectView>().get();
        (void)home;
        for (auto* l : {static_cast<views::TableSelectViewFastFoodBase*>(ui->find<views::TableSelectViewFastFoodView>().get()),
                        static_cast<views::TableSelectViewFastFoodBase*>(
                            ui->find<views::TableSelectViewFastFoodActiveView>().get())})
            if (l && testsupport::UiDriver::isShown(l))
                return l;
        return nullptr;
    }
    void pickOutlet(views::TableSelectViewFastFoodBase* l, int index)
    {
        ASSERT_TRUE(l->filter());
        ui->advance(350);
        settle();
        l->filter()->setOpen(true);
        ui->stepFrames(2);
        const auto& outlets = *l->filter()->outletList()->helper().usedItemRenderers;
        ASSERT_GT(int(outlets.size()), index);
        ASSERT_TRUE(ui->click(outlets[index]));
        settle();
    }
    QStringList tiles(views::TableSelectViewFastFoodBase* l)
    {
        QStringList out;
        const auto rows = l->tableList->dataProvider();
        for (std::size_t i = 0; rows && i < rows->length(); ++i)
            out << rows->at(i).asArray()->at(10).toString();
        return out;
    }
    QString selectedAccnt(views::TableSelectViewFastFoodBase* l)
    {
        const auto row = l->selectedRow();
        return row ? row->at(10).toString() : QString();
    }
    QStringList tips(views::TableSelectViewFastFoodBase* l)
    {
        QStringList out;
        for (const auto& c : *l->tabs()->helper().usedItemRenderers)
            if (auto* t = dynamic_cast<views::TableSelectViewButtonBarButton*>(c.get()))
                out << t->labelText() + ":" + t->tipText();
        return out;
    }
    void clickTile(views::TableSelectViewFastFoodBase* l, const QString& accnt)
    {
        for (const auto& c : *l->tableList->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(c.get());
                r && r->data().asArray() && r->data().asArray()->at(10).toString() == accnt) {
                ASSERT_TRUE(ui->click(c));
                ui->stepFrames(2);
                return;
            }
        FAIL() << "no tile " << accnt.toStdString();
    }
    void clickTab(views::TableSelectViewFastFoodBase* l, int index)
    {
        auto& cells = *l->tabs()->helper().usedItemRenderers;
        ASSERT_GT(int(cells.size()), index);
        ASSERT_TRUE(ui->click(cells[index]));
        settle();
    }
    // A press of a button, apart from the one before (two presses within
    // 500 ms count as a double click).
    void press(widgets::YesButton* b)
    {
        ASSERT_TRUE(b);
        ui->advance(600);
        ASSERT_TRUE(ui->click(b)) << b->label().toStdString();
        ui->stepFrames(2);
        settle();
    }
    void pressBar(views::TableSelectViewFastFoodBase* l, const QString& label)
    {
        auto* b = l->button(label);
        ASSERT_TRUE(b) << label.toStdString();
        press(b);
    }
    int calls(const QString& operation) const { return int(server->callsTo(operation).size()); }
    QString billCell(const QString& accnt, const QString& column)
    {
        const auto rows = db("SELECT " + column + " FROM pos_master WHERE accnt = ?", {rt::Value(accnt)});
        return rows.empty() ? QString() : rows.at(0).at(0);
    }
    QStringList revoked() const
    {
        QStringList out;
        for (const auto& c : server->callsTo("updateMasterRevoke"))
            out << c.arg(1).toString();
        return out;
    }
    void shot(const QString& name)
    {
        ui->stepFrames(2);
        ui->savePng(name);
    }

    LoginView* frame = nullptr;
    fake::InterfaceService service;
};

// The quick-cashier screen opened from its list on a new bill of the outlet
// "100", with the seed's dishes in the menu browser.
class QuickScreenFixture : public QuickCashierFixture {
protected:
    views::FastFoodViewAutoBase* openScreen(const QString& mode)
    {
        EncryptedLocalStoreUtil::setItem("AUTO_READ_CARD_MODE", mode);
        tapRail("快捷收银");
        ui->advance(350);
        settle();
        auto* l = list();
        if (!l)
            return nullptr;
        pickOutlet(l, 0);
        pressBar(l, "开新单");
        screen = l->screen();
        if (screen)
            fillMenu();
        settle();
        return screen;
    }
    views::OrderViewSelectView* browser() const
    {
        return screen ? dynamic_cast<views::OrderViewSelectView*>(screen->rightNavigator()->currentView()) : nullptr;
    }
    views::OrderOperationView* linePanel() const
    {
        return screen ? dynamic_cast<views::OrderOperationView*>(screen->operationPanel()) : nullptr;
    }
    testsupport::CounterChildren children() { return testsupport::CounterChildren(*ui, [this] { settle(); }); }
    // The menu browser shown (it reads the seed's menu from the local cache).
    void fillMenu() { ASSERT_TRUE(browser()); }
    void tapDish(const QString& code, const QString& quantity = QStringLiteral("1"))
    {
        children().tapDish(browser(), code, quantity);
    }
    void tapType(const QString& descript)
    {
        for (const auto& cell : *screen->payTypeList()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get());
                r && r->data().get("descript").toString() == descript) {
                ASSERT_TRUE(ui->click(cell)) << descript.toStdString();
                ui->stepFrames(2);
                settle();
                return;
            }
        FAIL() << "no payment type " << descript.toStdString();
    }
    QString selectedType() const
    {
        const rt::Value v = screen->payTypeList()->selectedItem();
        return v.isObject() ? v.get("descript").toString() : QString();
    }
    void tender(const QString& amount)
    {
        screen->shoukuanInput()->setText(amount);
        ui->stepFrames(1);
    }
    void ok() { press(screen->okButton()); }
    // Lays a card on the reader of the pushed screen: the service reports
    // it on the connection that asked for a read.
    bool layCard(const QString& cardText)
    {
        settle();
        auto* pushed = dynamic_cast<views::FastFoodViewAuto*>(screen);
        const int before = pushed ? pushed->pushedReads : 0;
        if (!until([&] { return service.pushCard("208|SUCCESS|读卡成功|" + cardText); })) {
            ADD_FAILURE() << "no read pending: " << service.bodies().join(" / ").toStdString();
            return false;
        }
        // the screen has taken the text (a panel holding the reader takes it instead)
        if (pushed && !pushed->cardPanelOpen() && !until([&] { return pushed->pushedReads > before; }))
            return false;
        settle();
        return true;
    }
    // The card reads the fake service took (code 208).
    int reads() const
    {
        int n = 0;
        for (const QString& b : service.bodies())
            if (b.startsWith(QLatin1String("208|")))
                ++n;
        return n;
    }
    QJsonObject printParams(int n) const
    {
        return QJsonDocument::fromJson(service.printed().at(n).params.toUtf8()).object();
    }
    views::FastFoodViewAutoBase* screen = nullptr;
};
