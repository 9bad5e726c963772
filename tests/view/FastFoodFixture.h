#pragma once
// The fast-food counter in the home frame of the real main window, logged in
// against the test POS server with its local cache downloaded, the fake
// local interface service as print service and bank-card terminal. The menu
// browser and the line-operation panel are the real ones.

#include "view/OrderFixture.h"
#include "view/CounterChildren.h"

#include "interfaceservice/InterfaceService.h"

#include "component/AppPageList.h"
#include "component/AppSearchTextInput.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleTextInput.h"
#include "component/YesButton.h"
#include "entity/CodeTransaction.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PosMisService.h"
#include "renderer/HandListRenderer.h"
#include "renderer/OperationListRenderer.h"
#include "runtime/events/InputSwitch.h"
#include "util/cache/SyncDBUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "util/config/StaticVar.h"
#include "ruvo/event/UIEvent.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"
#include "view/checkoutview/TerminalPayment.h"
#include "view/operationview/OrderOperationView.h"
#include "view/fastfood/FastFoodView.h"
#include "view/tableselectview/TableSelectView.h"

#include <QJsonDocument>
#include <QJsonObject>

class FastFoodFixture : public testsupport::AppFixture {
protected:
    FastFoodFixture() { listAllCachedTables = true; }
    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, service.hostText());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_POS303, service.hostText());
        LoadConfig::isKc = QStringLiteral("T");
        if (mallModule)
            LoadConfig::isSC = QStringLiteral("T");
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
        PosMisService::reset();
        views::TerminalPayment::reset();
        StaticVar::socket303 = false;
        rt::InputSwitch::setEnabled(true);
        IntSocketUtil::reset();
        counter = nullptr;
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
    // A system option of the hotel as the local cache holds it after a download.
    void setOption(const QString& catalog, const QString& item, const QString& value)
    {
        rt::sql::Connection& c = EntityManager::getInstance().sqlConnection();
        c.execute("DELETE FROM SysOption WHERE catalog = ? and item = ?", {catalog, item});
        c.execute("INSERT INTO SysOption (id, hotelGroupId, hotelId, catalog, item, setValue, isHalt) "
                  "VALUES (?, '1', '11', ?, ?, ?, 'F')",
                  {"t-" + catalog + "-" + item, catalog, item, value});
    }
    // The user loses a right the download gave it.
    void withdraw(const QString& user, const QString& code)
    {
        EntityManager::getInstance().sqlConnection().execute(
            "DELETE FROM UserPosAuthUserAuth WHERE userCode = ? AND authCode = ?", {user, code});
    }
    int nextRight = 950000;
    void grant(const QString& user, const QString& code) { testsupport::grantRight(nextRight, user, code); }
    void define(const QString& code, const QString& descript) { testsupport::defineRight(nextRight, code, descript); }

    // The counter shown and started as the rail entry does it.
    views::FastFoodView* open()
    {
        counter = LoginView::show<views::FastFoodView>();
        if (!counter)
            return nullptr;
        counter->initPage();
        settle();
        return counter;
    }
    // The real children.
    views::OrderViewSelectView* browser() const
    {
        return counter ? dynamic_cast<views::OrderViewSelectView*>(counter->rightNavigator()->currentView()) : nullptr;
    }
    views::OrderOperationView* linePanel() const
    {
        return counter ? dynamic_cast<views::OrderOperationView*>(counter->operationPanel()) : nullptr;
    }
    testsupport::CounterChildren children() { return testsupport::CounterChildren(*ui, [this] { settle(); }); }
    // The menu browser shown (it reads the seed's menu from the local cache).
    void fillMenu() { ASSERT_TRUE(browser()); }
    void tapDish(const QString& code, const QString& quantity = QStringLiteral("1"))
    {
        children().tapDish(browser(), code, quantity);
    }
    // Taps the payment type of that name in the list under the lines.
    void tapType(const QString& descript)
    {
        for (const auto& cell : *counter->payTypeList()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get());
                r && r->data().get("descript").toString() == descript) {
                ASSERT_TRUE(ui->click(cell)) << descript.toStdString();
                ui->stepFrames(2);
                settle();
                return;
            }
        FAIL() << "no payment type " << descript.toStdString();
    }
    QStringList typeNames() const
    {
        QStringList out;
        for (const auto& ta : counter->taCodeArr())
            out << ta->descript();
        return out;
    }
    // Types into the tendered field and leaves it.
    void tender(const QString& amount)
    {
        auto* row = counter->shoukuanInput();
        row->setFocus();
        ui->stepFrames(1);
        row->setText(amount);
        ui->stepFrames(1);
        widgets::AppSearchTextInput::getInstance()->setFocus();
        ui->stepFrames(2);
    }
    // A press of a counter button, apart from the one before (the buttons
    // take two presses within 500 ms as a double click).
    void press(widgets::YesButton* b)
    {
        ASSERT_TRUE(b);
        ui->advance(600);
        ASSERT_TRUE(ui->click(b)) << b->label().toStdString();
        ui->stepFrames(2);
        settle();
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
    // The rows the server holds.
    QString billCell(const QString& accnt, const QString& column)
    {
        const auto rows = db("SELECT " + column + " FROM pos_master WHERE accnt = ?", {rt::Value(accnt)});
        return rows.empty() ? QString() : rows.at(0).at(0);
    }
    std::vector<QStringList> payments(const QString& accnt)
    {
        return db("SELECT paycode, credit FROM pos_account WHERE accnt = ? ORDER BY id", {rt::Value(accnt)});
    }
    int calls(const QString& operation) const { return int(server->callsTo(operation).size()); }
    // The print parameters of the n-th receipt the service took.
    QJsonObject printParams(int n) const
    {
        return QJsonDocument::fromJson(service.printed().at(n).params.toUtf8()).object();
    }
    QStringList purchases() const
    {
        QStringList out;
        for (const QString& b : service.bodies())
            if (b.startsWith(QLatin1String("303|")))
                out << b.mid(4);
        return out;
    }
    void finishTerminal()
    {
        until([] { return !StaticVar::socket303 && Service::num == 0; });
        settle();
    }
    void shot(const QString& name)
    {
        ui->stepFrames(2);
        ui->savePng(name);
    }

    // The rail also offers 商场.
    bool mallModule = false;
    LoginView* frame = nullptr;
    views::FastFoodView* counter = nullptr;
    fake::InterfaceService service;
};
