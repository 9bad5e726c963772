/*
 * Shows a menu of settings pages at the left and the chosen page beside it. A change in the list
 * goes to choose, which checks the entry's guard, has showPage find and show the page, and then
 * makes the load call the entry asks for. The static entry table drives all of this, and list
 * positions are positions in that table. initPage takes a shorter way and shows the first page
 * directly.
 */
#include "view/settingview/SettingView.h"

#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "renderer/OrderViewButtonBarButton.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "util/config/StaticVar.h"
#include "view/settingview/ISettingPage.h"

namespace views {

namespace {

const QString kLocalRight = QStringLiteral("pos!posMode!SystemLocal");
const QString kRemind = QStringLiteral("提醒");

} // namespace

// Each entry gives the caption, the registered page name, the load call made after showing, and
// the guard checked before it. The order is the order on screen; moving an entry moves its
// behaviour with it, as nothing else refers to positions except the first one, used by initPage.
const std::vector<SettingView::Entry>& SettingView::entries()
{
    static const std::vector<Entry> all = {
        {"密码修改", "SettingViewPassword", Init::None, Guard::None},
        {"站点管理", "SettingViewThree", Init::Page, Guard::None},
        {"本站点参数", "SettingViewPrint", Init::Data, Guard::LocalRight},
        {"数据更新", "SettingViewRebuild", Init::Data, Guard::None},
        {"夜间稽核", "SettingViewSyncCheck", Init::Data, Guard::None},
        {"服务设置", "SettingViewFour", Init::None, Guard::LocalService},
        {"沽清设置", "SettingViewOne", Init::Page, Guard::None},
        {"新酒店初始化", "SettingViewNewHotelSetting", Init::Data, Guard::NewHotel},
        {"其他设置", "SettingViewOther", Init::None, Guard::None},
        {"PMS信息查询", "SettingViewPmsInforQuery", Init::None, Guard::None},
        {"扫码记录", "SettingViewScan", Init::Page, Guard::None},
        {"类别菜本设置", "SettingViewPccodeNoteType", Init::Page, Guard::None},
        {"粉丝平台", "SettingViewPlumoraLinkView", Init::Page, Guard::None},
        {"扫码点菜配置", "SettingViewWechatManage", Init::None, Guard::None},
    };
    return all;
}

SettingView::SettingView() = default;

void SettingView::createChildren()
{
    ruvo::UIComponent::createChildren();
    auto items = rt::Array::make();
    // One list item per entry, in the same order and with none left out; choose relies on this to
    // turn a list index back into an entry.
    for (const Entry& e : entries()) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("descript"), rt::Value(QString::fromUtf8(e.caption)));
        items->push(rt::Value(o));
    }
    m_list = rt::make<ruvo::List>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::OrderViewButtonBarButton>());
    m_list->setRows(15);
    m_list->setRequestSelection(true);
    m_list->setDataProvider(items);
    // Only marks the first row. The page itself appears when initPage runs.
    m_list->setSelectedIndex(0);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, this, &SettingView::pageList_changeHandler);
    addChild(m_list);

    m_nav = rt::make<widgets::AppViewNavigator>();
    m_nav->setX(LIST_WIDTH);
    addChild(m_nav);
}

void SettingView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.beginFill(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR, 1);
    g.drawRect(0, 0, LIST_WIDTH, height());
    g.endFill();
    if (m_list) {
        m_list->setWidth(LIST_WIDTH);
        m_list->setHeight(height());
    }
    if (m_nav) {
        // The page gets what the list leaves over, and never a negative width when the view is
        // narrower than the list.
        m_nav->setWidth(std::max(0.0, width() - LIST_WIDTH));
        m_nav->setHeight(height());
    }
}

ruvo::UIComponent* SettingView::currentPage() const { return m_nav ? m_nav->currentView() : nullptr; }

// Goes round choose, so neither guard nor load call is applied. The first entry must therefore
// stay one with Guard::None and Init::None, as the password page is.
void SettingView::initPage()
{
    if (!m_list)
        return;
    m_list->setSelectedIndex(0);
    showPage(entries().front());
}

// Passes the key on only if the current page supports searching; otherwise, or with no page shown,
// the key is dropped.
void SettingView::doSearch(const QString& key)
{
    if (auto* s = dynamic_cast<ISearchView*>(currentPage()))
        s->doSearch(key);
}

void SettingView::pageList_changeHandler(rt::Event&)
{
    choose(m_list->selectedIndex());
}

// Returns the shown page, or null when the name is not registered or the navigator does not exist
// yet. Checks no guard; that is the caller's task.
ruvo::UIComponent* SettingView::showPage(const Entry& e)
{
    const auto* cls = ScreenRegistry::find(QString::fromUtf8(e.page));
    if (!cls || !m_nav)
        return nullptr;   // the registry traced the missing page
    return m_nav->show(cls);
}

void SettingView::choose(int position)
{
    // An index outside the table, such as -1 for no selection, is ignored.
    if (position < 0 || position >= int(entries().size()))
        return;
    const Entry& e = entries()[std::size_t(position)];
    const auto refuse = [](const QString& text, const QString& title) { widgets::CusAlert::show(text, title); };
    // The answer is either "1" for granted or the text to show the user, so anything but "1" is
    // displayed as the reason for refusal.
    const auto rightGranted = [&] {
        const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(kLocalRight);
        if (answer == QLatin1String("1"))
            return true;
        refuse(answer, UserPosAuthUtil::ALERT_TITLE);
        return false;
    };
    switch (e.guard) {
    case Guard::None:
        break;
    case Guard::LocalRight:
        if (!rightGranted())
            return;
        break;
    case Guard::LocalService:
        // Tested before the right, so an installation connected to the cloud gets this notice
        // whatever rights the user has.
        if (StaticVar::isCloud) {
            refuse(QStringLiteral("本程序直连云服务,不需要进行本地服务设置!"), kRemind);
            return;
        }
        if (!rightGranted())
            return;
        break;
    case Guard::NewHotel:
        // Both codes have to match; if either differs, the page is refused.
        if (UserManager::getHotelCode() != QLatin1String("ZVZV") || UserManager::getUserCode() != QLatin1String("ADMIN")) {
            refuse(QStringLiteral("不是新酒店不允许使用该功能!"), kRemind);
            return;
        }
        break;
    }
    // Reached only when the guard let the entry through. The page is shown first and loaded
    // afterwards, so the load call works on the page the navigator returned.
    auto* page = showPage(e);
    auto* settingPage = dynamic_cast<ISettingPage*>(page);
    // Null for a page that could not be shown as well as for one without the load interface. Only
    // the second case is traced, and only if the entry wanted a load call.
    if (!settingPage) {
        if (page && e.init != Init::None)
            rt::trace(QStringLiteral("settings page %1 takes no load call").arg(QString::fromUtf8(e.page)));
        return;
    }
    // Init::None matches neither branch, so a page that has the load calls is still left alone
    // when its entry asks for none.
    if (e.init == Init::Page)
        settingPage->initPage();
    else if (e.init == Init::Data)
        settingPage->initData();
}

} // namespace views
