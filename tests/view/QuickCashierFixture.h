#pragma once
// The quick cashier in the home frame of the real main window, logged in
// against the test POS server with its local cache downloaded, the fake
// local interface service as print service and card reader for both card
// clients. The workstation settings turn the module on ("IS_AUTO_KC") and
// automatic reading with a 2-second interval ("IS_AUTO_RD" "T2|F2|F3")
// before the login reads them. The menu browser and the line-operation panel
// are the real ones.

#include "view/CounterChildren.h"
#include "view/CounterFixture.h"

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

class QuickCashierFixture : public CounterFixture {
protected:
    QuickCashierFixture() { listAllCachedTables = true; }
    // Workstation settings written before the login reads them.
    virtual void settings()
    {
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_AUTO_KC, "T");
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_AUTO_RD, "T2|F2|F3");
    }
    // The service is the card reader of both card clients too.
    void stationSettings() override
    {
        EncryptedLocalStoreUtil::setItem(IntSocketUtilForAutoVipReadUtil::SYS_MEMBERCARD_SERVER, service.hostText());
        settings();
        LoginSupport::applyModeFlags();
    }
    void TearDown() override
    {
        IntSocketUtilForAutoVipReadUtil::reset();
        ReadCardHandleAuto::reset();
        IntSocketUtil::reset();
        CounterFixture::TearDown();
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
    QString selectedAccnt(views::TableSelectViewFastFoodBase* l)
    {
        const auto row = l->selectedRow();
        return row ? row->at(10).toString() : QString();
    }
    void clickTab(views::TableSelectViewFastFoodBase* l, int index)
    {
        auto& cells = *l->tabs()->helper().usedItemRenderers;
        ASSERT_GT(int(cells.size()), index);
        ASSERT_TRUE(ui->click(cells[index]));
        settle();
    }
    QStringList revoked() const
    {
        QStringList out;
        for (const auto& c : server->callsTo("updateMasterRevoke"))
            out << c.arg(1).toString();
        return out;
    }
};

// The quick-cashier screen opened from its list on a new bill of the outlet
// "100", with the seed's dishes in the menu browser.
class QuickScreenFixture : public testsupport::CounterScreenSteps<QuickCashierFixture, views::FastFoodViewAutoBase> {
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
    views::FastFoodViewAutoBase* counterScreen() const override { return screen; }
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
