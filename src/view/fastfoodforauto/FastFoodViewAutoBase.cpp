#include "view/fastfoodforauto/FastFoodViewAutoBase.h"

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
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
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
#include "view/fastfoodforauto/FastFoodVipAutoQueryBase.h"
#include "view/fastfood/CounterLines.h"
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

constexpr double kHeaderH = 130;
constexpr double kListHeaderH = 30;
constexpr double kRowH = 44;
constexpr double kSumH = 30;

QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

bool on(const QString& flag) { return flag == QLatin1String("T"); }

void alert(const QString& text, const QString& title = kTitle) { widgets::CusAlert::show(text, title); }

bool openStatus(const std::shared_ptr<model::PosMaster>& m)
{
    return m && (m->sta() == QLatin1String("I") || m->sta() == QLatin1String("S"));
}

std::shared_ptr<widgets::TitleTextInput> headerRow(const QString& label, bool editable)
{
    auto row = rt::make<widgets::TitleTextInput>();
    row->setLabel(label);
    row->setTitleWidth(56);
    row->setEditable(editable);
    row->setUseSoftKeyBoard(false);
    row->setBackgroundAlpah(editable ? 0.2 : 0);
    row->setBorderAlpha(editable ? 0.6 : 0);
    row->setBorderRadius(4);
    row->setColor(0x333333);
    row->setHeight(28);
    return row;
}

} // namespace

FastFoodViewAutoBase::FastFoodViewAutoBase(bool pushed)
    : cardInfoObject(rt::Object::make()), m_pushed(pushed), m_lines(rt::Array::make())
{
}

FastFoodViewAutoBase::~FastFoodViewAutoBase() = default;

QString FastFoodViewAutoBase::negatedQuantity(const QString& number)
{
    const rt::Decimal n = rt::Decimal::parse(number.trimmed());
    if (number.trimmed().isEmpty() || n.isNaN())
        return QString();
    return (rt::Decimal::parse(QStringLiteral("0")) - n).toString();
}

double FastFoodViewAutoBase::readInterval(const QString& seconds)
{
    const QString s = seconds.trimmed();
    if (s.size() != 1 || !s.at(0).isDigit() || s == QLatin1String("0"))
        return 2000;
    return s.toInt() * 1000.0;
}

// ---- building ----

void FastFoodViewAutoBase::createChildren()
{
    ruvo::UIComponent::createChildren();

    m_header = rt::make<OrderViewTableHeader>();
    m_header->setShowDetail(false);
    m_header->setWidth(LEFT_WIDTH);
    m_header->setHeight(kHeaderH);
    m_header->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { stripTap(); });
    addChild(m_header);
    m_accntRow = headerRow(QStringLiteral("帐号:"), false);
    m_accntRow->setText(QStringLiteral("第一次进入"));
    m_cardRow = headerRow(QStringLiteral("卡号:"), false);
    m_tempRow = headerRow(QStringLiteral("临时卡:"), false);
    m_pagerRow = headerRow(QStringLiteral("牌号:"), true);
    m_pagerRow->setRestrict(QStringLiteral("0-9a-zA-Z"));
    double y = 4;
    for (const auto& row : {m_accntRow, m_cardRow, m_tempRow, m_pagerRow}) {
        row->setX(96);
        row->setY(y);
        row->setWidth(LEFT_WIDTH - 100);
        addChild(row);
        y += 31;
    }

    const auto lines = counter::addLinesArea(*this, m_lines, {kHeaderH, LEFT_WIDTH, kListHeaderH, ROWS, kRowH, kSumH},
                                             [this] { lineChanged(); });
    m_listHeader = lines.header;
    m_list = lines.list;
    m_pager = lines.pager;
    const double sumY = kHeaderH + kListHeaderH + ROWS * kRowH;
    counter::addSettleArea(
        *this, {sumY, kSumH, {150, 195, 265}, {45, 70, 100}, 190, 196, LEFT_WIDTH - 200, 30, 26, 60, QStringLiteral("0-9.-"), false},
        [this] { payTypeChanged(); },
        {m_sumLabel, m_sumQuantity, m_sumAmount, m_payCaption, m_payList, m_shoukuan, m_zhaoling});
    const double payY = sumY + kSumH;

    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_revoke = rt::make<widgets::YesButton>();
    m_revoke->setLabel(QStringLiteral("消单 or 退出"));
    for (const auto& b : {m_ok, m_revoke}) {
        b->setX(196);
        b->setWidth(LEFT_WIDTH - 200);
        b->setHeight(36);
        addChild(b);
    }
    m_ok->setY(payY + 96);
    m_revoke->setY(payY + 136);
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { okClick(); });
    m_revoke->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { revokeClick(); });

    m_nav = rt::make<widgets::AppViewNavigator>();
    m_nav->setX(LEFT_WIDTH);
    addChild(m_nav);

    m_cardPanel = makeCardPanel();
    m_cardPanel->setVisible(false);
    m_cardPanel->pccode = m_pcCode;
    m_cardPanel->addEventListener(FastFoodVipAutoQueryBase::CARD_CHANGE, [this](rt::Event& e) { cardChosen(e); });
    m_cardPanel->addEventListener(ruvo::UIEvent::CLOSE, [this](rt::Event&) {
        if (m_panelOpen && !m_panelMoving)
            slide(false);
    });
    addChild(m_cardPanel);

    addEventListener(widgets::VIEW_HIDE, [this](rt::Event& e) {
        if (e.target() == this)
            closePanel();
    });
    showMenu();
}

