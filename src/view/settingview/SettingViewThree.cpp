/*
 * Assigns outlets to workstations and stores the choice as a comma-separated list of codes in the
 * station's row. Three loads fill the lists independently, so the handlers allow for parts that
 * have not arrived. Choosing a workstation puts its stored outlets into m_order, and clicks on
 * outlets then change m_order while keeping its sequence. Saving updates the station's row or
 * creates one, as m_hasRow says, then reloads the rows and clears the choice. Selections are
 * carried over by code, since positions change with each reload or search.
 */
#include "view/settingview/SettingViewThree.h"

#include "component/AppPageList.h"
#include "component/PageBar.h"
#include "component/CusAlert.h"
#include "component/YesButton.h"
#include "entity/PosStation.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "service/PosTableFacade.h"
#include "shell/UserManager.h"
#include "util/SQLHelper.h"
#include "util/config/StaticVar.h"
#include "view/settingview/SettingPageParts.h"
#include "view/settingview/SiteCells.h"
#include "view/settingview/SoldOutItems.h"

#include <stdexcept>

namespace views {

using namespace settingparts;
using soldout::text;

namespace {

std::shared_ptr<widgets::AppPageList> makeList(const ruvo::ComponentClass* cell, bool multiple)
{
    auto l = rt::make<widgets::AppPageList>();
    l->setItemRendererClass(cell);
    l->setRows(SettingViewThree::ROWS);
    l->setColumns(1);
    l->setDisplayItemRendererFull(true);
    l->setAllowMultipleSelection(multiple);
    l->setDataProvider(rt::Array::make());
    return l;
}

// The record is cut down to three texts. Code "101" with the name "Bar" gets the label "101
// /名称:Bar"; save() takes the name back out of the label after the first colon, so the two must be
// changed together.
rt::Value entryOf(const rt::Value& record)
{
    auto o = rt::Object::make();
    const QString code = text(record.get(QStringLiteral("code")));
    const QString descript = text(record.get(QStringLiteral("descript")));
    o->set(QStringLiteral("code"), rt::Value(code));
    o->set(QStringLiteral("descript"), rt::Value(descript));
    o->set(QStringLiteral("label"), rt::Value(code + QStringLiteral(" /名称:") + descript));
    return rt::Value(o);
}

} // namespace

QString SettingViewThree::stationSql()
{
    // loadStations reads the cells by position, so the order of these columns is part of the
    // contract: 1 is the code, 2 the name and 4 the outlet codes.
    return QStringLiteral("SELECT id,code,descript,descript_en,pccodes FROM pos_station WHERE hotel_group_id = %1 "
                          "AND hotel_id = %2 ORDER BY id,code DESC")
        .arg(SqlText::literal(UserManager::getHotelGroupId()), SqlText::literal(UserManager::getHotelId()));
}

QString SettingViewThree::updateSql(const QString& code, const QString& outlets)
{
    try {
        // The four values go in with one call of arg, which replaces all markers in a single pass.
        // With chained calls, a "%2" inside the outlet text would be taken for a marker.
        return QStringLiteral("UPDATE pos_station SET pccodes = %1 WHERE hotel_group_id = %2 AND hotel_id = %3 AND code = %4")
            .arg(SqlText::literal(outlets), SqlText::literal(UserManager::getHotelGroupId()),
                 SqlText::literal(UserManager::getHotelId()), SqlText::literal(code));
    } catch (const std::invalid_argument&) {
        // An empty statement tells save() to send nothing.
        return QString();
    }
}

void SettingViewThree::createChildren()
{
    ruvo::UIComponent::createChildren();
    // Builds one column from top to bottom: header, list, pager. `list` and `pager` are references
    // to the page's members, so the call fills them. The pager needs the list, which is therefore
    // made first.
    const auto column = [this](std::shared_ptr<rt::DisplayObject> header, std::shared_ptr<widgets::AppPageList>& list,
                               std::shared_ptr<widgets::PageBar>& pager, const ruvo::ComponentClass* cell, bool multiple,
                               double x, double w, double headerHeight) {
        place(*header, x, 10, w, headerHeight);
        addChild(header);
        list = makeList(cell, multiple);
        // With a header of 50 the list starts at 60 and the pager at 65 plus 45 for each row.
        place(*list, x, 10 + headerHeight, w, ROWS * 45);
        addChild(list);
        pager = rt::make<widgets::PageBar>();
        pager->setPageList(list);
        place(*pager, x, 10 + headerHeight + ROWS * 45 + 5, w, 44);
        addChild(pager);
    };
    column(rt::make<SiteListHeaderRenderer>(), m_stations, m_stationPager,
           ruvo::ComponentClass::of<SiteListRenderer>(), false, 5, 360, 50);
    column(rt::make<StationEntryHeader>(), m_workstations, m_workstationPager,
           ruvo::ComponentClass::of<StationEntryRenderer>(), false, 372, 150, 50);
    column(rt::make<OutletEntryHeader>(), m_outlets, m_outletPager, ruvo::ComponentClass::of<OutletEntryRenderer>(),
           true, 530, 220, 50);
    // The listeners are added once all three columns exist, because workstationClick also works on
    // the outlet list. The station list gets no listener and only displays.
    m_workstations->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { workstationClick(); });
    m_outlets->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { outletClick(); });
    m_save = button(*this, QStringLiteral("保存"), 580, 670, 150, 40);
    m_save->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { save(); });

    // the page also loads once on its own, shortly after it is made
    std::weak_ptr<int> alive = m_alive;
    // load() is called here and not initPage(), so a choice already made is not cleared.
    rt::setTimeout([this, alive] {
        if (!alive.expired())
            load();
    }, 300);
}

