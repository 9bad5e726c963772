#pragma once
// The fast-food counter in the home frame of the real main window, logged in
// against the test POS server with its local cache downloaded, the fake
// local interface service as print service and bank-card terminal. The menu
// browser and the line-operation panel are the real ones.

#include "view/CounterChildren.h"
#include "view/CounterFixture.h"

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

class FastFoodFixture : public testsupport::CounterScreenSteps<CounterFixture, views::FastFoodView> {
protected:
    FastFoodFixture() { listAllCachedTables = true; }
    // The service is the bank-card terminal too; the counter is on (and the
    // mall counter where asked).
    void stationSettings() override
    {
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_POS303, service.hostText());
        LoadConfig::isKc = QStringLiteral("T");
        if (mallModule)
            LoadConfig::isSC = QStringLiteral("T");
    }
    void TearDown() override
    {
        PosMisService::reset();
        views::TerminalPayment::reset();
        StaticVar::socket303 = false;
        rt::InputSwitch::setEnabled(true);
        IntSocketUtil::reset();
        counter = nullptr;
        CounterFixture::TearDown();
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

    views::FastFoodView* counterScreen() const override { return counter; }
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
    std::vector<QStringList> payments(const QString& accnt)
    {
        return db("SELECT paycode, credit FROM pos_account WHERE accnt = ? ORDER BY id", {rt::Value(accnt)});
    }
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

    // The rail also offers 商场.
    bool mallModule = false;
    views::FastFoodView* counter = nullptr;
};