void FastFoodViewAutoBase::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    drawBillColumn(graphics(), LEFT_WIDTH, h, 0);
    m_payList->setHeight(std::max(0.0, h - m_payList->y() - 4));
    m_nav->setWidth(std::max(0.0, w - LEFT_WIDTH));
    m_nav->setHeight(h);
    m_cardPanel->setWidth(std::max(0.0, w - LEFT_WIDTH));
    m_cardPanel->setHeight(h);
    if (!m_panelOpen && !m_panelMoving)
        m_cardPanel->setX(600 - w);
}

// ---- the right side ----

IOrderMenu* FastFoodViewAutoBase::menu() const
{
    return m_nav ? dynamic_cast<IOrderMenu*>(m_nav->currentView()) : nullptr;
}

void FastFoodViewAutoBase::showMenu()
{
    const auto* cls = ScreenRegistry::find(kMenu);
    if (!cls)
        return;
    auto* view = m_nav->show(cls);
    KeyboardManager::operationEnabled = menu() && on(LoadConfig::isUseKeyBoard);
    if (!view || view->hasEventListener(IOrderMenu::FOOD_CHANGED))
        return;
    if (auto* m = dynamic_cast<IOrderMenu*>(view)) {
        // the setting as typed: its whole part, 4 when empty
        const rt::Decimal c =
            rt::Decimal::parse(EncryptedLocalStoreUtil::getItem(QStringLiteral("KAICAN_ORDER_NUM")).trimmed());
        const int columns = c.isNaN() ? 4 : int(c.toDouble());
        m->setColumns(columns >= 1 ? columns : 4);
        if (!m_pcCode.isEmpty())
            m->setPcCode(m_pcCode);
    }
    view->addEventListener(IOrderMenu::FOOD_CHANGED, [this](rt::Event&) { foodChanged(); }, false, 0, this);
}

void FastFoodViewAutoBase::setPcCode(const QString& v)
{
    m_pcCode = v;
    if (auto* m = menu())
        m->setPcCode(v);
    if (m_cardPanel)
        m_cardPanel->pccode = v;
}

void FastFoodViewAutoBase::doSearch(const QString& key)
{
    if (auto* s = dynamic_cast<ISearchView*>(m_nav ? m_nav->currentView() : nullptr); s && menu())
        s->doSearch(key);
}

void FastFoodViewAutoBase::setVisible(bool visible)
{
    ruvo::UIComponent::setVisible(visible);
    if (!visible)
        closePanel();
}

// ---- opening and loading ----

void FastFoodViewAutoBase::resetPage()
{
    ++m_loadSeq;
    ++m_dueSeq;
    ++m_cardSeq;
    m_adding = m_sending = m_posting = false;
    m_dueFresh = false;
    m_isSearch = false;
    showMenu();
    m_shoukuan->setVisible(false);
    m_zhaoling->setVisible(false);
    if (m_tween)
        ruvo::Juggler::remove(m_tween.get());
    m_tween.reset();
    m_panelOpen = m_panelMoving = false;
    m_cardPanel->setVisible(false);
    m_cardPanel->setX(600 - width());
    m_checkOutAmount = QStringLiteral("0");
    cardInfoObject = rt::Object::make();
    m_pagerRow->setText(QString());
    closePanel();
}

void FastFoodViewAutoBase::initPage()
{
    ++m_billSeq;
    if (m_pushed) {
        stopReading();
        startReading();
    }
    resetPage();
    if (!m_pushed) {
        cardNoOld = cardNoNow;
        cardNoNow.clear();
        m_cardRow->setText(QString());
    }
    if (RightCheck::granted(QStringLiteral("pos!posOrder!create")))
        createNewPosMaster();
    loadTypes();
    if (!m_pushed)
        startReading();
    m_cardPanel->cardNoOld.clear();
    m_cardPanel->cardNoNow.clear();
}

