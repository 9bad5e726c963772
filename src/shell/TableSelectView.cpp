#include "shell/TableSelectView.h"

#include "component/AppViewNavigator.h"
#include "ruvo/component/Label.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "shell/UserDetailView.h"
#include "shell/TimeOutLock.h"
#include "shell/TimeOutUtil.h"
#include "shell/UserManager.h"
#include "util/LoadConfig.h"
#include "util/StaticVar.h"

namespace {
widgets::ViewContainer* s_nav = nullptr;
QString s_userText;
// made at the first click on the user button and kept
std::shared_ptr<UserDetailView> s_userDetail;
std::vector<TableSelectView*> s_views;
} // namespace

TableSelectView::TableSelectView()
{
    operationList = {QStringLiteral("餐位图"), QStringLiteral("账单列表"), QStringLiteral("屏幕锁定")};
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
}

widgets::ViewContainer* TableSelectView::viewNavigator() { return s_nav; }

ruvo::UIComponent* TableSelectView::show(const ruvo::ComponentClass* viewClass)
{
    return s_nav ? s_nav->show(viewClass) : nullptr;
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
            v->user_->setText(s_userText);
}

void TableSelectView::createChildren()
{
    ruvo::UIComponent::createChildren();
    // the user button stands in the rail's footer
    user_ = rt::make<ruvo::Label>();
    user_->setX(10);
    user_->setWidth(105);
    user_->setHeight(30);
    user_->setBold(true);
    user_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { userClick(); });
    addChild(user_);
    for (int i = 0; i < operationList.size(); ++i) {
        auto l = rt::make<ruvo::Label>();
        l->setText(operationList[i]);
        l->setX(10);
        l->setY(60 + i * 44);
        l->setWidth(105);
        l->setHeight(30);
        l->setFontSize(14);
        l->setColor(0xFFFFFF);
        addChild(l);
    }
    nav_ = rt::make<widgets::ViewContainer>();
    nav_->isRoot = true;
    nav_->setX(125);
    nav_->setY(0);
    addChild(nav_);
    s_nav = nav_.get();
    // the table map opens in hotel mode, the bill list otherwise
    const bool hotel = LoadConfig::isHotel == QLatin1String("T");
    if (hotel)
        nav_->show(ruvo::ComponentClass::of<TableSelectViewTableView>());
    else
        nav_->show(ruvo::ComponentClass::of<TableSelectViewBillView>());
    hint_ = rt::make<ruvo::Label>();
    hint_->setText(hotel ? QStringLiteral("餐位图") : QStringLiteral("账单"));
    hint_->setFontSize(20);
    hint_->setColor(0x999999);
    hint_->setWidth(200);
    hint_->setHeight(30);
    addChild(hint_);
    reSetUserInfo();
    TimeOutUtil::systemManagerIde();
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
    if (user_) {
        user_->setColor(0xFFFFFF);
        user_->setY(std::max(0.0, height() - 80));
    }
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
