#pragma once
// The table map in the home frame, logged in as ADMIN against the test POS
// server with the local cache synchronised as a login does (rights, code
// lists, options). Pop-ups and screens of other modules that the map opens
// are played by stand-ins registered under their class names: they take the
// opener's fields and record the operations run on them.

#include "support/AppFixture.h"
#include "support/RunUntil.h"

#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/SysOption.h"
#include "layout/MoreLayout2.h"
#include "renderer/TableListRenderer.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/PageList.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "shell/IOpenerFields.h"
#include "shell/ScreenRegistry.h"
#include "theme/Theme.h"
#include "util/cache/EntityManager.h"
#include "util/cache/SyncDBUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/tableselectview/TableSelectView.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"
#include "view/tableselectview/TableSelectViewFilterView.h"
#include "view/tableselectview/TableSelectViewTableView.h"

#include <map>

namespace tablemap {

// A pop-up or screen of another module: takes every field, records the
// operations, and shows its name in a white box.
class StandIn : public ruvo::UIComponent, public IOpenerFields {
public:
    StandIn()
    {
        setWidth(400);
        setHeight(300);
    }
    bool setOpenerField(const QString& name, const rt::Value& value) override
    {
        fields[name] = value;
        return true;
    }
    bool runOpenerOperation(const QString& name) override
    {
        operations << name;
        return true;
    }
    QString field(const QString& name) const
    {
        const auto it = fields.find(name);
        return it == fields.end() || it->second.isNullOrUndefined() ? QString() : it->second.toString();
    }
    std::map<QString, rt::Value> fields;
    QStringList operations;

protected:
    void updateDisplayList() override
    {
        ruvo::UIComponent::updateDisplayList();
        graphics().clear();
        graphics().lineStyle(2, 0x307AFB, 1);
        graphics().beginFill(0xFFFFFF, 1);
        graphics().drawRect(0, 0, width(), height());
        graphics().endFill();
    }
};

// A stand-in that takes no fields at all.
class Fieldless : public ruvo::UIComponent {};

class TableMapFixture : public testsupport::AppFixture {
protected:
    TableMapFixture() { listAllCachedTables = true; }

    void SetUp() override
    {
        AppFixture::SetUp();
        installAssets();
        StaticVar::serverCode = QStringLiteral("LOCAL01");
        testsupport::loginAs("ADMIN");
        UserManager::setBizDate(QDateTime(QDate(2026, 12, 27), QTime(0, 0), Qt::LocalTime));
        Service::session_invalid = false;
        beforeHome();
        syncCache();
        frame = enterHome();
        ASSERT_TRUE(frame);
        map = dynamic_cast<views::TableSelectViewTableView*>(views::TableSelectView::viewNavigator()->currentView());
        ASSERT_TRUE(map);
        ASSERT_TRUE(answered("getTableMap", 1));
        settle();
    }
    void TearDown() override
    {
        map = nullptr;
        frame = nullptr;
        made.clear();
        AppFixture::TearDown();
    }
    // Runs before the home frame is built (settings the map reads at its build).
    virtual void beforeHome() {}


    // An option of the local cache, as a synchronisation leaves it.
    void option(const QString& item, const QString& value)
    {
        auto o = std::make_shared<model::SysOption>();
        o->setId(QStringLiteral("opt-") + item);
        o->setHotelGroupId("1");
        o->setHotelId("11");
        o->setCatalog("pos");
        o->setItem(item);
        o->setSetValue(value);
        EntityManager::getInstance().saveOrReplace(*o);
    }

    // Registers a stand-in pop-up under a class name; the last one made is kept.
    void standIn(const QString& name)
    {
        ScreenRegistry::addPopUp(name, [this, name] {
            auto p = rt::make<StandIn>();
            made[name] = p;
            return std::static_pointer_cast<ruvo::UIComponent>(p);
        });
    }
    StandIn* madeOf(const QString& name) const
    {
        const auto it = made.find(name);
        return it == made.end() ? nullptr : it->second.get();
    }

    // Runs the network until done; the test clock moves by stepMs only while
    // no answer is awaited (support/RunUntil.h), so a busy machine never
    // moves the map's timers further.
    bool until(const std::function<bool()>& done, int ms = 10000)
    {
        return testsupport::runUntil(done, [&] { ui->advance(stepMs); }, ms);
    }
    bool answered(const QString& operation, int count)
    {
        return until([&] {
            auto* mask = widgets::LoadingView::getInstance();
            return server->callsTo(operation).size() == count && (!mask || !mask->isShown());
        });
    }
    // Every remote call answered and the busy mask gone (it takes the
    // pointer while shown).
    void settle()
    {
        ui->stepFrames(2);
        ASSERT_TRUE(until([] { return Service::num == 0; }));
        ui->stepFrames(3);
        ASSERT_TRUE(until([] {
            auto* mask = widgets::LoadingView::getInstance();
            return !mask || !mask->isShown();
        }));
        ui->stepFrames(2);
    }

    // Calls of the operations the map's actions send.
    int actionCalls() const
    {
        int n = 0;
        for (const char* op : {"getTableMap", "updateMasterRevoke", "getDataBySql", "getPosBillDtoByAccnt",
                               "updateCancelWarning", "getCodeDetailHistory"})
            n += int(server->callsTo(QString::fromLatin1(op)).size());
        return n;
    }

