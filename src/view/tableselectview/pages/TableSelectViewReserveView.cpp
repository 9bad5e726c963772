#include "view/tableselectview/pages/TableSelectViewReserveView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/PosRes.h"
#include "entity/ReservationRules.h"
#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Group.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "view/tableselectview/pages/GroupQueryView.h"
#include "view/tableselectview/pages/ReservationRegistration.h"
#include "view/tableselectview/pages/ReserveListColumns.h"
#include "view/tableselectview/pages/ReserveListData.h"
#include "view/tableselectview/pages/TableSelectViewResTableView.h"
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"

namespace views {

using namespace reservelist;

namespace {

constexpr double kHeaderH = 35, kRowH = 50, kBarH = 56;

const QString kRefused = QStringLiteral("提示信息:");

std::vector<rt::Value> rowsOf(const rt::Value& answer)
{
    std::vector<rt::Value> out;
    if (const auto a = answer.asArray())
        for (std::size_t i = 0; i < a->length(); ++i)
            out.push_back(a->at(i));
    return out;
}

// The registration values of a list row: the row's cells by role.
std::shared_ptr<model::PosRes> registrationValues(const rt::Value& row)
{
    auto values = std::make_shared<model::PosRes>();
    model::PosRes& r = *values;
    r.setSta(text(row, QStringLiteral("sta")));
    if (const auto o = row.asObject())
        {
            const rt::Value d = o->get(QStringLiteral("bizDate"));
            if (d.isDate())
                r.setBizDate(businessDayAsLocal(d.asDate()));
        }
    r.setTableno(text(row, QStringLiteral("tableno")));
    r.setShift(model::listCodeOf(text(row, QStringLiteral("shift"))));
    r.setPccode(model::listCodeOf(text(row, QStringLiteral("pccode"))));
    r.setAccnt(text(row, QStringLiteral("accnt")));
    return values;
}

} // namespace

TableSelectViewReserveView::TableSelectViewReserveView() : filterSql(defaultSql(currentSession())) {}

TableSelectViewReserveView::~TableSelectViewReserveView()
{
    if (m_group && m_group->parent())
        ruvo::PopUpManager::removePopUp(m_group.get());
}

void TableSelectViewReserveView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_header = rt::make<ReserveListHeaderRenderer>();
    m_header->setHeight(kHeaderH);
    addChild(m_header);

    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<ReserveListRenderer>());
    m_list->setColumns(1);
    m_list->setRows(kRows);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(rt::Array::make());
    m_list->setY(kHeaderH);
    m_list->setHeight(kRows * kRowH);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { listTapped(); });
    addChild(m_list);

    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);

    m_bar = rt::make<ruvo::Group>();
    addChild(m_bar);
    using Action = void (TableSelectViewReserveView::*)();
    const std::pair<const char*, Action> buttons[] = {
        {"组合查询", &TableSelectViewReserveView::groupQueryAction},
        {"详情", &TableSelectViewReserveView::detailAction},
        {"登记", &TableSelectViewReserveView::registerAction},
        {"刷新", nullptr},
    };
    for (const auto& [label, action] : buttons) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(QString::fromUtf8(label));
        b->setWidth(90);
        b->setHeight(38);
        // every press acts: quick presses are not taken as a double click
        b->setDoubleClickEnabled(false);
        b->addEventListener(rt::MouseEvent::CLICK, [this, action](rt::Event&) {
            if (action) {
                (this->*action)();
            } else if (allowed(QStringLiteral("pos!posRes!resList"))) {
                refresh();
            }
        });
        m_buttons.push_back(b);
        m_bar->addChild(b);
    }

    // the detail panel, drawn over the list while shown
    m_info = rt::make<TableSelectViewReserveInfoView>();
    m_info->setVisible(false);
    std::weak_ptr<int> alive = m_alive;
    m_info->addEventListener(TableSelectViewReserveInfoView::RES_INFO_EVENT, [this, alive](rt::Event&) {
        if (!alive.expired())
            infoClosed();
    });
    addChild(m_info);

    rt::setTimeout([this, alive] {
        if (!alive.expired())
            load(filterSql);
    }, kSelfLoadMs);
}

void TableSelectViewReserveView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    g.beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.beginFill(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR, 1);
    g.drawRect(0, h - kBarH, w, kBarH);
    g.endFill();
    m_header->setWidth(w);
    m_list->setWidth(w);
    m_list->setHeight(std::min(kRows * kRowH, std::max(0.0, h - kBarH - kHeaderH)));
    const double barY = h - kBarH;
    m_pager->setX(15);
    m_pager->setY(barY + (kBarH - 30) / 2);
    m_pager->setWidth(130);
    m_pager->setHeight(30);
    double x = w - 15;
    for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
        x -= (*it)->width();
        (*it)->setX(x);
        (*it)->setY(barY + (kBarH - (*it)->height()) / 2);
        x -= 10;
    }
    m_info->setX(std::max(0.0, (w - m_info->width()) / 2));
    m_info->setY(std::max(0.0, (h - m_info->height()) / 2));
}

widgets::YesButton* TableSelectViewReserveView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

// ---- loads

void TableSelectViewReserveView::initPage() { load(filterSql); }

