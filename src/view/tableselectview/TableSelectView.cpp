/*
 * Runs the home screen: a rail of modules at the left with a footer under it, and a container
 * beside it that shows the chosen module. A choice in the rail goes to operationChanged, which
 * shows the module's screen by its registered name and then starts it. In hotel mode the table
 * map's events come back here, are checked against the selected table and lead to the opening form
 * or a bill screen. The container, the user name, the rail entries and the user pop-up are kept at
 * file level, so the static methods work without an instance. Showing a module needs the container
 * that createChildren makes.
 */
#include "view/tableselectview/TableSelectView.h"

#include "component/IconButton.h"
#include "component/ViewContainer.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/core/Trace.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "renderer/OperationListRenderer.h"
#include "shell/IPopUpPage.h"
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
#include "component/CusAlert.h"
#include "entity/TableMapRow.h"
#include "runtime/core/AppDescriptor.h"
#include "ruvo/component/PageList.h"
#include "service/PosServerVersionAutoUpdateFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/LoginSupport.h"
#include "shell/UserPosAuthUtil.h"
#include "util/DateUtils.h"
#include "util/SQLHelper.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/PopUpParts.h"
#include "view/ScreenHandover.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/fastfood/FastFoodView.h"
#include "view/fastfoodforauto/TableSelectViewFastFoodBase.h"
#include "view/fastfoodtakeaway/TableSelectViewTakeAwayView.h"
#include "shell/IOpenerFields.h"

#include <QUrl>
#include <QUrlQuery>

#include <stdexcept>

