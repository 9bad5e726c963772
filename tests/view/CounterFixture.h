#pragma once
// What the counters' fixtures share: the real main window logged in against
// the test POS server into its home frame, the fake local interface service
// beside it as print service, the local cache downloaded; a press of a button apart from the one before, the
// rail's cells, the server's bill rows and calls, a counter's bill list (its
// tiles, its state tabs, its button bar) and a rendered shot.

#include "view/OrderFixture.h"

#include "interfaceservice/InterfaceService.h"

#include "component/YesButton.h"
#include "renderer/OperationListRenderer.h"
#include "ruvo/component/ButtonGroup.h"
#include "posInterface/IntSocketUtil.h"
#include "ruvo/component/PageList.h"
#include "util/cache/SyncDBUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/fastfoodtakeaway/CounterBillList.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"

class CounterFixture : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, service.hostText());
        stationSettings();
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
    // The workstation's own settings, written before the login reads them.
    virtual void stationSettings() {}
    void TearDown() override
    {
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
    // A press of a button, apart from the one before (the buttons take two
    // presses within 500 ms as a double click).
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
    // The rows the server holds and the calls it took.
    QString billCell(const QString& accnt, const QString& column)
    {
        const auto rows = db("SELECT " + column + " FROM pos_master WHERE accnt = ?", {rt::Value(accnt)});
        return rows.empty() ? QString() : rows.at(0).at(0);
    }
    int calls(const QString& operation) const { return int(server->callsTo(operation).size()); }

    // A counter's bill list: the bills' numbers on its tiles, its state tabs
    // with their counts ("所有:3"), a tap on a bill's tile, a bar button.
    QStringList tiles(const views::CounterBillList* l) const
    {
        QStringList out;
        const auto rows = l->tableList->dataProvider();
        for (std::size_t i = 0; rows && i < rows->length(); ++i)
            out << rows->at(i).asArray()->at(10).toString();
        return out;
    }
    QStringList tips(const views::CounterBillList* l) const
    {
        QStringList out;
        for (const auto& c : *l->tabs()->helper().usedItemRenderers)
            if (auto* t = dynamic_cast<views::TableSelectViewButtonBarButton*>(c.get()))
                out << t->labelText() + ":" + t->tipText();
        return out;
    }
    void clickTile(views::CounterBillList* l, const QString& accnt)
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
    void pressBar(views::CounterBillList* l, const QString& label)
    {
        auto* b = l->button(label);
        ASSERT_TRUE(b) << label.toStdString();
        press(b);
    }
    void shot(const QString& name)
    {
        ui->stepFrames(2);
        ui->savePng(name);
    }

    LoginView* frame = nullptr;
    fake::InterfaceService service;
};
