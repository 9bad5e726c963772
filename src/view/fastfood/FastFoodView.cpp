#include "view/fastfood/FastFoodView.h"

#include "event/ServiceErrorEvent.h"

#include "component/AppPageList.h"
#include "component/AppSearchTextInput.h"
#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "component/PageBar.h"
#include "component/TitleTextInput.h"
#include "component/ViewNotices.h"
#include "component/YesButton.h"
#include "entity/BillLine.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"
#include "entity/PosPluAll.h"
#include "renderer/HandListRenderer.h"
#include "renderer/HaveOrderListHeaderRenderer.h"
#include "renderer/HaveOrderListRenderer.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/Service.h"
#include "shell/KeyboardManager.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/TerminalPayment.h"
#include "view/fastfood/FastFoodCheckOutViewModeView.h"
#include "view/fastfood/FastFoodTableInfoView.h"
#include "view/fastfood/CounterLines.h"
#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
#include "view/operationview/OrderOperationView.h"
#include "view/orderview/BillColumnParts.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/IOrderOperationPanel.h"
#include "view/orderview/OrderViewTableHeader.h"
#include "view/orderview/RightCheck.h"

#include <algorithm>

namespace views {

namespace {

const QString kMenu = QStringLiteral("OrderViewSelectView");
const QString kPanel = QStringLiteral("OrderOperationView");
const QString kTitle = QStringLiteral("提示");
const QString kNotValid = QStringLiteral("非有效状态，不能入账！");

constexpr double kHeaderH = 100;
constexpr double kListHeaderH = 30;
constexpr double kRowH = 46;
constexpr double kSumH = 30;

QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

bool unsentLine(const rt::Value& line) { return field(line, QStringLiteral("orderno")) == QLatin1String("0") || line.as<model::PosOrder>() != nullptr; }

bool on(const QString& flag) { return flag == QLatin1String("T"); }

void alert(const QString& text, const QString& title = kTitle) { widgets::CusAlert::show(text, title); }

bool openStatus(const std::shared_ptr<model::PosMaster>& m)
{
    return m && (m->sta() == QLatin1String("I") || m->sta() == QLatin1String("S"));
}

// A transparent labelled row over the header strip.
std::shared_ptr<widgets::TitleTextInput> headerRow(const QString& label, bool editable)
{
    auto row = rt::make<widgets::TitleTextInput>();
    row->setLabel(label);
    row->setTitleWidth(50);
    row->setEditable(editable);
    row->setUseSoftKeyBoard(false);
    row->setBackgroundAlpah(editable ? 0.2 : 0);
    row->setBorderAlpha(editable ? 0.6 : 0);
    row->setBorderRadius(4);
    row->setColor(0xFFFFFF);
    row->setHeight(30);
    return row;
}

} // namespace

FastFoodView::FastFoodView() : m_lines(rt::Array::make()) {}

FastFoodView::~FastFoodView()
{
    if (m_scanFaultListener)
        Service::dispatcher().removeEventListener(model::ServiceErrorEvent::SERVICE_ERROR, m_scanFaultListener);
}

// ---- sums and quantities ----

QString FastFoodView::negatedQuantity(const QString& number)
{
    const rt::Decimal n = rt::Decimal::parse(number.trimmed());
    if (number.trimmed().isEmpty() || n.isNaN())
        return QString();
    return (rt::Decimal::parse(QStringLiteral("0")) - n).toString();
}

QString FastFoodView::changeText(const QString& tendered, const QString& amountDue)
{
    return model::bill::fixed2(model::bill::dec(tendered) - model::bill::dec(amountDue));
}

// ---- building ----

void FastFoodView::createChildren()
{
    ruvo::UIComponent::createChildren();

    m_header = rt::make<OrderViewTableHeader>();
    m_header->setShowDetail(false);
    m_header->setWidth(LEFT_WIDTH);
    m_header->setHeight(kHeaderH);
    addChild(m_header);
    m_accntRow = headerRow(QStringLiteral("帐号:"), false);
    m_accntRow->setText(QStringLiteral("第一次进入"));
    m_pagerRow = headerRow(QStringLiteral("牌号:"), true);
    m_pagerRow->setRestrict(QStringLiteral("0-9a-zA-Z"));
    for (const auto& row : {m_accntRow, m_pagerRow}) {
        row->setX(80);
        row->setWidth(LEFT_WIDTH - 80 - 70);
        addChild(row);
    }
    m_accntRow->setY(18);
    m_pagerRow->setY(54);
    // a tap on the strip beside the rows (the information panel's place)
    m_header->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { headerClick(); });

