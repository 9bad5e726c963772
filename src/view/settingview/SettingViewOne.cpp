#include "view/settingview/SettingViewOne.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/YesButtonGroupButton.h"
#include "renderer/HandListRenderer8.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosPluFacade.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "service/PosTableFacade.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "util/SQLHelper.h"
#include "view/settingview/SettingOneRenderer.h"
#include "view/settingview/SettingViewOnePanel.h"
#include "view/settingview/SoldOutItems.h"

#include <stdexcept>

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");

rt::Value entry(const QString& label, int status)
{
    auto o = rt::Object::make();
    o->set(QStringLiteral("label"), rt::Value(label));
    o->set(QStringLiteral("status"), rt::Value(status));
    return rt::Value(o);
}

int statusOf(ruvo::ButtonGroup& g)
{
    return g.selectedItem().get(QStringLiteral("status")).toInt();
}

} // namespace

QString SettingViewOne::liftSql(const QString& code)
{
    try {
        return QStringLiteral("DELETE FROM pos_access WHERE hotel_group_id = %1 AND hotel_id = %2 AND plu_code = %3")
            .arg(SqlText::literal(UserManager::getHotelGroupId()), SqlText::literal(UserManager::getHotelId()),
                 SqlText::literal(code));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

void SettingViewOne::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_grid = rt::make<widgets::AppPageList>();
    m_grid->setItemRendererClass(ruvo::ComponentClass::of<SettingOneRenderer>());
    m_grid->setColumns(COLUMNS);
    m_grid->setRows(ROWS);
    m_grid->setGap(10);
    m_grid->setPaddingLeft(10);
    m_grid->setPaddingTop(10);
    m_grid->setPaddingRight(10);
    m_grid->setPaddingBottom(10);
    m_grid->setDataProvider(rt::Array::make());
    m_grid->setX(0);
    m_grid->setY(0);
    m_grid->setWidth(759);
    m_grid->setHeight(660);
    m_grid->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        // the choice is the item clicked, or none when the click cleared it
        m_chosen = m_grid->selectedIndex() < 0 ? nullptr : m_grid->selectedItem().asObject();
    });
    addChild(m_grid);

    const auto row = [](double gap) {
        auto l = std::make_shared<ruvo::HorizontalLayout>();
        l->setGap(gap);
        return l;
    };
    m_filters = rt::make<ruvo::ButtonGroup>();
    m_filters->setLayout(row(4));
    m_filters->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer8>());
    m_filters->setRequestSelection(true);
    m_filters->setDataProvider(rt::Array::make({entry(QStringLiteral("全部"), -1), entry(QStringLiteral("已沽清"), 0),
                                                 entry(QStringLiteral("已售罄"), 1), entry(QStringLiteral("即将售完"), 2),
                                                 entry(QStringLiteral("微信菜项重建"), 3)}));
    m_filters->setSelectedIndex(0);
    m_filters->setX(8);
    m_filters->setY(672);
    m_filters->setWidth(420);
    m_filters->setHeight(40);
    m_filters->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { filterClick(); });
    addChild(m_filters);

    m_actions = rt::make<ruvo::ButtonGroup>();
    m_actions->setLayout(row(6));
    m_actions->setItemRendererClass(ruvo::ComponentClass::of<widgets::YesButtonGroupButton>());
    m_actions->setRequestSelection(true);
    m_actions->setDataProvider(
        rt::Array::make({entry(QStringLiteral("沽清"), -1), entry(QStringLiteral("取消沽清"), 0)}));
    m_actions->setSelectedIndex(0);
    m_actions->setX(440);
    m_actions->setY(672);
    m_actions->setWidth(180);
    m_actions->setHeight(40);
    m_actions->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { actionClick(); });
    addChild(m_actions);

    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_grid);
    m_pager->setX(625);
    m_pager->setY(668);
    m_pager->setWidth(130);
    m_pager->setHeight(48);
    addChild(m_pager);
}

void SettingViewOne::initPage()
{
    if (!m_filters)
        return;
    m_filters->setSelectedIndex(0);
    load();
}

void SettingViewOne::show(const std::shared_ptr<rt::Array>& items)
{
    // the chosen item stays chosen where the new rows show it; otherwise the choice is cleared
    int at = -1;
    if (m_chosen) {
        const QString code = soldout::text(m_chosen->get(QStringLiteral("code")));
        for (std::size_t i = 0; i < items->length(); ++i)
            if (soldout::text(items->at(i).get(QStringLiteral("code"))) == code) {
                at = int(i);
                break;
            }
    }
    m_grid->setDataProvider(items);
    m_grid->setSelectedIndex(at);
    m_chosen = at < 0 ? nullptr : items->at(std::size_t(at)).asObject();
}