void FastFoodViewAutoBase::showOldPosMasterInit()
{
    ++m_billSeq;
    resetPage();
    getMaster();
    cardNoNow.clear();
    m_cardRow->setText(QString());
    m_tempRow->setText(QString());
    loadTypes();
    if (!m_pushed)
        startReading();
    m_cardPanel->cardNoOld.clear();
    m_cardPanel->cardNoNow.clear();
}

void FastFoodViewAutoBase::createNewPosMaster()
{
    if (StaticVar::serverCode.isEmpty() && StaticVar::serverUrl.isEmpty()) {
        alert(QStringLiteral("服务注册错误,请检查pos_ip表设置!"));
        return;
    }
    if (busy(m_opening))
        return;
    m_opening = true;
    const QString outlet = m_pcCode.isEmpty() ? LoadConfig::kcPccode : m_pcCode;
    auto request = model::PosMaster::fastFoodRequest(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                                     UserManager::bizDate(), UserManager::getCashier(), outlet,
                                                     UserManager::getUserCode());
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::savePosMaster(
        request, UserManager::getWorkStationId(),
        [this, alive, bill, request](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            m_opening = false;
            if (bill != m_billSeq)
                return;
            const QString answer = e.result().isNullOrUndefined() ? QString() : e.result().toString();
            const QString number = model::PosMaster::accntFromOpeningAnswer(answer);
            if (number.isEmpty()) {
                alert(answer);
                return;
            }
            accnt = number;
            tableNo = number.right(4);
            setPcCode(request->pccode());
            m_tempRow->setText(QString());
            if (m_pushed) {
                cardNoOld = cardNoNow;
                cardNoNow.clear();
                m_cardRow->setText(QString());
            }
            if (auto* m = menu()) {
                m->setMasterType(QStringLiteral("KC"));
                m->setAccnt(accnt);
                m->setTableno(tableNo);
            }
            getMaster();
        },
        [this, alive](rt::FaultEvent*) {
            if (alive.expired())
                return;
            m_opening = false;
            alert(QStringLiteral("自动开单失败,请退出重试!"));
        });
}

void FastFoodViewAutoBase::getMaster()
{
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QStringLiteral("I"), [this, alive, seq](rt::ResultEvent& e) {
        if (!alive.expired() && seq == m_loadSeq)
            loadAnswer(e.result());
    });
}

void FastFoodViewAutoBase::loadAnswer(const rt::Value& answer)
{
    auto dto = answer.as<model::PosMasterDto>();
    if (!dto || !dto->posMaster()) {
        refreshTotals();
        return;
    }
    m_dto = dto;
    m_posMaster = dto->posMaster();
    m_header->setPosMaster(m_posMaster);
    m_header->setTableNo(m_posMaster->tableno());
    tableNo = m_posMaster->tableno();
    m_accntRow->setText(m_posMaster->accnt());
    auto lines = rt::Array::make();
    for (const auto& l : dto->placedLines())
        lines->push(rt::Value(l));
    for (const auto& l : dto->unplacedLines())
        lines->push(rt::Value(l));
    setLines(lines);
}

void FastFoodViewAutoBase::setLines(const std::shared_ptr<rt::Array>& lines)
{
    m_lines = lines;
    m_list->setDataProvider(m_lines);
    refreshTotals();
}

void FastFoodViewAutoBase::refreshTotals()
{
    m_sumQty = m_sumAmt = rt::Decimal();
    for (const rt::Value& l : m_lines->items()) {
        m_sumQty += model::bill::dec(field(l, QStringLiteral("number")));
        m_sumAmt += model::bill::dec(field(l, QStringLiteral("amount")));
    }
    showTotals(false);
}

// After a load the sums are shown with two decimals; after an added dish as
// plain numbers.
void FastFoodViewAutoBase::showTotals(bool plain)
{
    if (m_lines->length() == 0) {
        m_sumQuantity->setText(QStringLiteral("0"));
        m_sumAmount->setText(QStringLiteral("0"));
        return;
    }
    m_sumQuantity->setText(plain ? m_sumQty.toString() : model::bill::fixed2(m_sumQty));
    m_sumAmount->setText(plain ? m_sumAmt.toString() : model::bill::fixed2(m_sumAmt));
}

bool FastFoodViewAutoBase::billLoaded() const { return m_posMaster && m_posMaster->accnt() == accnt && !accnt.isEmpty(); }