    const auto lines = counter::addLinesArea(*this, m_lines, {kHeaderH, LEFT_WIDTH, kListHeaderH, ROWS, kRowH, kSumH},
                                             [this] { lineChanged(); });
    m_listHeader = lines.header;
    m_list = lines.list;
    m_pager = lines.pager;
    const double sumY = kHeaderH + kListHeaderH + ROWS * kRowH;
    counter::addSettleArea(
        *this, {sumY, kSumH, {140, 185, 245}, {45, 60, 80}, 170, 175, LEFT_WIDTH - 180, 32, 28, 64, QStringLiteral("0-9."), true},
        [this] { payTypeChanged(); },
        {m_sumLabel, m_sumQuantity, m_sumAmount, m_payCaption, m_payList, m_shoukuan, m_zhaoling});
    const double payY = sumY + kSumH;
    m_shoukuan->addEventListener(rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { shoukuanFocusIn(); });
    m_shoukuan->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { shoukuanFocusOut(); });
    m_shoukuan->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { shoukuanFocusOut(); });

    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_revoke = rt::make<widgets::YesButton>();
    m_revoke->setLabel(QStringLiteral("消单 or 退出"));
    for (const auto& b : {m_ok, m_revoke}) {
        b->setHeight(40);
        b->setWidth(72);
        b->setY(payY + 102);
        addChild(b);
    }
    m_ok->setX(175);
    m_ok->setWidth(56);
    m_revoke->setX(235);
    m_revoke->setWidth(LEFT_WIDTH - 238);
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { okClick(); });
    m_revoke->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { revokeClick(); });

    m_nav = rt::make<widgets::AppViewNavigator>();
    m_nav->setX(LEFT_WIDTH);
    m_nav->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { keyboardSwitch(); });
    addChild(m_nav);

    if (hasInfoPanel()) {
        m_info = rt::make<FastFoodTableInfoView>();
        m_info->setVisible(false);
        addChild(m_info);
        m_info->addEventListener(FastFoodTableInfoView::MASTER_CHANGED, [this](rt::Event&) { masterChanged(); });
        m_info->addEventListener(ruvo::UIEvent::CLOSE, [this](rt::Event&) {
            if (m_isOpen)
                slideInfo(false);
        });
    }

    addEventListener(widgets::VIEW_HIDE, [this](rt::Event& e) {
        if (e.target() == this)
            closePanel();
    });
    showMenu();
}

// ---- the bill panel ----

void FastFoodView::headerClick()
{
    if (!m_info || m_isOpening)
        return;
    slideInfo(!m_isOpen);
}

void FastFoodView::slideInfo(bool open)
{
    if (!m_info || m_isOpening)
        return;
    const double rightW = std::max(0.0, width() - LEFT_WIDTH);
    m_info->setWidth(rightW);
    m_info->setHeight(height());
    m_info->setY(0);
    m_info->initView();
    if (open) {
        m_info->setX(LEFT_WIDTH + rightW);
        m_info->setVisible(true);
        setChildIndex(m_info.get(), numChildren() - 1);
    }
    m_isOpening = true;
    m_infoTween = std::make_shared<ruvo::Tween>(m_info, 500);
    m_infoTween->animate(QStringLiteral("x"), open ? LEFT_WIDTH : LEFT_WIDTH + rightW);
    std::weak_ptr<int> alive = m_alive;
    m_infoTween->onComplete = [this, alive, open] {
        if (alive.expired())
            return;
        m_isOpening = false;
        m_isOpen = open;
        if (!open) {
            m_info->setVisible(false);
            keyboardSwitch();
        }
    };
    ruvo::Juggler::add(m_infoTween);
}

// The header was saved: the bill is sent and computed again (a changed
// discount mode shows in the amount due); a payment form open on the old
// amount is closed.
void FastFoodView::masterChanged()
{
    leaveSettlingForm();
    updateOrderToCheckOut();
    getMaster();
}

void FastFoodView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    drawBillColumn(graphics(), LEFT_WIDTH, h, 0);
    m_payList->setHeight(std::max(0.0, h - m_payList->y() - 4));
    m_nav->setWidth(std::max(0.0, w - LEFT_WIDTH));
    m_nav->setHeight(h);
}

// ---- the right side ----