namespace {
// Not owned: it points at the container of the home screen that made its children last. It is null
// before that and after that screen is destroyed, and show then answers null.
widgets::ViewContainer* s_nav = nullptr;
QString s_userText;
// made at the first click on the user button and kept
std::shared_ptr<UserDetailView> s_userDetail;
// Bare pointers to the living home screens. The constructor adds and the destructor removes each
// one, so reSetUserInfo can walk the list without meeting a dead screen.
std::vector<views::TableSelectView*> s_views;
// the rail's entries, built with the first home screen
std::shared_ptr<rt::Array> s_rail;

struct RailEntry {
    // The label is also the key by which operationChanged and moduleOf recognise an entry, so two
    // entries must not share one.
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

// Builds the rail in display order from the mode flags; only the exact text "T" switches one on.
// The first entry has to match the screen createChildren opens: the table map in hotel mode, the
// bill list otherwise. Outside hotel mode with isAutoKc and isKc on, the order is bills, quick
// cashier, fast food, shift, more.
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

QString textOf(const rt::Value& item, const QString& field) { return views::fieldText(item, field); }

// The screen each rail entry opens, by its registered name.
struct RailModule {
    const RailEntry* entry;
    const char* screen;
};
// Fast food has no row, because fastFoodCheck opens it, so moduleOf answers an empty text for it.
// The rows of the mall and the quick cashier are not reached from operationChanged, which handles
// both labels before it looks here.
const RailModule kModules[] = {
    {&kTable, "TableSelectViewTableView"},     {&kReserve, "TableSelectViewReserveView"},
    {&kShift, "TableSelectViewTransferView"},  {&kBills, "TableSelectViewBillView"},
    {&kOffline, "TableSelectViewOfflineView"}, {&kMore, "SettingView"},
    {&kTickets, "TableSelectViewPosCouponView"}, {&kMall, "TableSelectViewTakeAwayView"},
    {&kQuick, "TableSelectViewFastFoodView"},
};

const QString kHint = QStringLiteral("提示");
const QString kMapName = QStringLiteral("TableSelectViewTableView");
const QString kOrderView = QStringLiteral("OrderView");
const QString kSplitView = QStringLiteral("SplitBillView");
const QString kOpenView = QStringLiteral("TableOpenView");
const QString kOpenSuccess = QStringLiteral("opensucess");

void hint(const QString& text, const QString& title = kHint) { widgets::CusAlert::show(text, title); }

// The update icon of the local POS server: its picture, or, where the
// picture is not installed, an orange badge with a white arrow up.
class LocalServerUpdateIcon : public ruvo::UIComponent {
protected:
    void createChildren() override
    {
        ruvo::UIComponent::createChildren();
        m_url = Assets::getFileUrl(QStringLiteral("version_update.png"));
        m_picture = rt::make<ruvo::Image>();
        // A null address marks the picture as not installed; updateDisplayList tests the same
        // field to decide whether to draw the badge.
        if (!m_url.isNull())
            m_picture->setSource(m_url);
        // The picture must not take the click itself, as the listener sits on the icon.
        m_picture->setMouseEnabled(false);
        addChild(m_picture);
    }
    void updateDisplayList() override
    {
        ruvo::UIComponent::updateDisplayList();
        const double w = width(), h = height();
        m_picture->setWidth(w);
        m_picture->setHeight(h);
        auto& g = graphics();
        g.clear();
        // the whole icon takes the click, the picture's clear parts too
        g.beginFill(0xFFFFFF, 0);
        g.drawRect(0, 0, w, h);
        g.endFill();
        if (!m_url.isNull())
            return;
        // At the icon's size of 50 x 30 the badge is 26 wide and stands at 12, 2. The arrow's
        // shaft then runs at x 25 from y 23 up to 7, and its head spreads to 19 and 31 at y 13.
        const double side = std::min(w, h) - 4;
        const double x = (w - side) / 2, y = (h - side) / 2;
        g.beginFill(widgets::Theme::TABLE_STATUS_TABLE_WARNING_RED, 1);
        g.drawRoundRect(x, y, side, side, 8, 8);
        g.endFill();
        g.lineStyle(3, widgets::Theme::DEFAULT_COLOR_WHITE, 1);
        g.moveTo(w / 2, y + side - 5);
        g.lineTo(w / 2, y + 5);
        g.moveTo(w / 2 - 6, y + 11);
        g.lineTo(w / 2, y + 5);
        g.lineTo(w / 2 + 6, y + 11);
        g.lineStyle();
    }

private:
    QString m_url;
    std::shared_ptr<ruvo::Image> m_picture;
};

// The table state read as a number, as the rows are compared ("" and "0" are free).
double stateOf(const model::TableMapRow& row) { return rt::Value(row.state()).toNumber(); }
} // namespace

// ---- home screen ----

namespace views {

TableSelectView::TableSelectView()
{
    // Registered here and not in createChildren, so a screen can be in the list before its user
    // button exists; reSetUserInfo allows for that.
    s_views.push_back(this);
    // the idle lock of the home screen
    TimeOutUtil::eventDispatcher().addEventListener(TimeOutUtil::IDLE_HANDLER, [](rt::Event&) {
        // An idle event is ignored while nobody is logged in and while the lock flag is set, so a
        // repeated event does not open a second lock.
        if (StaticVar::hasLoginIn && !StaticVar::isLock)
            TimeOutLock::open();
    }, false, 0, this);
}

TableSelectView::~TableSelectView()
{
    std::erase(s_views, this);
    // Another home screen may have installed its own container in the meantime; the shared pointer
    // is cleared only if it still names this one's.
    if (s_nav == nav_.get())
        s_nav = nullptr;
}

// Drops what belongs to the session. The pop-up is taken off the screen before its reference here
// is released, and the next createChildren builds the rail anew from the flags of that moment. The
// container pointer and the list of screens stay, as they follow the life of the instances.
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

// Answers an empty text for a label without a row in kModules; operationChanged takes that as
// nothing to show.
QString TableSelectView::moduleOf(const QString& label)
{
    for (const auto& m : kModules)
        if (label == QString::fromUtf8(m.entry->label))
            return QString::fromUtf8(m.screen);
    return QString();
}

widgets::ViewContainer* TableSelectView::viewNavigator() { return s_nav; }

// Null means either that the name is not registered or that there is no home container yet, so
// callers test the result before using it.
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
    // The key is kept even when the current module cannot search; only a screen that implements
    // ISearchView is asked to.
    lastSearch_ = key;
    auto* current = s_nav ? s_nav->currentView() : nullptr;
    if (auto* s = dynamic_cast<ISearchView*>(current))
        s->doSearch(key);
}

QString TableSelectView::userButtonText() { return s_userText; }

// Takes the name once and writes it to each home screen that already has its button. A screen
// built later gets it through its own call at the end of createChildren.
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
            // A missing picture is stored as an explicit null, so the entry still has its icon
            // field and its label.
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
    // Selected before the listener below is attached; the first module is shown further down by a
    // direct call and not through operationChanged.
    operationList->setSelectedIndex(0);
    operationList->setWidth(125);
    operationList->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event& e) {
        auto* change = dynamic_cast<ruvo::UIEvent*>(&e);
        // The index that was left travels along so that a refused fast food choice can return to
        // it; -1 stands for an event that does not carry one.
        operationChanged(change ? change->oldIndex : -1);
    });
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
    buildFooter();
    nav_ = rt::make<widgets::ViewContainer>();
    nav_->isRoot = true;
    nav_->setX(125);
    nav_->setY(0);
    addChild(nav_);
    // Has to be set before the calls below, because show reads this pointer and would answer null
    // without it.
    s_nav = nav_.get();
    // the table map opens in hotel mode, and its requests are answered here;
    // the bill list otherwise
    if (LoadConfig::isHotel == QLatin1String("T"))
        watchMap(show(kMapName));
    else
        enterModule(QStringLiteral("TableSelectViewBillView"), show(QStringLiteral("TableSelectViewBillView")));
    // Needs the user button made above; it fills the label from the current user name.
    reSetUserInfo();
    TimeOutUtil::systemManagerIde();
    // asked once, with the cloud flag as it stands now
    if (!StaticVar::isCloud)
        askLocalServerVersion();
}

