#include "view/tableselectview/TableSelectView.h"

#include "component/IconButton.h"
#include "component/ViewContainer.h"
#include "event/ViewEvent.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/core/Trace.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "renderer/OperationListRenderer.h"
#include "shell/ITitleView.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "theme/Theme.h"
#include "util/update/Assets.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "shell/UserDetailView.h"
#include "shell/TimeOutLock.h"
#include "shell/TimeOutUtil.h"
#include "shell/UserManager.h"
#include "util/config/LoadConfig.h"
#include "util/config/StaticVar.h"

namespace {
widgets::ViewContainer* s_nav = nullptr;
QString s_userText;
// made at the first click on the user button and kept
std::shared_ptr<UserDetailView> s_userDetail;
std::vector<views::TableSelectView*> s_views;
// the rail's entries, built with the first home screen
std::shared_ptr<rt::Array> s_rail;

struct RailEntry {
    const char* label;
    const char* icon;
};
const RailEntry kTable{"餐位图", "homeview_operation_icon1.png"};
const RailEntry kReserve{"订单", "homeview_operation_icon2.png"};
const RailEntry kBills{"账单", "homeview_operation_icon4.png"};
const RailEntry kShift{"交班关账", "homeview_operation_icon3.png"};
const RailEntry kMore{"更多", "homeview_operation_icon5.png"};
const RailEntry kFast{"快餐", "homeview_operation_icon11.png"};
const RailEntry kQuick{"快捷收银", "homeview_operation_icon9.png"};
const RailEntry kMall{"商场", "homeview_operation_icon10.png"};
const RailEntry kOffline{"离线点菜", "homeview_operation_icon6.png"};
const RailEntry kTickets{"票券", "homeview_operation_icon8.png"};

std::vector<RailEntry> railFor()
{
    const auto on = [](const QString& flag) { return flag == QLatin1String("T"); };
    std::vector<RailEntry> out;
    if (on(LoadConfig::isHotel)) {
        out = {kTable, kReserve, kBills, kShift, kMore};
        if (on(LoadConfig::isKc))
            out.push_back(kFast);
        if (on(LoadConfig::isAutoKc))
            out.push_back(kQuick);
        if (on(LoadConfig::isSC))
            out.push_back(kMall);
        out.push_back(kOffline);
        out.push_back(kTickets);
    } else {
        out = {kBills};
        if (on(LoadConfig::isAutoKc))
            out.push_back(kQuick);
        if (on(LoadConfig::isKc))
            out.push_back(kFast);
        out.push_back(kShift);
        out.push_back(kMore);
        if (on(LoadConfig::isSC))
            out.push_back(kMall);
    }
    return out;
}

QString textOf(const rt::Value& item, const QString& field)
{
    const auto o = item.asObject();
    if (!o)
        return QString();
    const rt::Value v = o->get(field);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

// The screen each rail entry opens, by its registered name.
struct RailModule {
    const RailEntry* entry;
    const char* screen;
};
const RailModule kModules[] = {
    {&kTable, "TableSelectViewTableView"},     {&kReserve, "TableSelectViewReserveView"},
    {&kShift, "TableSelectViewTransferView"},  {&kBills, "TableSelectViewBillView"},
    {&kOffline, "TableSelectViewOfflineView"}, {&kMore, "SettingView"},
    {&kTickets, "TableSelectViewPosCouponView"}, {&kMall, "TableSelectViewTakeAwayView"},
    {&kQuick, "TableSelectViewFastFoodView"},
};
} // namespace

// ---- home screen ----

namespace views {

TableSelectView::TableSelectView()
{
    s_views.push_back(this);
    // the idle lock of the home screen
    TimeOutUtil::eventDispatcher().addEventListener(TimeOutUtil::IDLE_HANDLER, [](rt::Event&) {
        if (StaticVar::hasLoginIn && !StaticVar::isLock)
            TimeOutLock::open();
    }, false, 0, this);
}

TableSelectView::~TableSelectView()
{
    std::erase(s_views, this);
    if (s_nav == nav_.get())
        s_nav = nullptr;
}

void TableSelectView::reset()
{
    s_userText.clear();
    if (s_userDetail)
        ruvo::PopUpManager::removePopUp(s_userDetail.get());
    s_userDetail.reset();
    s_rail.reset();
}

QStringList TableSelectView::railLabels()
{
    QStringList out;
    for (const auto& e : railFor())
        out << QString::fromUtf8(e.label);
    return out;
}

QString TableSelectView::moduleOf(const QString& label)
{
    for (const auto& m : kModules)
        if (label == QString::fromUtf8(m.entry->label))
            return QString::fromUtf8(m.screen);
    return QString();
}

widgets::ViewContainer* TableSelectView::viewNavigator() { return s_nav; }

ruvo::UIComponent* TableSelectView::show(const QString& name)
{
    const auto* viewClass = ScreenRegistry::find(name);
    return viewClass ? show(viewClass) : nullptr;
}

ruvo::UIComponent* TableSelectView::show(const ruvo::ComponentClass* viewClass)
{
    return s_nav ? s_nav->show(viewClass) : nullptr;
}

void TableSelectView::selectFirstModule()
{
    if (operationList)
        operationList->setSelectedIndex(0);
}

void TableSelectView::doSearch(const QString& key)
{
    lastSearch_ = key;
    auto* current = s_nav ? s_nav->currentView() : nullptr;
    if (auto* s = dynamic_cast<ISearchView*>(current))
        s->doSearch(key);
}

QString TableSelectView::userButtonText() { return s_userText; }

void TableSelectView::reSetUserInfo()
{
    s_userText = UserManager::getUserName();
    for (auto* v : s_views)
        if (v->user_)
            v->user_->setLabel(s_userText);
}

void TableSelectView::createChildren()
{
    ruvo::UIComponent::createChildren();
    // the rail: its entries are made once, with the mode flags of that moment
    if (!s_rail) {
        s_rail = rt::Array::make();
        for (const auto& e : railFor()) {
            auto o = rt::Object::make();
            o->set(QStringLiteral("label"), rt::Value(QString::fromUtf8(e.label)));
            const QString url = Assets::getFileUrl(QString::fromUtf8(e.icon));
            o->set(QStringLiteral("icon"), url.isNull() ? rt::Value::null() : rt::Value(url));
            s_rail->push(rt::Value(o));
        }
    }
    operationList = rt::make<ruvo::List>();
    operationList->setItemRendererClass(ruvo::ComponentClass::of<OperationListRenderer>());
    operationList->setColumns(1);
    operationList->setPaddingLeft(20);
    operationList->setPaddingTop(20);
    operationList->setPaddingRight(20);
    operationList->setPaddingBottom(20);
    operationList->setGap(12);
    operationList->setRequestSelection(true);
    operationList->setDataProvider(s_rail);
    operationList->setSelectedIndex(0);
    operationList->setWidth(125);
    operationList->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { operationChanged(); });
    addChild(operationList);
    // the user button stands in the rail's footer
    user_ = rt::make<widgets::IconButton>();
    user_->setIcon(Assets::getFileUrl(QStringLiteral("homeview_icon_user.png")));
    user_->setBackgroundAlpha(0);
    // every press opens the pop-up; quick presses are not taken as a double click
    user_->setDoubleClickEnabled(false);
    user_->setColor(0xFFFFFF);
    user_->setX(10);
    user_->setWidth(105);
    user_->setHeight(30);
    user_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { userClick(); });
    addChild(user_);
    nav_ = rt::make<widgets::ViewContainer>();
    nav_->isRoot = true;
    nav_->setX(125);
    nav_->setY(0);
    addChild(nav_);
    s_nav = nav_.get();
    // the module screens are placeholders: the name of the shown one stands in the middle
    hint_ = rt::make<ruvo::Label>();
    hint_->setFontSize(20);
    hint_->setColor(0x999999);
    hint_->setTextAlign(QStringLiteral("center"));
    hint_->setWidth(200);
    hint_->setHeight(30);
    hint_->setMouseEnabled(false);
    addChild(hint_);
    nav_->addEventListener(model::ViewEvent::SHOW, [this](rt::Event&) {
        auto* t = dynamic_cast<ITitleView*>(nav_->currentView());
        hint_->setText(t ? t->title() : QString());
    });
    // the table map opens in hotel mode, the bill list otherwise
    show(LoadConfig::isHotel == QLatin1String("T") ? QStringLiteral("TableSelectViewTableView")
                                                   : QStringLiteral("TableSelectViewBillView"));
    reSetUserInfo();
    TimeOutUtil::systemManagerIde();
}

