#pragma once
// The page "PMS信息查询" of the settings module in the real main class
// against the test server and the fake interface service (the member-card
// reader): the kinds tapped, keys typed with Enter, rows tapped, the page's
// lists and detail fields read as the operator sees them.
//
// Waiting for an answer never moves the test clock: the clock moves only
// while nothing is under way (support/RunUntil.h), so the page's card-read
// timer ticks as the program's own time passes, never with the machine's.

#include "SettingsFixture.h"

#include "component/AppPageList.h"
#include "component/ModeSearchTextInput.h"
#include "component/PageBar.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "interfaceservice/InterfaceService.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/ReadCardHandle.h"
#include "renderer/HandListRenderer.h"
#include "runtime/time/Timer.h"
#include "ruvo/component/Label.h"
#include "support/RunUntil.h"
#include "util/cache/EntityManager.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "view/pmsview/PmsQueryCells.h"
#include "view/pmsview/PmsQueryDetail.h"
#include "view/pmsview/SettingViewPmsInforQuery.h"

class PmsQueryFixture : public SettingsFixture {
protected:
    using Page = views::SettingViewPmsInforQuery;

    PmsQueryFixture() { stepMs = 50; }

    void SetUp() override
    {
        SettingsFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_MEMBERCARD_SERVER, service.hostText());
        service.setCardText(QStringLiteral("1,2,QC3801,9"));
    }
    void TearDown() override
    {
        IntSocketUtil::reset();
        SettingsFixture::TearDown();
        service.close();
    }

    // Runs the network until done; the clock moves only between answers.
    bool until(const std::function<bool()>& done, int ms = 10000)
    {
        return testsupport::runUntil(done, [&] { ui->advance(stepMs); }, ms);
    }
    void settle()
    {
        ui->stepFrames(2);
        ASSERT_TRUE(until([] { return Service::num == 0; }));
        ui->stepFrames(3);
    }
    // Presses apart by more than a double click, without moving the clock
    // as far as a card-read tick.
    void tap(const rt::DisplayObject* b)
    {
        ASSERT_TRUE(b);
        ui->advance(600);
        press(b);
        settle();
    }

    Page* open()
    {
        auto* p = openPage<Page>(QStringLiteral("PMS信息查询"));
        EXPECT_TRUE(p);
        settle();
        return p;
    }
    void tapKind(Page* p, const QString& label)
    {
        for (const auto& c : ui->findAll<widgets::HandListRenderer>(p->listList()))
            if (c->label() && c->label()->text() == label) {
                tap(c.get());
                return;
            }
        FAIL() << "no kind " << label.toStdString();
    }
    // The key typed into the shown input, then Enter.
    void searchFor(Page* p, const QString& key)
    {
        widgets::ModeSearchTextInput* in = p->keyInput()->visible() ? p->keyInput() : p->cardInput();
        in->setText(QString());
        ui->stepFrame();
        if (!key.isEmpty())
            typeText(in->textinput.get(), key);
        ASSERT_TRUE(ui->click(in->textinput.get()));
        ui->key(13, 13);
        settle();
    }

    // The cells of a list on its current page, top to bottom.
    template <class Cell> std::vector<Cell*> cells(widgets::AppPageList* list)
    {
        std::vector<Cell*> out;
        for (const auto& c : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<Cell*>(c.get()); r && r->visible())
                out.push_back(r);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return out;
    }
    std::vector<widgets::TextColumnsRenderer*> rowCells(widgets::AppPageList* list)
    {
        return cells<widgets::TextColumnsRenderer>(list);
    }
    // The texts of the rows with a record, top to bottom.
    std::vector<QStringList> rows(widgets::AppPageList* list)
    {
        std::vector<QStringList> out;
        for (auto* r : rowCells(list))
            if (r->data().isObject())
                out.push_back(r->texts());
        return out;
    }
    // The first column of the rows with a record.
    QStringList firsts(widgets::AppPageList* list)
    {
        QStringList out;
        for (const auto& r : rows(list))
            out << r.value(0);
        return out;
    }
    void tapRow(widgets::AppPageList* list, const QString& first, int column = 0)
    {
        for (auto* r : rowCells(list))
            if (r->data().isObject() && r->texts().value(column) == first) {
                tap(r);
                return;
            }
        FAIL() << "no row " << first.toStdString();
    }
    static QString field(Page* p, const char* caption) { return p->detail()->field(QString::fromUtf8(caption)); }

    // A system option as the local cache holds it after a download.
    void setOption(const QString& catalog, const QString& item, const QString& value)
    {
        rt::sql::Connection& c = EntityManager::getInstance().sqlConnection();
        c.execute("DELETE FROM SysOption WHERE catalog = ? and item = ?", {catalog, item});
        c.execute("INSERT INTO SysOption (id, hotelGroupId, hotelId, catalog, item, setValue, isHalt) "
                  "VALUES (?, '1', '11', ?, ?, ?, 'F')",
                  {"t-" + catalog + "-" + item, catalog, item, value});
    }

    fake::InterfaceService service;
};