// Makes the station line, the version line and the update icon. Their vertical places are left to
// updateDisplayList, since they depend on the screen's height.
void TableSelectView::buildFooter()
{
    // both lines are white size-11 text
    const auto footerLine = [this](const QString& align) {
        auto l = rt::make<ruvo::Label>();
        l->setFontSize(11);
        l->setColor(0xFFFFFF);
        l->setTextAlign(align);
        addChild(l);
        return l;
    };
    info_ = footerLine(QStringLiteral("left"));
    info_->setWordWrap(true);
    info_->setX(10);
    info_->setWidth(110);
    info_->setHeight(30);
    info_->setMouseEnabled(false);
    // The business date is shown with slashes: 2024-05-01 becomes 2024/05/01.
    const QString day = DateUtils::formatDate(UserManager::bizDate()).replace(QLatin1Char('-'), QLatin1Char('/'));
    info_->setText(UserManager::getWorkStationCode() + QStringLiteral(" | ") + StaticVar::cashierDescript +
                   QStringLiteral(" | ") + day);

    version_ = footerLine(QStringLiteral("center"));
    version_->setUnderline(true);
    version_->setWidth(125);
    version_->setHeight(18);
    version_->setText(QStringLiteral("版本:") + rt::AppDescriptor::current().versionLabel);
    version_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { versionClick(); });

    update_ = rt::make<LocalServerUpdateIcon>();
    update_->setWidth(50);
    update_->setHeight(30);
    // Stays hidden until askLocalServerVersion gets the answer "1".
    update_->setVisible(false);
    update_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { updateClick(); });
    addChild(update_);
}