void SettingViewThree::initPage()
{
    if (!m_workstations)
        return;
    // Cleared before loading, so that showWorkstations finds no earlier choice to restore when the
    // answer comes.
    m_chosen.reset();
    m_workstations->setSelectedIndex(-1);
    m_outlets->setSelectedIndex(-1);
    load();
}

void SettingViewThree::load()
{
    loadStations();
    std::weak_ptr<int> alive = m_alive;
    PosTableFacade::getWorkStation([this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // An answer that is no list leaves an empty array, so old workstations do not stay on
        // show.
        m_allWorkstations = rt::Array::make();
        if (auto list = e.result().asArray())
            for (const rt::Value& w : list->items())
                m_allWorkstations->push(entryOf(w));
        // The full list is shown, even if a search was in force before the reload.
        showWorkstations(m_allWorkstations);
    });
    PosTableFacade::getPosPccodeAll([this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        auto entries = rt::Array::make();
        if (auto list = e.result().asArray())
            for (const rt::Value& o : list->items())
                if (text(o.get(QStringLiteral("exp3"))) == StaticVar::serverCode)
                    entries->push(entryOf(o));
        // Selected positions are looked up in m_outletEntries, so it has to be the same array the
        // list shows.
        m_outletEntries = entries;
        // the selection is kept by outlet: the codes chosen stay chosen where listed
        auto indices = std::make_shared<std::vector<int>>();
        QStringList kept;
        // Walks the chosen codes and not the entries, so their sequence survives. With m_order B,
        // X, A and the entries A, B, C the positions become 1, 0 and m_order becomes B, A; X is
        // dropped because it is no longer listed.
        for (const QString& code : m_order)
            for (std::size_t i = 0; i < entries->length(); ++i)
                if (text(entries->at(i).get(QStringLiteral("code"))) == code) {
                    indices->push_back(int(i));
                    kept << code;
                    break;
                }
        m_order = kept;
        m_outlets->setDataProvider(entries);
        m_outlets->setSelectedIndex(-1);
        m_outlets->setSelectedIndices(indices);
        m_outlets->setSelectedIndex(-1);
    });
}