void TableSelectView::operationChanged()
{
    const QString label = textOf(operationList->selectedItem(), QStringLiteral("label"));
    // fast food opens in the home frame, after the station's outlet check
    if (label == QString::fromUtf8(kFast.label)) {
        LoginView::show(QStringLiteral("FastFoodView"));
        return;
    }
    const QString screen = moduleOf(label);
    if (!screen.isEmpty())
        show(screen);
}

void TableSelectView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    if (nav_) {
        nav_->setWidth(std::max(0.0, width() - 125));
        nav_->setHeight(height());
    }
    if (hint_) {
        hint_->setX(125 + (width() - 125 - 200) / 2);
        hint_->setY(height() / 2 - 15);
    }
    graphics().clear();
    graphics().beginFill(0x2B3A4A, 1);
    graphics().drawRect(0, 0, 125, height());
    graphics().endFill();
    graphics().beginFill(0xF2F2F2, 1);
    graphics().drawRect(125, 0, std::max(0.0, width() - 125), height());
    graphics().endFill();
    if (operationList)
        operationList->setHeight(std::max(0.0, height() - 90));
    if (user_)
        user_->setY(std::max(0.0, height() - 80));
}

UserDetailView* TableSelectView::userDetail() { return s_userDetail.get(); }

void TableSelectView::userClick()
{
    if (!s_userDetail)
        s_userDetail = rt::make<UserDetailView>();
    if (s_userDetail->isPopUp())
        return;
    // its lower-left corner at the button's upper-right corner
    const QPointF corner = user_->localToGlobal(QPointF(user_->width(), 0));
    s_userDetail->setX(corner.x());
    s_userDetail->setY(corner.y() - s_userDetail->height());
    ruvo::PopUpManager::addPopUp(s_userDetail, nullptr, false, true);
    s_userDetail->initPage();
}

} // namespace views
