#include "view/tableselectview/pages/TableSelectViewReserveChooseView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/PosRes.h"
#include "event/QueryViewEvent.h"
#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Group.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "view/tableselectview/pages/GroupQueryView.h"
#include "view/tableselectview/pages/ReserveListColumns.h"
#include "view/tableselectview/pages/ReserveListData.h"
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"

namespace views {

using namespace reservelist;

namespace {
constexpr double kHeaderH = 35, kRowH = 50, kBarH = 60, kPad = 10;
}

TableSelectViewReserveChooseView::TableSelectViewReserveChooseView()
    : filterSql(defaultSql(currentSession(), false))
{
    setWidth(1024);
    setHeight(738);
}

TableSelectViewReserveChooseView::~TableSelectViewReserveChooseView()
{
    if (m_group && m_group->parent())
        ruvo::PopUpManager::removePopUp(m_group.get());
}

void TableSelectViewReserveChooseView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_header = rt::make<ReserveListHeaderRenderer>();
    addChild(m_header);
    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<ReserveListRenderer>());
    m_list->setColumns(1);
    m_list->setRows(kRows);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(rt::Array::make());
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        const auto row = chosen();
        m_chosenId = row ? text(rt::Value(row), QStringLiteral("id")) : QString();
    });
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);

    m_bar = rt::make<ruvo::Group>();
    addChild(m_bar);
    using Action = void (TableSelectViewReserveChooseView::*)();
    const std::pair<const char*, Action> buttons[] = {
        {"刷新", &TableSelectViewReserveChooseView::refreshAction},
        {"组合查询", &TableSelectViewReserveChooseView::groupQueryAction},
        {"详情", &TableSelectViewReserveChooseView::detailAction},
        {"确定", &TableSelectViewReserveChooseView::confirmAction},
        {"返回", &TableSelectViewReserveChooseView::backAction},
    };
    for (const auto& [label, action] : buttons) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(QString::fromUtf8(label));
        b->setWidth(90);
        b->setHeight(38);
        b->setDoubleClickEnabled(false);
        b->addEventListener(rt::MouseEvent::CLICK, [this, action = action](rt::Event&) { (this->*action)(); });
        m_buttons.push_back(b);
        m_bar->addChild(b);
    }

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

void TableSelectViewReserveChooseView::updateDisplayList()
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
    m_header->setX(kPad);
    m_header->setY(kPad);
    m_header->setWidth(w - 2 * kPad);
    m_header->setHeight(kHeaderH);
    m_list->setX(kPad);
    m_list->setY(kPad + kHeaderH);
    m_list->setWidth(w - 2 * kPad);
    m_list->setHeight(std::min(kRows * kRowH, std::max(0.0, h - kBarH - kHeaderH - kPad)));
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

widgets::YesButton* TableSelectViewReserveChooseView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

bool TableSelectViewReserveChooseView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

void TableSelectViewReserveChooseView::initPage() { load(filterSql); }

void TableSelectViewReserveChooseView::load(const QString& sql)
{
    if (sql.isEmpty()) {
        rt::trace(QStringLiteral("reservation chooser: the list query cannot be written; nothing is sent"));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosResFacade::getResList(sql, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        std::vector<rt::Value> rows;
        if (const auto a = e.result().asArray())
            for (std::size_t i = 0; i < a->length(); ++i)
                rows.push_back(a->at(i));
        show(std::move(rows));
    });
}

void TableSelectViewReserveChooseView::show(std::vector<rt::Value> rows)
{
    m_rows = std::move(rows);
    auto data = rt::Array::make();
    int at = -1;
    for (const rt::Value& r : m_rows) {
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

std::shared_ptr<rt::Object> TableSelectViewReserveChooseView::chosen() const
{
    if (!m_list)
        return nullptr;
    const rt::Value item = m_list->selectedItem();
    return item.isNullOrUndefined() ? nullptr : item.asObject();
}

bool TableSelectViewReserveChooseView::allowed(const QString& right) const
{
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(right);
    if (answer == QLatin1String("1"))
        return true;
    widgets::CusAlert::show(answer, QStringLiteral("提示信息:"));
    return false;
}

void TableSelectViewReserveChooseView::refreshAction()
{
    if (!allowed(QStringLiteral("pos!posRes!resList")))
        return;
    filterSql = defaultSql(currentSession(), false);
    load(filterSql);
}

void TableSelectViewReserveChooseView::groupQueryAction()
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
        filterSql = narrowedSql(currentSession(), pccode, shift, false);
        load(filterSql);
    };
    ruvo::PopUpManager::addPopUp(m_group, this, false, true);
    m_group->initPage();
    ruvo::PopUpManager::centerPopUp(m_group.get());
}

void TableSelectViewReserveChooseView::detailAction()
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
        auto res = std::dynamic_pointer_cast<model::PosRes>(e.result().asObject());
        if (!res)
            return;
        m_info->setPosRes(res);
        m_info->setVisible(true);
        m_bar->setVisible(false);
    });
}

void TableSelectViewReserveChooseView::confirmAction()
{
    const auto row = chosen();
    if (!row) {
        widgets::CusAlert::show(QStringLiteral("请选择需要关联的预订单"), QStringLiteral("提示"));
        return;
    }
    const rt::Value v(row);
    auto e = std::make_shared<model::QueryViewEvent>(RES_CHOOSE_EVENT);
    e->accnt = text(v, QStringLiteral("accnt"));
    e->remark = text(v, QStringLiteral("id"));
    e->prefer = text(v, QStringLiteral("sta"));
    dispatchEvent(e);
    ruvo::PopUpManager::removePopUp(this);
}

void TableSelectViewReserveChooseView::backAction() { ruvo::PopUpManager::removePopUp(this); }

void TableSelectViewReserveChooseView::infoClosed()
{
    m_info->setVisible(false);
    m_bar->setVisible(true);
    filterSql = defaultSql(currentSession(), false);
    load(filterSql);
}

} // namespace views