    // ---- the map on the stage
    int loads() const { return int(server->callsTo("getTableMap").size()); }
    QStringList lastLoadArgs() const
    {
        QStringList out;
        const auto calls = server->callsTo("getTableMap");
        if (calls.isEmpty())
            return out;
        for (const auto& a : calls.last().args)
            out << (a.isNullOrUndefined() ? QString() : a.toString());
        return out;
    }
    std::vector<TableListRenderer*> tiles() const
    {
        std::vector<TableListRenderer*> out;
        for (const auto& c : *map->tableList->helper().usedItemRenderers)
            if (auto* t = dynamic_cast<TableListRenderer*>(c.get()); t && !t->data().isNullOrUndefined())
                out.push_back(t);
        return out;
    }
    QStringList tileCodes() const
    {
        QStringList out;
        for (auto* t : tiles())
            out << t->row().tableCode();
        return out;
    }
    TableListRenderer* tile(const QString& code) const
    {
        for (auto* t : tiles())
            if (t->row().tableCode() == code)
                return t;
        return nullptr;
    }
    void clickTile(const QString& code)
    {
        pause();
        auto* t = tile(code);
        ASSERT_TRUE(t) << code.toStdString() << " not on the page: " << tileCodes().join(",").toStdString();
        ASSERT_TRUE(ui->click(t)) << code.toStdString();
        settle();
    }
    QString selectedCode() const
    {
        const auto row = map->selectedRow();
        return row ? row->tableCode() : QString();
    }
    // Presses a footer button, through "更多..." when it waits behind it.
    void press(const QString& label)
    {
        pause();
        auto* b = map->footerButton(label);
        ASSERT_TRUE(b) << label.toStdString() << " not in " << map->footerLabels().join(",").toStdString()
                       << " of " << selectedCode().toStdString();
        if (!testsupport::UiDriver::isShown(b)) {
            auto more = ui->findByText(QStringLiteral("更多..."));
            ASSERT_TRUE(more);
            ASSERT_TRUE(ui->click(more));
            ui->stepFrames(2);
        }
        const QPointF at = testsupport::UiDriver::centreOf(b);
        rt::DisplayObject* hit = ui->stage().hitTarget(at.x(), at.y());
        QString path;
        for (auto* n = hit; n; n = n->parent())
            path += n->name() + QStringLiteral(" < ");
        const QString under = hit ? ui->dump(hit).left(3000) : QString();
        ASSERT_TRUE(ui->click(b)) << label.toStdString() << ": lands on " << path.toStdString() << under.toStdString();
        settle();
    }
    // The operator's pause between two clicks: two quick clicks on one
    // target are a double click.
    void pause()
    {
        ui->advance(600);
        ui->stepFrames(1);
    }
    // A click on the filter's "营业点" label.
    void clickToggle()
    {
        const QPointF c = testsupport::UiDriver::centreOf(map->filterView()->toggleLabel());
        ui->clickAt(c.x(), c.y());
        ui->stepFrames(2);
    }
    std::vector<views::TableSelectViewButtonBarButton*> tabs() const
    {
        std::vector<views::TableSelectViewButtonBarButton*> out;
        for (const auto& c : *map->tabBar()->helper().usedItemRenderers)
            if (auto* t = dynamic_cast<views::TableSelectViewButtonBarButton*>(c.get()))
                out.push_back(t);
        return out;
    }
    void clickTab(const QString& label)
    {
        for (auto* t : tabs())
            if (t->labelText() == label) {
                ASSERT_TRUE(ui->click(t)) << label.toStdString();
                settle();
                return;
            }
        FAIL() << "no tab " << label.toStdString();
    }
    QStringList bubbles() const
    {
        QStringList out;
        for (auto* t : tabs())
            out << t->labelText() + QLatin1Char(':') + t->tipText();
        return out;
    }
    // The bill header columns of a bill in the server's database.
    QString masterCell(const QString& accnt, const QString& column)
    {
        const rt::Value v =
            server->db().scalar(QStringLiteral("SELECT %1 FROM pos_master WHERE accnt = ?").arg(column), {rt::Value(accnt)});
        return v.isNullOrUndefined() ? QStringLiteral("<null>") : v.toString();
    }

    LoginView* frame = nullptr;
    views::TableSelectViewTableView* map = nullptr;
    std::map<QString, std::shared_ptr<StandIn>> made;
};

// A full row of 19 positions: table, state, bill and the rest blank unless given.
inline rt::Value fullRow(const QString& code, const QString& state, const QString& accnt = {},
                         std::map<int, QString> more = {})
{
    std::vector<rt::Value> cells;
    for (int i = 0; i < model::TableMapRow::kPositions; ++i)
        cells.emplace_back(QString());
    auto set = [&](int p, const QString& v) { cells[std::size_t(p)] = rt::Value(v); };
    set(0, "1");
    set(1, "11");
    set(2, "100");
    set(6, code);
    set(7, code + QStringLiteral("号"));
    set(8, state);
    set(10, accnt);
    set(13, "1");
    set(14, "0");
    set(15, "LOCAL01");
    set(17, "0");
    set(18, "0");
    for (const auto& [p, v] : more)
        set(p, v);
    return rt::Value::array(std::move(cells));
}

// Sends a plain event on a node, as the pop-up it stands for would.
inline void raise(rt::EventDispatcher* on, const QString& type)
{
    rt::Event e(type);
    on->dispatchEvent(e);
}

inline rt::Value rowsOf(std::vector<rt::Value> rows) { return rt::Value::array(std::move(rows)); }

} // namespace tablemap