void SettingViewOne::load()
{
    std::weak_ptr<int> alive = m_alive;
    PosTableFacade::getPosPluAllBySort(UserManager::getWorkStationCode(), [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        const rt::Value list = e.result().get(QStringLiteral("list1"));
        auto items = list.asArray();
        if (!items) {
            widgets::CusAlert::show(QStringLiteral("站点可能未关联营业点，而未查到菜谱信息，请及时查看"), kTitle);
            return;
        }
        PosResFacade::getAccessList([this, alive, items](rt::ResultEvent& limits) {
            if (alive.expired())
                return;
            soldout::applyLimits(items, limits.result().asArray());
            m_full = items;
            m_searchIndex = soldout::searchIndex(items);
            show(items);
        });
    });
}

void SettingViewOne::doSearch(const QString& key)
{
    if (!m_full)
        return;
    if (key.isEmpty()) {
        show(m_full);
        return;
    }
    if (m_full->length() == 0)
        return;
    show(soldout::search(m_full, key, &m_searchIndex));
}

void SettingViewOne::filterClick()
{
    const int status = statusOf(*m_filters);
    if (status == 3) {
        rebuildCache();
        return;
    }
    if (status < 0) {
        load();
        return;
    }
    show(soldout::filter(m_full, status));
}

bool SettingViewOne::allowed()
{
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(QStringLiteral("pos!posCashier!access"));
    if (answer != QLatin1String("1")) {
        widgets::CusAlert::show(answer, UserPosAuthUtil::ALERT_TITLE);
        return false;
    }
    if (!m_chosen) {
        widgets::CusAlert::show(QStringLiteral("请先选择一道菜品！"), kTitle);
        return false;
    }
    return true;
}

void SettingViewOne::actionClick()
{
    if (statusOf(*m_actions) < 0)
        putLimit();
    else
        liftLimit();
}

void SettingViewOne::putLimit()
{
    if (!allowed())
        return;
    if (m_chosen->get(QStringLiteral("itemClear")).toBool()) {
        widgets::CusAlert::show(QStringLiteral("本道菜已沽清过，\n请先取消再重新沽清！"), kTitle);
        return;
    }
    const bool first = !m_panel;
    if (first)
        m_panel = rt::make<SettingViewOnePanel>();
    m_panel->pcode = soldout::text(m_chosen->get(QStringLiteral("code")));
    m_panel->punit = soldout::text(m_chosen->get(QStringLiteral("unit")));
    std::weak_ptr<int> alive = m_alive;
    m_panel->callBackFunction = [this, alive] {
        if (!alive.expired())
            initPage();
    };
    m_panel->initpage();
    ruvo::PopUpManager::addPopUp(m_panel, nullptr, true);
    ruvo::PopUpManager::centerPopUp(m_panel);
}

void SettingViewOne::liftLimit()
{
    if (!allowed())
        return;
    if (!m_chosen->get(QStringLiteral("itemClear")).toBool()) {
        widgets::CusAlert::show(QStringLiteral("未沽清的菜不可以取消沽清！"), kTitle);
        return;
    }
    const QString sql = liftSql(soldout::text(m_chosen->get(QStringLiteral("code"))));
    if (sql.isEmpty())
        return;
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::updateDataBySql(sql, [this, alive](rt::ResultEvent&) {
        if (alive.expired())
            return;
        widgets::CusAlert::show(QStringLiteral("取消沽清成功！"), kTitle);
        initPage();
    });
}

void SettingViewOne::rebuildCache()
{
    service::PosPluFacade::wechatPluAllCacheRebuildMsg(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                              UserManager::getHotelGroupCode(), UserManager::getHotelCode(),
                                              UserManager::getWorkStationCode(), [](rt::ResultEvent& e) {
                                                  const rt::Value v = e.result();
                                                  const bool none = !v.isNullOrUndefined() && v.toString() == QLatin1String("2");
                                                  widgets::CusAlert::show(none ? QStringLiteral("未获取到微信接口地址！")
                                                                               : QStringLiteral("微信菜项缓存构建成功！"),
                                                                          QStringLiteral("提示"));
                                              });
}

} // namespace views