void TableSelectViewReserveView::refresh()
{
    filterSql = defaultSql(currentSession());
    load(filterSql);
}

void TableSelectViewReserveView::load(const QString& sql)
{
    // a value that cannot be written into the text: nothing is sent
    if (sql.isEmpty()) {
        rt::trace(QStringLiteral("reservations: the list query cannot be written; nothing is sent"));
        return;
    }
    ++m_loads;
    std::weak_ptr<int> alive = m_alive;
    PosResFacade::getResList(sql, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        m_loaded = rowsOf(e.result());
        show(m_loaded);
    });
}

void TableSelectViewReserveView::show(std::vector<rt::Value> rows)
{
    m_shown = std::move(rows);
    auto data = rt::Array::make();
    int at = -1;
    for (const rt::Value& r : m_shown) {
        if (at < 0 && !m_chosenId.isEmpty() && text(r, QStringLiteral("id")) == m_chosenId)
            at = int(data->length());
        data->push(r);
    }
    // the selection follows the reservation, not the position
    if (at < 0)
        m_chosenId.clear();
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(data);
    m_list->setSelectedIndex(at);
}

void TableSelectViewReserveView::doSearch(const QString& key)
{
    if (key.isEmpty()) {
        show(m_loaded);
        return;
    }
    if (m_loaded.empty())
        return;
    show(matching(m_loaded, key));
}

// ---- selection

std::shared_ptr<rt::Object> TableSelectViewReserveView::chosen() const
{
    if (!m_list)
        return nullptr;
    const rt::Value item = m_list->selectedItem();
    return item.isNullOrUndefined() ? nullptr : item.asObject();
}

void TableSelectViewReserveView::listTapped()
{
    const auto row = chosen();
    m_chosenId = row ? text(rt::Value(row), QStringLiteral("id")) : QString();
    if (row && text(rt::Value(row), QStringLiteral("tableno")).trimmed().isEmpty())
        askForTable(row);
}

void TableSelectViewReserveView::askForTable(const std::shared_ptr<rt::Object>& row)
{
    std::weak_ptr<int> alive = m_alive;
    widgets::CusAlert::show(
        QStringLiteral("该预定未安排桌号,是否现在选择桌号?"), QStringLiteral("提示"),
        ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr, [this, alive, row](ruvo::UIEvent& close) {
            if (close.detail != ruvo::UIEvent::OK || alive.expired())
                return;
            auto picker = rt::make<TableSelectViewResTableView>();
            picker->data = row;
            picker->addEventListener(RES_TABLE_EVENT, [this, alive](rt::Event&) {
                if (!alive.expired())
                    refresh();
            });
            ruvo::PopUpManager::addPopUp(picker, this, false, true);
            ruvo::PopUpManager::centerPopUp(picker.get());
        });
}

bool TableSelectViewReserveView::allowed(const QString& right) const
{
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(right);
    if (answer == QLatin1String("1"))
        return true;
    widgets::CusAlert::show(answer, kRefused);
    return false;
}

// ---- actions

void TableSelectViewReserveView::groupQueryAction()
{
    if (!allowed(QStringLiteral("pos!posRes!resList")))
        return;
    if (!m_group)
        m_group = rt::make<GroupQueryView>();
    std::weak_ptr<int> alive = m_alive;
    m_group->callBackFunction = [this, alive] {
        if (alive.expired() || !m_group)
            return;
        const QString pccode = m_group->pccode, shift = m_group->shift;
        m_group->pccode = QStringLiteral("");
        m_group->shift = QStringLiteral("");
        filterSql = narrowedSql(currentSession(), pccode, shift);
        load(filterSql);
    };
    ruvo::PopUpManager::addPopUp(m_group, this, false, true);
    m_group->initPage();
    ruvo::PopUpManager::centerPopUp(m_group.get());
}

void TableSelectViewReserveView::detailAction()
{
    if (!allowed(QStringLiteral("pos!posCashier!res")))
        return;
    const auto row = chosen();
    if (!row)
        return;
    auto key = std::make_shared<model::PosRes>();
    key->setId(text(rt::Value(row), QStringLiteral("id")));
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getCodeDetail(key, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // no such reservation: the panel is not shown
        auto res = std::dynamic_pointer_cast<model::PosRes>(e.result().asObject());
        if (!res)
            return;
        m_info->setPosRes(res);
        m_info->setVisible(true);
        m_bar->setVisible(false);
        m_pager->setVisible(false);
    });
}

void TableSelectViewReserveView::registerAction()
{
    if (!allowed(QStringLiteral("pos!posCashier!resOpen")))
        return;
    const auto row = chosen();
    if (!row)
        return;
    std::weak_ptr<int> alive = m_alive;
    registerReservation(*registrationValues(rt::Value(row)),
                        {{}, [this, alive] {
                             rt::setTimeout([this, alive] {
                                 if (!alive.expired())
                                     refresh();
                             }, kReloadAfterNoMs);
                         }});
}

void TableSelectViewReserveView::infoClosed()
{
    m_info->setVisible(false);
    m_bar->setVisible(true);
    m_pager->setVisible(true);
    refresh();
}

} // namespace views
