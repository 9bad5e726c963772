#pragma once
// The home frame logged in against the test POS server with the local menu
// cache downloaded from it (every cached table), the session's business
// date and POS server registration known, as after a login.

#include "support/AppFixture.h"
#include "view/RailSteps.h"

#include "ruvo/component/PageList.h"
#include "ruvo/manager/PopUpManager.h"
#include "shell/ScreenRegistry.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "shell/UserManager.h"
#include "util/cache/EntityManager.h"
#include "util/cache/SyncDBUtil.h"
#include "util/config/StaticVar.h"

class OrderEntryFixture : public RailSteps<testsupport::AppFixture> {
protected:
    OrderEntryFixture() { listAllCachedTables = true; }
    void SetUp() override
    {
        RailSteps::SetUp();
        installAssets();
        frame = enterHome();
        ASSERT_TRUE(frame);
        UserManager::setBizDate(seedBizDate());
        StaticVar::serverCode = QStringLiteral("LOCAL01");
        StaticVar::serverUrl = QStringLiteral("http://127.0.0.1/pos");
        syncCache();
        server->clearRecords();
    }
    void TearDown() override
    {
        frame = nullptr;
        RailSteps::TearDown();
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
    static QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }
    // The values of one field of the records a list holds, in order.
    static QStringList fieldOf(const std::shared_ptr<rt::Array>& list, const QString& field)
    {
        QStringList out;
        if (list)
            for (const rt::Value& v : list->items())
                out << text(v.get(field));
        return out;
    }
    // Clicks the cell of a paged list that shows the record at `index` (on the shown page).
    void clickCell(ruvo::PageList* list, int index)
    {
        for (const auto& cell : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get()); r && r->index() == index) {
                ASSERT_TRUE(ui->click(cell));
                ui->stepFrames(2);
                return;
            }
        FAIL() << "no cell for position " << index;
    }
    // The first cell of the list whose record has that value in `field`.
    int indexOf(ruvo::PageList* list, const QString& field, const QString& value)
    {
        const auto data = list->dataProvider();
        for (std::size_t i = 0; data && i < data->length(); ++i)
            if (text(data->at(i).get(field)) == value)
                return int(i);
        return -1;
    }

    LoginView* frame = nullptr;
};