IOrderMenu* FastFoodView::menu() const
{
    return m_nav ? dynamic_cast<IOrderMenu*>(m_nav->currentView()) : nullptr;
}

void FastFoodView::showMenu()
{
    const auto* cls = ScreenRegistry::find(kMenu);
    if (!cls)
        return;
    auto* view = m_nav->show(cls);
    keyboardSwitch();
    if (!view || view->hasEventListener(IOrderMenu::FOOD_CHANGED))
        return;
    if (auto* m = dynamic_cast<IOrderMenu*>(view)) {
        // the setting is stored as typed: its whole part, 4 when empty
        const rt::Decimal c = rt::Decimal::parse(EncryptedLocalStoreUtil::getItem(QStringLiteral("KAICAN_ORDER_NUM")).trimmed());
        const int columns = c.isNaN() ? 4 : int(c.toDouble());
        m->setColumns(columns >= 1 ? columns : 4);
        if (!pcCode.isEmpty())
            m->setPcCode(pcCode);
    }
    view->addEventListener(IOrderMenu::FOOD_CHANGED, [this](rt::Event&) { foodChanged(); }, false, 0, this);
}

void FastFoodView::keyboardSwitch()
{
    const bool menuShown = menu() != nullptr;
    KeyboardManager::operationEnabled = menuShown && on(LoadConfig::isUseKeyBoard);
}

void FastFoodView::doSearch(const QString& key)
{
    if (auto* s = dynamic_cast<ISearchView*>(m_nav ? m_nav->currentView() : nullptr); s && menu())
        s->doSearch(key);
}

void FastFoodView::setVisible(bool visible)
{
    ruvo::UIComponent::setVisible(visible);
    if (!visible)
        closePanel();
    if (m_formNav)
        m_formNav->setVisible(false);
}

// ---- opening and loading ----

void FastFoodView::initPage()
{
    ++m_billSeq;
    ++m_loadSeq;
    ++m_dueSeq;
    m_adding = m_sending = m_posting = false;
    m_dueFresh = false;
    m_isRpcCheckOut = false;
    showMenu();
    m_shoukuan->setVisible(false);
    m_zhaoling->setVisible(false);
    m_checkOutAmount = QStringLiteral("0");
    m_isNowOrder = true;
    closePanel();
    if (m_info && !m_isOpening) {
        m_info->setVisible(false);
        m_isOpen = false;
        if (m_info->x() < width())
            m_info->setX(width());
    }
    // nothing of the bill before stays on the screen
    m_dto.reset();
    m_posMaster.reset();
    m_list->setSelectedIndex(-1);
    setLines(rt::Array::make());
    m_header->clear();
    m_pagerRow->setText(QString());
    if (RightCheck::granted(QStringLiteral("pos!posOrder!create")))
        createNewPosMaster();
    initTacode();
}

void FastFoodView::createNewPosMaster()
{
    if (StaticVar::serverCode.isEmpty() && StaticVar::serverUrl.isEmpty()) {
        alert(QStringLiteral("服务注册错误,请检查pos_ip表设置!"));
        return;
    }
    // an opening still under way for an earlier initPage is dropped on its
    // answer: only the bill of the latest one is taken
    m_opening = true;
    // a header made afresh for every bill: no account number of the bill before
    auto request = model::PosMaster::fastFoodRequest(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                                     UserManager::bizDate(), UserManager::getCashier(),
                                                     LoadConfig::kcPccode, UserManager::getUserCode());
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::savePosMaster(
        request, UserManager::getWorkStationId(),
        [this, alive, bill, request](rt::ResultEvent& e) {
            if (alive.expired() || bill != m_billSeq)
                return;
            m_opening = false;
            const QString answer = e.result().isNullOrUndefined() ? QString() : e.result().toString();
            const QString number = model::PosMaster::accntFromOpeningAnswer(answer);
            if (number.isEmpty()) {
                alert(answer);
                return;
            }
            accnt = number;
            tableNo = number.right(4);
            pcCode = request->pccode();
            if (auto* m = menu()) {
                m->setMasterType(QStringLiteral("KC"));
                m->setPcCode(pcCode);
                m->setAccnt(accnt);
                m->setTableno(tableNo);
            }
            billOpened();
            getMaster();
        },
        [this, alive, bill](rt::FaultEvent*) {
            if (!alive.expired() && bill == m_billSeq)
                m_opening = false;
        });
}