void SettingViewThree::loadStations()
{
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getDataBySql(stationSql(), [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        auto list = e.result().asArray();
        // An empty or missing answer leaves the rows of the last load in place, in the list and in
        // m_rows.
        if (!list || list->length() == 0)
            return;
        auto rows = rt::Array::make();
        for (const rt::Value& r : list->items()) {
            // A row arrives as an array of cells and is turned into an object with names, which
            // stationRowOf and the list can read. A row of another kind is skipped.
            auto cells = r.asArray();
            if (!cells)
                continue;
            auto o = rt::Object::make();
            o->set(QStringLiteral("code"), rt::Value(text(cells->at(1))));
            o->set(QStringLiteral("descript"), rt::Value(text(cells->at(2))));
            o->set(QStringLiteral("pccodes"), rt::Value(text(cells->at(4))));
            rows->push(rt::Value(o));
        }
        // stationRowOf searches this array, so a click made after the answer sees the newly stored
        // outlets.
        m_rows = rows;
        m_stations->setDataProvider(rows);
    });
}

void SettingViewThree::showWorkstations(const std::shared_ptr<rt::Array>& entries)
{
    int at = -1;
    // The chosen workstation is found again by its code, as its position may differ in the new
    // entries: C at position 2 of A, B, C is at 0 when a search leaves only C.
    if (m_chosen) {
        const QString code = text(m_chosen->get(QStringLiteral("code")));
        for (std::size_t i = 0; i < entries->length(); ++i)
            if (text(entries->at(i).get(QStringLiteral("code"))) == code) {
                at = int(i);
                break;
            }
    }
    m_workstations->setDataProvider(entries);
    m_workstations->setSelectedIndex(at);
    // A workstation that is not among the entries shown is no longer chosen, so save() cannot
    // write to one the operator does not see.
    m_chosen = at < 0 ? nullptr : entries->at(std::size_t(at)).asObject();
}

void SettingViewThree::doSearch(const QString& key)
{
    if (!m_allWorkstations)
        return;
    if (key.isEmpty()) {
        showWorkstations(m_allWorkstations);
        return;
    }
    if (m_allWorkstations->length() == 0)
        return;
    auto shown = rt::Array::make();
    const QString k = key.toLower();
    // The search runs over all workstations, not over those on show, and ignores case on both
    // sides.
    for (const rt::Value& w : m_allWorkstations->items())
        if (text(w.get(QStringLiteral("code"))).toLower().contains(k) ||
            text(w.get(QStringLiteral("label"))).toLower().contains(k))
            shown->push(w);
    showWorkstations(shown);
}

std::shared_ptr<rt::Object> SettingViewThree::stationRowOf(const QString& code) const
{
    // Null has two meanings here: no rows were loaded yet, or this code has no stored row. The
    // first row with the code wins.
    if (!m_rows)
        return nullptr;
    for (const rt::Value& r : m_rows->items())
        if (text(r.get(QStringLiteral("code"))) == code)
            return r.asObject();
    return nullptr;
}

void SettingViewThree::workstationClick()
{
    m_chosen = m_workstations->selectedIndex() < 0 ? nullptr : m_workstations->selectedItem().asObject();
    if (!m_chosen)
        return;
    auto row = stationRowOf(text(m_chosen->get(QStringLiteral("code"))));
    auto indices = std::make_shared<std::vector<int>>();
    m_order.clear();
    if (row && m_outletEntries) {
        // Stored codes are taken in their stored sequence, each once. With "B,A,B,X" and the
        // entries A, B, C, m_order becomes B, A and the positions 1, 0. X is not listed and cannot
        // be selected here, but save() keeps it.
        for (const QString& code : text(row->get(QStringLiteral("pccodes"))).split(QLatin1Char(','))) {
            for (std::size_t i = 0; i < m_outletEntries->length(); ++i)
                if (text(m_outletEntries->at(i).get(QStringLiteral("code"))) == code) {
                    if (!m_order.contains(code)) {
                        indices->push_back(int(i));
                        m_order << code;
                    }
                    break;
                }
        }
    }
    // Decides in save() between updating the existing row and creating a new one.
    m_hasRow = bool(row);
    m_outlets->setSelectedIndex(-1);
    m_outlets->setSelectedIndices(indices);
    m_outlets->setSelectedIndex(-1);
}