QString FastFoodViewAutoBase::accountText() const { return m_accntRow ? m_accntRow->text() : QString(); }
QString FastFoodViewAutoBase::cardText() const { return m_cardRow ? m_cardRow->text() : QString(); }
QString FastFoodViewAutoBase::tempCardText() const { return m_tempRow ? m_tempRow->text() : QString(); }
QString FastFoodViewAutoBase::pagerNumber() const { return m_pagerRow ? m_pagerRow->text() : QString(); }
void FastFoodViewAutoBase::setPagerNumber(const QString& v)
{
    if (m_pagerRow)
        m_pagerRow->setText(v);
}
QString FastFoodViewAutoBase::totalQuantityText() const { return m_sumQuantity ? m_sumQuantity->text() : QString(); }
QString FastFoodViewAutoBase::totalAmountText() const { return m_sumAmount ? m_sumAmount->text() : QString(); }

// A call of this screen is under way while it is pending and the busy mask
// counts a call (a fault ends the call without an answer).
bool FastFoodViewAutoBase::busy(bool pending) const { return pending && Service::num > 0; }

// ---- ordering ----

bool FastFoodViewAutoBase::mayAddDish()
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

void FastFoodViewAutoBase::foodChanged()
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
    addDish(item, m->chosenNum(), true, false);
}

void FastFoodViewAutoBase::addDish(const std::shared_ptr<model::PosPluAll>& item, const QString& quantity,
                                   bool guarded, bool one)
{
    if (busy(m_adding))
        return;
    if (guarded && !balanceCovers(item->price(), quantity)) {
        alert(QStringLiteral("当前卡余额不足,不能再继续点菜！"));
        return;
    }
    m_adding = true;
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    auto done = [this, alive, bill](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        m_adding = false;
        if (bill == m_billSeq)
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

bool FastFoodViewAutoBase::balanceCovers(const QString& price, const QString& quantity) const
{
    const QString balance = field(rt::Value(cardInfoObject), QStringLiteral("amount"));
    if (cardNoNow.isEmpty() || balance.isEmpty())
        return true;
    const rt::Decimal need =
        model::bill::dec(price) * model::bill::dec(quantity) + model::bill::dec(m_sumAmount->text());
    return !(model::bill::dec(balance) < need);
}

void FastFoodViewAutoBase::appendLines(const rt::Value& answer)
{
    if (const auto added = answer.asArray())
        for (const rt::Value& v : added->items())
            if (v.as<model::PosOrder>()) {
                m_lines->push(v);
                m_sumQty += model::bill::dec(field(v, QStringLiteral("number")));
                m_sumAmt += model::bill::dec(field(v, QStringLiteral("amount")));
            }
    m_list->setDataProvider(m_lines);
    showTotals(true);
    // the amount due computed before is no longer the bill's
    m_dueFresh = false;
    ++m_dueSeq;
    m_payList->setSelectedIndex(-1);
    m_shoukuan->setText(QString());
    m_zhaoling->setText(QString());
    std::weak_ptr<int> alive = m_alive;
    callLater([this, alive] {
        if (!alive.expired())
            m_list->setCurrentPage(std::max(1, m_list->totalPage()));
    });
}

// ---- the lines ----

std::shared_ptr<rt::Object> FastFoodViewAutoBase::selectedLine() const { return m_list->selectedItem().asObject(); }

void FastFoodViewAutoBase::lineChanged()
{
    auto line = selectedLine();
    if (!line) {
        closePanel();
        return;
    }
    if (!m_posMaster || m_posMaster->sta() == QLatin1String("O"))
        return;
    if (!m_panel) {
        m_panel = ScreenRegistry::makePopUp(kPanel);
        if (!m_panel)
            return;
        m_panel->addEventListener(IOrderOperationPanel::DEAL_BACK, [this](rt::Event&) { dealBack(); });
        m_panel->addEventListener(OrderOperationView::KC_DESC_BACK, [this](rt::Event&) { getMaster(); });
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

void FastFoodViewAutoBase::closePanel()
{
    if (m_panel && m_panel->isPopUp())
        ruvo::PopUpManager::removePopUp(m_panel.get());
}

void FastFoodViewAutoBase::dealBack()
{
    m_list->setSelectedIndex(-1);
    m_dueFresh = false;
    getMaster();
}

void FastFoodViewAutoBase::addRePosOrder()
{
    if (!mayAddDish())
        return;
    auto line = selectedLine();
    auto* m = menu();
    if (!line || !m)
        return;
    const rt::Value l(line);
    const QString code = l.as<model::PosOrder>() ? field(l, QStringLiteral("pluCode")) : field(l, QStringLiteral("code"));
    auto dish = m->getPosPluByCode(code);
    if (!dish || dish->code().isEmpty())
        return;
    addDish(dish, QString(), false, true);
}

void FastFoodViewAutoBase::negativePosOrder()
{
    auto line = selectedLine();
    if (!line || !m_posMaster)
        return;
    const rt::Value l(line);
    // the exact quantity taken back, fractions included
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