void FastFoodView::getMaster()
{
    const int seq = ++m_loadSeq;
    const bool settling = !m_isNowOrder;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QStringLiteral("I"),
                                            [this, alive, seq, settling](rt::ResultEvent& e) {
                                                if (!alive.expired() && seq == m_loadSeq)
                                                    loadAnswer(e.result(), settling && !m_isNowOrder);
                                            });
}

void FastFoodView::loadAnswer(const rt::Value& answer, bool settlingSteps)
{
    auto dto = answer.as<model::PosMasterDto>();
    if (!dto || !dto->posMaster())
        return;
    m_dto = dto;
    m_posMaster = dto->posMaster();
    m_header->setPosMaster(m_posMaster);
    m_header->setTableNo(tableNo);
    if (m_info)
        m_info->setPosMaster(m_posMaster);
    m_accntRow->setText(m_posMaster->accnt());
    m_pagerRow->setText(QString());
    auto lines = rt::Array::make();
    for (const auto& l : dto->placedLines())
        lines->push(rt::Value(l));
    for (const auto& l : dto->unplacedLines())
        lines->push(rt::Value(l));
    setLines(lines);
    if (settlingSteps)
        settlingLoad();
}

void FastFoodView::setLines(const std::shared_ptr<rt::Array>& lines)
{
    m_lines = lines;
    m_list->setDataProvider(m_lines);
    refreshTotals();
}

void FastFoodView::refreshTotals()
{
    m_sumQty = m_sumAmt = rt::Decimal();
    for (const rt::Value& l : m_lines->items())
        addToTotals(l);
    showTotals();
}

void FastFoodView::addToTotals(const rt::Value& line)
{
    m_sumQty += model::bill::dec(field(line, QStringLiteral("number"))).round(2);
    m_sumAmt += model::bill::dec(field(line, QStringLiteral("amount"))).round(2);
}

void FastFoodView::showTotals()
{
    const bool none = m_lines->length() == 0;
    m_sumQuantity->setText(none ? QStringLiteral("0") : model::bill::fixed2(m_sumQty));
    m_sumAmount->setText(none ? QStringLiteral("0") : model::bill::fixed2(m_sumAmt));
}

QString FastFoodView::accountText() const { return m_accntRow ? m_accntRow->text() : QString(); }
QString FastFoodView::pagerNumber() const { return m_pagerRow ? m_pagerRow->text() : QString(); }
void FastFoodView::setPagerNumber(const QString& v)
{
    if (m_pagerRow)
        m_pagerRow->setText(v);
}
QString FastFoodView::totalQuantityText() const { return m_sumQuantity ? m_sumQuantity->text() : QString(); }
QString FastFoodView::totalAmountText() const { return m_sumAmount ? m_sumAmount->text() : QString(); }
ruvo::PageList* FastFoodView::lineList() const { return m_list.get(); }

// A call of this screen is under way while it is pending and the busy mask
// counts a call (a fault ends the call without an answer).
bool FastFoodView::busy(bool pending) const { return pending && Service::num > 0; }

// ---- ordering ----

bool FastFoodView::mayAddDish()
{
    if (!m_posMaster)
        return false;
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!order")))
        return false;
    if (!openStatus(m_posMaster)) {
        alert(kNotValid);
        return false;
    }
    return true;
}

void FastFoodView::foodChanged()
{
    if (!m_posMaster || !mayAddDish())
        return;
    auto* m = menu();
    auto dish = m ? m->chosenDish() : nullptr;
    if (!dish)
        return;
    std::shared_ptr<model::PosPluAll> item = dish;
    if (model::bill::flagOn(dish->flag(), model::bill::F_OPEN_DISH) && on(LoadConfig::isUseKeyBoard)) {
        item = dish->cloneAs<model::PosPluAll>();
        item->setDescript(m->chosenDescript());
        item->setUnit(m->chosenUnit());
        item->setPrice(m->chosenPrice());
        item->setCondgp1(QStringLiteral("#") + m->chosenCook());
    }
    addDish(item, m->chosenNum(), false);
}

void FastFoodView::addDish(const std::shared_ptr<model::PosPluAll>& item, const QString& quantity, bool one)
{
    if (busy(m_adding))
        return;
    m_adding = true;
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    auto done = [this, alive, bill](rt::ResultEvent& e) {
        if (alive.expired() || bill != m_billSeq)
            return;
        m_adding = false;
        appendLines(e.result());
    };
    auto failed = [this, alive](rt::FaultEvent*) {
        if (!alive.expired())
            m_adding = false;
    };
    if (one)
        service::PosPluFacade::savePosOrder(m_posMaster, tableNo, item, done, failed);
    else
        service::PosPluFacade::savePosOrderNew(m_posMaster, tableNo, item, quantity, done, failed);
}