void SettingViewThree::outletClick()
{
    if (!m_outletEntries)
        return;
    QStringList now;
    if (auto indices = m_outlets->selectedIndices())
        for (int i : *indices)
            if (i >= 0 && i < int(m_outletEntries->length()))
                now << text(m_outletEntries->at(std::size_t(i)).get(QStringLiteral("code")));
    QStringList order;
    // Codes still selected keep their place and new ones go to the end. With m_order B, A and A,
    // B, C selected the result is B, A, C; when B is then deselected, A, C remains.
    for (const QString& c : m_order)
        if (now.contains(c))
            order << c;
    for (const QString& c : now)
        if (!order.contains(c))
            order << c;
    m_order = order;
}

void SettingViewThree::save()
{
    // Without a chosen outlet nothing is written, so this page does not empty a station's stored
    // list.
    if (m_outlets->selectedIndex() < 0 || m_order.isEmpty())
        return;
    // A copy, so that the codes added below do not enter m_order.
    QStringList outlets = m_order;
    if (m_chosen) {
        // stored codes of outlets this page does not list stay, after the chosen ones
        if (auto row = stationRowOf(text(m_chosen->get(QStringLiteral("code"))))) {
            QStringList listed;
            // m_outletEntries is set at this point: m_order gets its codes only from it, and an
            // empty m_order has returned above.
            for (const rt::Value& e : m_outletEntries->items())
                listed << text(e.get(QStringLiteral("code")));
            // With B, A chosen, A, B, C listed and "A,X,C" stored, the result is "B,A,X". X is
            // kept because the operator could not see it; C goes because it was listed and left
            // unselected.
            for (const QString& code : text(row->get(QStringLiteral("pccodes"))).split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (!listed.contains(code) && !outlets.contains(code))
                    outlets << code;
        }
    }
    const QString joined = outlets.join(QLatin1Char(','));
    std::weak_ptr<int> alive = m_alive;
    // Both ways of saving end in this callback.
    const auto done = [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            saved();
    };
    if (m_hasRow) {
        if (!m_chosen) {
            widgets::CusAlert::show(QStringLiteral("站点未选择!"), QStringLiteral("提示"));
            return;
        }
        const QString sql = updateSql(text(m_chosen->get(QStringLiteral("code"))), joined);
        // An empty statement means a value could not be written as a literal; then nothing is sent
        // and the choice stays.
        if (!sql.isEmpty())
            PosSystemFacade::updateDataBySql(sql, done);
        return;
    }
    if (!m_chosen)
        return;
    auto station = std::make_shared<model::PosStation>();
    station->setHotelGroupId(UserManager::getHotelGroupId());
    station->setHotelId(UserManager::getHotelId());
    station->setCode(text(m_chosen->get(QStringLiteral("code"))));
    const QString label = text(m_chosen->get(QStringLiteral("label")));
    // Cuts at the first colon, the one from entryOf's label, so a name with a colon stays whole:
    // "101 /名称:A:B" gives "A:B".
    station->setDescript(label.mid(label.indexOf(QLatin1Char(':')) + 1));
    station->setPccodes(joined);
    PosResFacade::savePosStation(station, done);
}

void SettingViewThree::saved()
{
    // The rows are asked for again so that the next click on this workstation finds what was just
    // stored, and a newly created row is then updated instead of created twice.
    loadStations();
    m_chosen.reset();
    m_workstations->setSelectedIndex(-1);
    m_outlets->setSelectedIndex(-1);
}

} // namespace views