// Builds the address from the stored site, or from kProductSite when the setting is empty or
// blank. Slashes at the end are removed one by one, so a site stored with two of them still gets a
// single slash before "product". The query carries c=pos and the program's version number.
QString TableSelectView::productPageUrl()
{
    QString site = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::PRODUCT_SITE).trimmed();
    if (site.isEmpty())
        site = kProductSite;
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    QUrl url(site + QStringLiteral("/product"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("c"), QStringLiteral("pos"));
    query.addQueryItem(QStringLiteral("v"), rt::AppDescriptor::current().versionNumber);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void TableSelectView::versionClick()
{
    // opened only when the setting names an http or https site
    if (!LoginSupport::openUrl(productPageUrl()))
        rt::trace(QStringLiteral("the product page is not an http or https address: not opened"));
}

// Asks whether the local server has an update waiting and shows the icon for the answer "1" alone;
// a null answer or another text leaves it hidden.
void TableSelectView::askLocalServerVersion()
{
    std::weak_ptr<rt::EventDispatcher> self = sharedFromThis();
    PosServerVersionAutoUpdateFacade::getDownLoadLocalServerVersion([this, self](rt::ResultEvent& e) {
        const rt::Value& answer = e.result();
        // The expiry test has to come first: once the screen is gone, reading update_ would touch
        // a destroyed object.
        if (self.expired() || !update_ || answer.isNullOrUndefined() || answer.toString() != QLatin1String("1"))
            return;
        update_->setVisible(true);
        // The version line shares its row with the icon and must shrink from 125 to 80 once the
        // icon is visible, which the next layout does.
        invalidateDisplayList();
    });
}

// Checks the user's right before anything is asked. The check answers "1" for a granted right;
// another answer is itself the text shown to the user.
void TableSelectView::updateClick()
{
    const QString right = UserPosAuthUtil::checkUserPosAuthByCode(QStringLiteral("pos!posSystem!update"));
    if (right != QLatin1String("1")) {
        hint(right, UserPosAuthUtil::ALERT_TITLE);
        return;
    }
    widgets::CusAlert::show(
        QStringLiteral("是否真的需要升级本地服务,**升级之后将会重启餐饮服务器**，请确保酒店内餐饮系统暂停使用,确定要继续?"),
        kHint, 4 | 8, nullptr, [](ruvo::UIEvent& e) {
            // Closing the question in another way than with OK leaves the server untouched.
            if (e.detail != ruvo::UIEvent::OK)
                return;
            PosServerVersionAutoUpdateFacade::updateDownLoadLocalServerVersion(
                [](rt::ResultEvent&) { hint(QStringLiteral("系统升级中,服务器需要重启,请等待几分钟")); });
        });
}

// Ties the map's four requests to this screen. It is called once, from createChildren; choosing
// the map again in the rail only calls shownAgain, so the listeners are not added a second time
// there.
void TableSelectView::watchMap(ruvo::UIComponent* map)
{
    if (!map)
        return;
    // Held weakly, so this reference does not keep the map alive; the handlers lock it each time
    // and treat a vanished map as having no selection.
    map_ = std::static_pointer_cast<ruvo::UIComponent>(map->sharedFromThis());
    map->addEventListener(QStringLiteral("openTable"), [this](rt::Event&) { openTable(); }, false, 0, this);
    map->addEventListener(QStringLiteral("orderEvent"), [this](rt::Event&) { orderTable(); }, false, 0, this);
    map->addEventListener(QStringLiteral("coEvent"), [this](rt::Event&) { checkOutTable(); }, false, 0, this);
    map->addEventListener(QStringLiteral("splitOrderEvent"), [this](rt::Event&) { splitTable(); }, false, 0, this);
}

namespace {
// The selected full row of the map's tile grid; false without one.
bool mapSelection(const std::weak_ptr<ruvo::UIComponent>& map, model::TableMapRow& row)
{
    // The lock keeps the map alive while its selection is read. A screen of another class or one
    // without its grid counts as no selection.
    auto m = std::dynamic_pointer_cast<TableSelectViewTableView>(map.lock());
    if (!m || !m->tableList)
        return false;
    const rt::Value item = m->tableList->selectedItem();
    // An item that is not a list is no full table row; the caller's row is then left as it was.
    if (!item.asArray())
        return false;
    row = model::TableMapRow(item);
    return true;
}
} // namespace

// Opens the form for a free table. The checks run from the cheapest misunderstanding to the
// table's own state: a table must be selected, it must belong to this station's service code, and
// it must be neither reserved (1) nor already open (2). An empty state reads as 0 and passes.
void TableSelectView::openTable()
{
    model::TableMapRow row;
    if (!mapSelection(map_, row)) {
        hint(QStringLiteral("请先选择桌号"));
        return;
    }
    if (row.serverCode() != StaticVar::serverCode) {
        hint(QStringLiteral("该营业点不归该服务代码[") + StaticVar::serverCode + QStringLiteral("]管辖,不允许开台"));
        return;
    }
    const double state = stateOf(row);
    if (state == 1) {
        hint(QStringLiteral("该桌已预定， 请选择其它桌号"));
        return;
    }
    if (state == 2) {
        hint(QStringLiteral("该桌已开台， 请选择其它桌号"));
        return;
    }
    auto* form = LoginView::show(kOpenView);
    if (!form)
        return;
    // Attached before the table is handed over, so a success reported during the handover is heard
    // too.
    form->addEventListener(kOpenSuccess, this, &TableSelectView::openSuccess);
    ScreenHandover::handTable(kOpenView, form, row);
}

// Reloads the map so that the newly opened table shows its new state; without a living map there
// is nothing to do.
void TableSelectView::openSuccess(rt::Event&)
{
    if (auto* map = dynamic_cast<IReloadView*>(map_.lock().get()))
        map->reload();
}

// The common gate of ordering, check-out and splitting. It fills the row and answers true only for
// a table that can have a bill; it shows the hint itself, so callers just return on false. States
// 0 and 1, free and reserved, are refused, and so is an empty state, which reads as 0.
bool TableSelectView::selectedBill(model::TableMapRow& row)
{
    if (!mapSelection(map_, row)) {
        hint(QStringLiteral("请先选择桌号"));
        return false;
    }
    const double state = stateOf(row);
    if (state == 0 || state == 1) {
        hint(QStringLiteral("未找到相应的登记单"));
        return false;
    }
    return true;
}

// Shows the named screen and passes it the bill of the table. The checkOut flag is what separates
// check-out from ordering, as both use the order screen.
void TableSelectView::openBill(const QString& name, const model::TableMapRow& row, bool checkOut)
{
    auto* screen = LoginView::show(name);
    if (!screen)
        return;
    BillHandover bill;
    bill.accnt = row.accnt();
    bill.tableNo = row.tableCode();
    bill.pcCode = row.pccode();
    bill.checkOut = checkOut;
    ScreenHandover::handBill(name, screen, bill);
}

// Before the bill is opened, asks which users are working on it. This is a warning and not a lock:
// the user may go on after confirming.
void TableSelectView::orderTable()
{
    model::TableMapRow row;
    if (!selectedBill(row))
        return;
    std::weak_ptr<rt::EventDispatcher> self = sharedFromThis();
    // The row is captured by value, because the selection in the map may change before the answer
    // arrives.
    PosSystemFacade::getPosSelectedObjectByAccnt(row.accnt(), QStringLiteral(""), [this, self, row](rt::ResultEvent& e) {
        if (self.expired())
            return;
        QStringList lines;
        // An answer that is not a list leaves the lines empty, and the bill opens as if nobody
        // else were using it.
        if (const auto list = e.result().asArray())
            for (const rt::Value& r : list->items()) {
                const auto field = [&r](const char* name) { return textOf(r, QString::fromLatin1(name)); };
                lines << QStringLiteral("用户:  ") + field("userCode") + QStringLiteral("  ( ") + field("stationCode") +
                             QStringLiteral("-") + field("stationDes") + QStringLiteral(" )  ");
            }
        if (lines.isEmpty()) {
            openBill(kOrderView, row, false);
            return;
        }
        // The question can stay open for long, so its handler tests again whether the home screen
        // still exists and does not rely on the test made above.
        widgets::CusAlert::show(QStringLiteral("请注意,当前单据正在被如下用户操作\r\r") + lines.join(QLatin1Char('\r')) +
                                    QStringLiteral("\r\r是否继续"),
                                kHint, 4 | 8, nullptr, [this, self, row](ruvo::UIEvent& close) {
                                    if (!self.expired() && close.detail == ruvo::UIEvent::OK)
                                        openBill(kOrderView, row, false);
                                });
    });
}

// Goes straight to the bill; unlike orderTable it does not ask who else is working on it.
void TableSelectView::checkOutTable()
{
    model::TableMapRow row;
    if (selectedBill(row))
        openBill(kOrderView, row, true);
}

void TableSelectView::splitTable()
{
    model::TableMapRow row;
    if (selectedBill(row))
        openBill(kSplitView, row, false);
}

// Dispatches a choice in the rail. Three entries leave early because they need more than a plain
// show: the quick cashier picks between two screens, fast food waits for a server answer, and the
// mall needs its listener. The others go through moduleOf.
void TableSelectView::operationChanged(int before)
{
    // the quick-cashier screens give the card reader back on every change of module
    TableSelectViewFastFoodBase::stopScreens();
    const QString label = textOf(operationList->selectedItem(), QStringLiteral("label"));
    if (label == QString::fromUtf8(kQuick.label)) {
        // Only the stored value "F" selects the active variant; a missing or different setting
        // gives the ordinary list.
        const QString mode = EncryptedLocalStoreUtil::getItem(QStringLiteral("AUTO_READ_CARD_MODE"));
        auto* list = dynamic_cast<TableSelectViewFastFoodBase*>(
            show(mode == QLatin1String("F") ? QStringLiteral("TableSelectViewFastFoodActiveView")
                                            : QStringLiteral("TableSelectViewFastFoodView")));
        // Runs on each choice of the entry, so the list is loaded again when the user comes back
        // to it.
        if (list)
            list->initData();
        return;
    }
    // fast food opens in the home frame, after the station's outlet check
    if (label == QString::fromUtf8(kFast.label)) {
        fastFoodCheck(before);
        return;
    }
    if (label == QString::fromUtf8(kMall.label)) {
        showMallList();
        return;
    }
    const QString screen = moduleOf(label);
    if (screen.isEmpty())
        return;
    auto* shown = show(screen);
    // A map that stays in the container is told that it is visible again, instead of being started
    // afresh like the modules below.
    if (label == QString::fromUtf8(kTable.label))
        if (auto* map = dynamic_cast<TableSelectViewTableView*>(shown))
            map->shownAgain();
    // these modules start afresh each time they are chosen; the map, the
    // mall list and the quick-cashier lists keep their own ways
    static const RailEntry* const entered[] = {&kReserve, &kShift, &kBills, &kOffline, &kMore, &kTickets};
    for (const RailEntry* e : entered)
        if (label == QString::fromUtf8(e->label)) {
            enterModule(screen, shown);
            break;
        }
}

// Starts a screen that has just been shown. ScreenHandover gets the first try; only when it
// answers false is the screen's own initPage run, so a screen is not started twice.
void TableSelectView::enterModule(const QString& name, ruvo::UIComponent* screen)
{
    if (!screen || ScreenHandover::enter(name, screen))
        return;
    if (auto* page = dynamic_cast<IPopUpPage*>(screen))
        page->initPage();
}

// Fast food may be opened only if the counter's outlet belongs to this workstation. The outlets
// come from the database, so the decision falls in the callback and the rail already shows the new
// entry meanwhile; a refusal sets it back to the entry chosen before.
void TableSelectView::fastFoodCheck(int before)
{
    std::weak_ptr<rt::EventDispatcher> self = sharedFromThis();
    // Shared by the failed query text and the failed outlet check. It is copied into the callback,
    // so it carries its own test of whether the screen still exists.
    const auto refuse = [this, self, before] {
        if (self.expired())
            return;
        operationList->setSelectedIndex(before);
        hint(QStringLiteral("设置的营业点不存在，请重新设置"));
    };
    QString sql;
    try {
        // The ids and the workstation code pass through SqlText; a value it cannot write arrives
        // as an exception, and the query is then not sent.
        sql = QStringLiteral("SELECT pccodes FROM pos_station WHERE hotel_group_id = ") +
              SqlText::number(UserManager::getHotelGroupId()) + QStringLiteral(" AND hotel_id = ") +
              SqlText::number(UserManager::getHotelId()) + QStringLiteral(" AND code = ") +
              SqlText::literal(UserManager::getWorkStationCode());
    } catch (const std::invalid_argument&) {
        // ids that are not numbers or a code that cannot be written: nothing is sent
        refuse();
        return;
    }
    PosSystemFacade::getDataBySql(sql, [refuse](rt::ResultEvent& e) {
        const auto rows = e.result().asArray();
        // No rows, or an answer that is not a list, gives an undefined value; the outlet text
        // becomes empty and the choice is refused.
        const rt::Value first = rows && rows->length() > 0 ? rows->at(0) : rt::Value();
        // a station's outlets, one text; a row wrapped as a list is read the same
        const rt::Value cell = first.asArray() && first.asArray()->length() > 0 ? first.asArray()->at(0) : first;
        const QString outlets = cell.isNullOrUndefined() ? QString() : cell.toString();
        // the counter's outlet is one of the station's outlet codes, whole
        const QString own = LoadConfig::kcPccode.trimmed();
        bool served = false;
        // Compares whole codes, trimmed: with the outlets "101, 102" the code "102" is served but
        // "10" is not, which a plain text search would have accepted. An empty own code matches
        // nothing, not even the single empty piece that an empty text splits into.
        for (const QString& code : outlets.split(QLatin1Char(',')))
            served = served || (!own.isEmpty() && code.trimmed() == own);
        if (!served) {
            refuse();
            return;
        }
        // a counter that still holds a bill goes on with it
        auto* counter = dynamic_cast<FastFoodView*>(LoginView::show(QStringLiteral("FastFoodView")));
        if (!counter)
            return;
        // Starting the page would replace the bill in progress, so it is done only when the
        // counter holds no account; otherwise the user is told that the earlier bill continues.
        if (counter->accnt.isEmpty())
            counter->initPage();
        else
            hint(QStringLiteral("原单收银"), QStringLiteral("提示"));
    });
}

void TableSelectView::showMallList()
{
    auto* list = show(QStringLiteral("TableSelectViewTakeAwayView"));
    // The container may hand back a list that already has the listener. Adding another on each
    // visit would run takeAway several times for one event.
    if (!list || list->hasEventListener(TableSelectViewTakeAwayView::TAKE_AWAY_EVENT))
        return;
    std::weak_ptr<rt::EventDispatcher> self = sharedFromThis();
    list->addEventListener(TableSelectViewTakeAwayView::TAKE_AWAY_EVENT, [this, self](rt::Event&) {
        if (!self.expired())
            takeAway();
    });
}

// Opens the selected bill of the mall list in the take-away counter. The list is fetched by
// showing it again, and a list of another class or without a selected row gives the hint to select
// first.
void TableSelectView::takeAway()
{
    auto* list = dynamic_cast<TableSelectViewTakeAwayView*>(show(QStringLiteral("TableSelectViewTakeAwayView")));
    const auto row = list ? list->selectedRow() : nullptr;
    if (!row) {
        hint(QStringLiteral("请先选择桌号"));
        return;
    }
    // Reads one column as text; a column beyond the row's end or a null one becomes an empty text.
    const auto at = [&row](std::size_t i) {
        const rt::Value v = i < row->length() ? row->at(i) : rt::Value();
        return v.isNullOrUndefined() ? QString() : v.toString();
    };
    // The state is compared as text here, not as a number as for the map, so only the exact "0"
    // and "1" are refused.
    const QString state = at(8);
    if (state == QLatin1String("0") || state == QLatin1String("1")) {
        hint(QStringLiteral("未找到相应的登记单"));
        return;
    }
    const QString counter = QStringLiteral("FastFoodViewTakeAway");
    // Without a registered counter screen the request ends quietly.
    if (!ScreenRegistry::has(counter))
        return;
    auto* v = LoginView::show(counter);
    if (auto* f = dynamic_cast<IOpenerFields*>(v)) {
        // The three fields come from columns 10, 6 and 2 of the row and are set before getMaster
        // is run, so the operation finds the bill it is to work on.
        f->setOpenerField(QStringLiteral("accnt"), rt::Value(at(10)));
        f->setOpenerField(QStringLiteral("tableNo"), rt::Value(at(6)));
        f->setOpenerField(QStringLiteral("pcCode"), rt::Value(at(2)));
        f->runOpenerOperation(QStringLiteral("getMaster"));
    }
}

void TableSelectView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    if (nav_) {
        nav_->setWidth(std::max(0.0, width() - 125));
        nav_->setHeight(height());
    }
    // Cleared first, as each layout pass would otherwise draw its rectangles on top of the earlier
    // ones. The dark strip is the rail's 125, the light area the module's background.
    graphics().clear();
    graphics().beginFill(0x2B3A4A, 1);
    graphics().drawRect(0, 0, 125, height());
    graphics().endFill();
    graphics().beginFill(0xF2F2F2, 1);
    graphics().drawRect(125, 0, std::max(0.0, width() - 125), height());
    graphics().endFill();
    // the footer under the module cells: user button, information line,
    // version line with the update icon beside it
    if (operationList)
        operationList->setHeight(std::max(0.0, height() - 110));
    if (user_)
        user_->setY(std::max(0.0, height() - 104));
    if (info_)
        info_->setY(std::max(0.0, height() - 70));
    if (version_) {
        version_->setX(0);
        version_->setY(std::max(0.0, height() - 30));
        version_->setWidth(update_ && update_->visible() ? 80 : 125);
    }
    if (update_) {
        // 75 plus the icon's width of 50 ends exactly at the rail's edge of 125.
        update_->setX(75);
        update_->setY(std::max(0.0, height() - 36));
    }
}

UserDetailView* TableSelectView::userDetail() { return s_userDetail.get(); }

// Opens the user pop-up beside its button. The pop-up is made at the first click and kept until
// reset, so later clicks reuse it.
void TableSelectView::userClick()
{
    if (!s_userDetail)
        s_userDetail = rt::make<UserDetailView>();
    // A quick second press finds the pop-up already open and must not add it again.
    if (s_userDetail->isPopUp())
        return;
    // its lower-left corner at the button's upper-right corner
    const QPointF corner = user_->localToGlobal(QPointF(user_->width(), 0));
    // The corner is in global coordinates, because the pop-up is not a child of this screen;
    // taking off its height makes it grow upwards from the button.
    s_userDetail->setX(corner.x());
    s_userDetail->setY(corner.y() - s_userDetail->height());
    ruvo::PopUpManager::addPopUp(s_userDetail, nullptr, false, true);
    // Run on each opening, since the kept pop-up could otherwise still show what it held the last
    // time.
    s_userDetail->initPage();
}

} // namespace views