void FastFoodView::appendLines(const rt::Value& answer)
{
    if (const auto added = answer.asArray())
        for (const rt::Value& v : added->items())
            if (v.as<model::PosOrder>()) {
                m_lines->push(v);
                addToTotals(v);
            }
    m_list->setDataProvider(m_lines);
    showTotals();
    // the bill changed: the amount due computed before is no longer its own,
    // and a payment form opened on it is closed
    leaveSettlingForm();
    std::weak_ptr<int> alive = m_alive;
    callLater([this, alive] {
        if (!alive.expired())
            m_list->setCurrentPage(std::max(1, m_list->totalPage()));
    });
}

// ---- the lines ----

std::shared_ptr<rt::Object> FastFoodView::selectedLine() const { return m_list->selectedItem().asObject(); }

void FastFoodView::lineChanged()
{
    auto line = selectedLine();
    if (!line) {
        closePanel();
        return;
    }
    if (!m_posMaster || m_posMaster->sta().isEmpty() || m_posMaster->sta() == QLatin1String("O"))
        return;
    if (!m_panel) {
        m_panel = ScreenRegistry::makePopUp(kPanel);
        if (!m_panel)
            return;
        m_panel->addEventListener(IOrderOperationPanel::DEAL_BACK, [this](rt::Event&) { dealBack(); });
        m_panel->addEventListener(OrderOperationView::KC_DESC_BACK, [this](rt::Event&) { kcDescBack(); });
        m_panel->addEventListener(IOrderOperationPanel::ADD_RE_POS_ORDER, [this](rt::Event&) { addRePosOrder(); });
        m_panel->addEventListener(OrderOperationView::NEGATIVE_POS_ORDER, [this](rt::Event&) { negativePosOrder(); });
    }
    if (auto* p = dynamic_cast<IOrderOperationPanel*>(m_panel.get())) {
        p->setIsFastFood(true);
        p->setPm(m_posMaster);
        p->setTableNo(tableNo);
        p->setSelItem(line);
        p->setOrderarr(m_lines);
    }
    if (!m_panel->isPopUp()) {
        const QPointF corner = localToGlobal(QPointF(LEFT_WIDTH, 0));
        m_panel->setX(corner.x());
        m_panel->setY(corner.y());
        ruvo::PopUpManager::addPopUp(m_panel, nullptr, false, false);
    }
    if (auto* p = dynamic_cast<IOrderOperationPanel*>(m_panel.get()))
        p->initPage();
}

void FastFoodView::closePanel()
{
    if (m_panel && m_panel->isPopUp())
        ruvo::PopUpManager::removePopUp(m_panel.get());
}

void FastFoodView::dealBack()
{
    m_list->setSelectedIndex(-1);
    m_dueFresh = false;
    getMaster();
}

void FastFoodView::kcDescBack()
{
    m_dueFresh = false;
    doCheck();
    getMaster();
}

void FastFoodView::addRePosOrder()
{
    if (!mayAddDish())
        return;
    auto line = selectedLine();
    auto* m = menu();
    if (!line || !m)
        return;
    const rt::Value l(line);
    const QString code = unsentLine(l) ? field(l, QStringLiteral("pluCode")) : field(l, QStringLiteral("code"));
    auto dish = m->getPosPluByCode(code);
    if (!dish || dish->code().isEmpty())
        return;
    addDish(dish, QString(), true);
}

void FastFoodView::negativePosOrder()
{
    auto line = selectedLine();
    if (!line || !m_posMaster)
        return;
    const rt::Value l(line);
    // the exact quantity taken back: never more than the line holds
    const QString quantity = negatedQuantity(field(l, QStringLiteral("number")));
    if (quantity.isEmpty())
        return;
    const QString type = l.as<model::PosOrder>() ? QStringLiteral("1") : QStringLiteral("0");
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    service::PosPluFacade::updateCahngeNum(m_posMaster, tableNo, type, field(l, QStringLiteral("id")), QString(""),
                                           quantity, [this, alive, bill](rt::ResultEvent&) {
                                               if (!alive.expired() && bill == m_billSeq)
                                                   dealBack();
                                           });
}

} // namespace views
