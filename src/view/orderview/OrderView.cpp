#include "view/orderview/OrderView.h"
#include "view/orderview/BillListPrint.h"

#include <cmath>

#include "component/AppSearchTextInput.h"
#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/CusTextArea.h"
#include "component/DropDownListPanel4.h"
#include "component/PageBar.h"
#include "component/ViewNotices.h"
#include "component/YesButton.h"
#include "entity/BillLine.h"
#include "entity/PosPluAll.h"
#include "event/ChangeTableEvent.h"
#include "layout/MoreLayout2.h"
#include "renderer/HaveOrderListRenderer.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/Label.h"
#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
#include "ruvo/component/PageList.h"
#include "ruvo/core/Application.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosCodeFacade.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/IOpenerFields.h"
#include "shell/KeyboardManager.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "util/DateUtils.h"
#include "util/SQLHelper.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/orderview/BillColumnParts.h"
#include "view/orderview/ConfirmOrderView.h"
#include "view/orderview/IBillHeaderEditor.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/IOrderOperationPanel.h"
#include "view/orderview/OrderViewTableHeader.h"
#include "view/orderview/RightCheck.h"
#include "view/ScreenHandover.h"

#include <stdexcept>

namespace views {

namespace {

const QString kMenu = QStringLiteral("OrderViewSelectView");
const QString kPanel = QStringLiteral("OrderOperationView");
const QString kCheckOut = QStringLiteral("OrderViewCheckOutView");
const QString kEditor = QStringLiteral("OrderViewTableInfoView");
const QString kOrderRight = QStringLiteral("pos!posOrder!order");
const QString kTitle = QStringLiteral("提示");
const QString kNotValid = QStringLiteral("非有效状态，不能入账！");
const QString kChooseTable = QStringLiteral("请选择桌号！");

const QString kPrint = QStringLiteral("打印");
const QString kCheck = QStringLiteral("结账");
const QString kGuests = QStringLiteral("客人清单");
const QString kConfirm = QStringLiteral("确认下单");
const QString kCancel = QStringLiteral("取消");
const QString kBatch = QStringLiteral("批量处理");
const QString kOrder = QStringLiteral("点菜");
const QString kHang = QStringLiteral("挂S");
const QString kRecover = QStringLiteral("追回");
const QString kInvoice = QStringLiteral("一键开票");
const QString kZeroQuestion = QStringLiteral("有菜项金额为0，是否继续结账?");
const QString kHangFailed = QStringLiteral("挂S账失败");
const QString kStillUnsent = QStringLiteral("还有未下单菜项，不能结账！");

// The button bar of check-out mode, with the hang-or-recover button third.
QStringList checkOutButtons(const QString& hang)
{
    QStringList out{kPrint, kOrder};
    if (!hang.isEmpty())
        out << hang;
    out << kGuests << kInvoice;
    return out;
}

void setOpenerField(rt::DisplayObject* o, const QString& name, const rt::Value& v)
{
    if (auto* f = dynamic_cast<IOpenerFields*>(o))
        f->setOpenerField(name, v);
}

void runOpener(rt::DisplayObject* o, const QString& operation)
{
    if (auto* f = dynamic_cast<IOpenerFields*>(o))
        f->runOpenerOperation(operation);
}

constexpr double kHeaderH = 100;
constexpr double kRowH = 50;
constexpr double kSumH = 36;
constexpr double kBarH = 60;

QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

bool unsentLine(const rt::Value& line) { return field(line, QStringLiteral("orderno")) == QLatin1String("0"); }

bool on(const QString& flag) { return flag == QLatin1String("T"); }

void alert(const QString& text, const QString& title = kTitle) { widgets::CusAlert::show(text, title); }


bool touchOrdering() { return on(EncryptedLocalStoreUtil::getItem(QStringLiteral("IS_TOUCH_ORDER"))); }

} // namespace

OrderView::OrderView() : m_lines(rt::Array::make()) {}

OrderView::~OrderView()
{
    if (KeyboardManager::operationTarget == this)
        KeyboardManager::operationTarget = nullptr;
}

// ---- statements ----

QString OrderView::lineFlag1Sql(const QString& id, const QString& flag1)
{
    try {
        return QStringLiteral("UPDATE pos_order SET flag1 = %1 WHERE id = %2")
            .arg(SqlText::literal(flag1), SqlText::number(id));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString OrderView::unsentLinesSql(const QString& accnt)
{
    try {
        return QStringLiteral("SELECT id FROM pos_order WHERE hotel_group_id = %1 AND hotel_id = %2 AND accnt = %3")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()),
                 SqlText::literal(accnt));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString OrderView::remarkSql()
{
    try {
        return QStringLiteral("SELECT code,descript FROM code_base WHERE hotel_group_id = %1 AND hotel_id = %2 "
                              "AND parent_code = 'pos_remark'")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

// ---- lines, totals, buttons ----

std::shared_ptr<rt::Array> OrderView::orderedLines(const model::PosMasterDto& dto)
{
    auto sent = dto.placedLines();
    auto unsent = dto.unplacedLines();
    model::bill::sortForOrderScreen(sent);
    model::bill::sortForOrderScreen(unsent);
    auto out = rt::Array::make();
    out->items().reserve(sent.size() + unsent.size());
    for (const auto& l : sent)
        out->push(rt::Value(l));
    for (const auto& l : unsent)
        out->push(rt::Value(l));
    return out;
}

void OrderView::LineSums::add(const rt::Value& line)
{
    using model::bill::dec;
    ++lines;
    quantity += dec(field(line, QStringLiteral("number"))).round(2);
    amount += dec(field(line, QStringLiteral("amount"))).round(2);
    // service charge and discount count for sent lines only
    if (unsentLine(line))
        ++unsent;
    else
        amount += dec(field(line, QStringLiteral("srv"))).round(2) - dec(field(line, QStringLiteral("dsc"))).round(2);
}

QString OrderView::LineSums::quantityText() const
{
    return lines == 0 ? QStringLiteral("0") : model::bill::fixed2(quantity);
}

QString OrderView::LineSums::amountText() const
{
    return lines == 0 ? QStringLiteral("0") : model::bill::fixed2(amount);
}

QStringList OrderView::LineSums::orderingButtons() const
{
    if (lines == 0)
        return {kPrint, kCheck, kGuests};
    if (unsent > 0)
        return {kPrint, kConfirm, kCancel, kGuests, kBatch};
    return {kPrint, kCheck, kGuests, kBatch};
}

OrderView::LineSums OrderView::sumsOf(const rt::Array& lines)
{
    LineSums sums;
    for (const rt::Value& l : lines.items())
        sums.add(l);
    return sums;
}

// ---- building ----

void OrderView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_isReturn = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("order_to_tablemap"));
    if (m_isReturn.isEmpty())
        m_isReturn = QStringLiteral("F");

    m_header = rt::make<OrderViewTableHeader>();
    m_header->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { headerClick(); });
    m_header->addEventListener(OrderViewTableHeader::ICON_CLICK, [this](rt::Event&) { linkedBillsClick(); });
    addChild(m_header);

    m_list = rt::make<ruvo::PageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::HaveOrderListRenderer>());
    m_list->setColumns(1);
    m_list->setRows(ROWS);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(m_lines);
    m_list->setY(kHeaderH);
    m_list->setWidth(LEFT_WIDTH);
    m_list->setHeight(ROWS * kRowH);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { lineChanged(); });
    addChild(m_list);

    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    m_pager->setX(0);
    m_pager->setY(kHeaderH + ROWS * kRowH);
    m_pager->setWidth(130);
    m_pager->setHeight(kSumH);
    addChild(m_pager);
    auto sumLabel = [this](const QString& text, double x, double w, bool bold) {
        auto l = totalsLabel(text, x, w, bold);
        l->setY(kHeaderH + ROWS * kRowH + (kSumH - 20) / 2);
        addChild(l);
        return l;
    };
    m_sumLabel = sumLabel(QStringLiteral("合计"), 135, 40, true);
    m_sumLabel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { totalsClick(); });
    m_sumQuantity = sumLabel(QStringLiteral("0"), 175, 50, false);
    m_sumAmount = sumLabel(QStringLiteral("0"), 225, 70, false);
    m_sumAmount->setColor(0xFF0000);

    m_remark = rt::make<widgets::CusTextArea>();
    m_remark->setPrompt(QStringLiteral("整单备注"));
    m_remark->setUseSoftKeyBoard(false);
    m_remark->setX(5);
    m_remark->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { remarkClick(); });
    addChild(m_remark);

    auto bar = rt::make<ruvo::Group>();
    auto layout = std::make_shared<widgets::MoreLayout2>();
    layout->setPaddingLeft(5);
    layout->setPaddingRight(5);
    layout->setGap(5);
    bar->setLayout(layout);
    bar->setWidth(LEFT_WIDTH);
    bar->setHeight(kBarH);
    m_bar = bar;
    addChild(m_bar);

    m_nav = rt::make<widgets::AppViewNavigator>();
    m_nav->setX(LEFT_WIDTH);
    m_nav->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { keyboardSwitch(); });
    addChild(m_nav);

    addEventListener(MASTER_CHANGED, [this](rt::Event&) {
        if (m_isNowOrder) {
            m_isNowsum = false;
            recomputeAndReload();
            return;
        }
        if (const QString refusal = checkoutRefusal(kStillUnsent); !refusal.isEmpty()) {
            alert(refusal);
            return;
        }
        doCheck(m_hangButton);
    });
    // the bill header editor, made once when it is registered, hidden
    if (ScreenRegistry::has(kEditor)) {
        m_editorHolder = rt::make<ruvo::UIComponent>();
        m_editorHolder->setX(LEFT_WIDTH);
        m_editorHolder->setMouseEnabled(false);
        m_editor = ScreenRegistry::find(kEditor)->create();
        m_editor->setVisible(false);
        m_editor->addEventListener(MASTER_CHANGED, [this](rt::Event&) {
            dispatchEvent(std::make_shared<rt::Event>(MASTER_CHANGED));
        });
        m_editor->addEventListener(ruvo::UIEvent::CLOSE, [this](rt::Event&) {
            if (m_editorOpen && !m_editorMoving)
                slideEditor(false);
        });
        m_editorHolder->addChild(m_editor);
        addChild(m_editorHolder);
    }
    addEventListener(widgets::VIEW_HIDE, [this](rt::Event& e) {
        if (e.target() == this)
            closePanel();
    });
    showMenu();
    setButtons(m_sums.orderingButtons());
}

void OrderView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    drawBillColumn(graphics(), LEFT_WIDTH, h, kBarH);
    const double remarkTop = kHeaderH + ROWS * kRowH + kSumH;
    m_remark->setY(remarkTop);
    m_remark->setWidth(LEFT_WIDTH - 10);
    m_remark->setHeight(std::max(0.0, h - kBarH - remarkTop - 4));
    m_bar->setY(h - kBarH);
    m_nav->setWidth(std::max(0.0, w - LEFT_WIDTH));
    m_nav->setHeight(h);
    if (m_editorHolder) {
        const double ew = std::max(0.0, w - LEFT_WIDTH);
        m_editorHolder->setWidth(ew);
        m_editorHolder->setHeight(h);
        m_editorHolder->setScrollRect(QRectF(0, 0, ew, h));
        m_editor->setWidth(ew);
        m_editor->setHeight(h);
        if (!m_editorOpen && !m_editorMoving)
            m_editor->setX(-ew);
    }
}

// ---- the right side ----

IOrderMenu* OrderView::menu() const
{
    return m_nav ? dynamic_cast<IOrderMenu*>(m_nav->currentView()) : nullptr;
}

void OrderView::showMenu()
{
    const auto* cls = ScreenRegistry::find(kMenu);
    if (!cls)
        return;
    auto* view = m_nav->show(cls);
    keyboardSwitch();
    if (!view || view->hasEventListener(IOrderMenu::FOOD_CHANGED))
        return;
    if (auto* m = dynamic_cast<IOrderMenu*>(view)) {
        const QString columns = EncryptedLocalStoreUtil::getItem(QStringLiteral("PLU_COLUMNS"));
        // a number as stored ("4.5" included), its whole part; 5 while unset or unreadable
        const double n = rt::Value(columns).toNumber();
        m->setColumns(columns.isEmpty() || !std::isfinite(n) ? 5 : std::max(1, int(std::min(n, 1000.0))));
    }
    view->addEventListener(IOrderMenu::FOOD_CHANGED, [this](rt::Event&) { foodChanged(); }, false, 0, this);
    view->addEventListener(IOrderMenu::FOOD_DETAIL, [this](rt::Event&) { recomputeAndReload(); }, false, 0, this);
}

void OrderView::keyboardSwitch()
{
    const bool menuShown = menu() != nullptr;
    KeyboardManager::operationEnabled = menuShown && on(LoadConfig::isUseKeyBoard);
    KeyboardManager::operationTarget = menuShown ? this : nullptr;
}

void OrderView::doSearch(const QString& key)
{
    if (auto* s = dynamic_cast<ISearchView*>(m_nav ? m_nav->currentView() : nullptr))
        s->doSearch(key);
}

void OrderView::keyDown(unsigned keyCode)
{
    if (auto* t = dynamic_cast<widgets::IKeyboardOpertaionTarget*>(m_nav ? m_nav->currentView() : nullptr))
        t->keyDown(keyCode);
}

// ---- opening and loading ----

void OrderView::clearBill()
{
    // nothing of the previous bill stays on the screen while the next one loads
    ++m_billSeq;
    ++m_loadSeq;
    m_adding = m_sending = false;
    m_dto.reset();
    m_posMaster.reset();
    m_isTotal = false;
    m_list->setSelectedIndex(-1);
    setLines(rt::Array::make());
    m_header->clear();
    if (auto* m = menu()) {
        m->setPcCode(QString());
        m->setMasterType(QString());
        m->setAccnt(QString());
        m->setTableno(QString());
    }
}

void OrderView::initPage()
{
    clearBill();
    PosSystemFacade::savePosSelectedObject(accnt, QString(), QStringLiteral("CHECK"));
    m_isNowOrder = true;
    m_isNowsum = false;
    std::weak_ptr<int> alive = m_alive;
    callLater([this, alive] {
        if (!alive.expired())
            getMaster();
    });
    closePanel();
    setButtons({kPrint, kCheck, kGuests});
    showMenu();
    m_remark->setVisible(true);
    m_remark->setText(QString());
}

void OrderView::initPageForCo()
{
    clearBill();
    if (auto* m = menu()) {
        m->setMasterType(QString());
        m->setAccnt(accnt);
        m->setTableno(tableNo);
    }
    PosSystemFacade::savePosSelectedObject(accnt, QString(), QStringLiteral("CHECK"));
    closePanel();
    m_hangButton.clear();
    setButtons(checkOutButtons(m_hangButton));
    // the hang-or-recover button follows the bill's state at its first load
    m_firstCoLoad = true;
    m_isNowOrder = false;
    m_isNowsum = false;
    m_isTotal = false;
    m_remark->setVisible(false);
    m_remark->setText(QString());
    showCheckOutPage();
}

ruvo::UIComponent* OrderView::checkOutPage() const
{
    return m_nav ? dynamic_cast<OrderViewCheckOutView*>(m_nav->currentView()) : nullptr;
}

void OrderView::showCheckOutPage()
{
    const auto* cls = ScreenRegistry::find(kCheckOut);
    if (!cls)
        return;
    auto* page = dynamic_cast<OrderViewCheckOutView*>(m_nav->show(cls));
    keyboardSwitch();
    if (!page)
        return;
    if (!page->hasEventListener(OrderViewCheckOutView::CHECK_OUT_BACK_RIDE_EVENT)) {
        std::weak_ptr<int> alive = m_alive;
        page->addEventListener(
            OrderViewCheckOutView::CHECK_OUT_BACK_RIDE_EVENT,
            [this, alive](rt::Event&) {
                if (!alive.expired())
                    getMaster();
            },
            false, 0, this);
    }
    page->setAccnt(accnt);
    page->tableNo = tableNo;
}

void OrderView::doCheck(const QString& hangButton)
{
    m_hangButton = hangButton;
    setButtons(checkOutButtons(m_hangButton));
    // a bar built again shows a hang button pressed before
    if (auto hidden = m_hiddenHang.lock())
        hidden->setVisible(true);
    m_hiddenHang.reset();
    m_isNowOrder = false;
    m_isNowsum = false;
    m_isTotal = false;
    m_remark->setVisible(false);
    showCheckOutPage();
}

void OrderView::toOrdering(const QStringList& buttons)
{
    closePanel();
    m_isNowOrder = true;
    setButtons(buttons);
    showMenu();
    m_remark->setVisible(true);
}

QString OrderView::checkoutRefusal(const QString& unsentText) const
{
    if (m_sums.unsent > 0)
        return unsentText;
    if (m_dto && model::bill::anyBlocksCheckout(m_dto->placedLines()))
        return model::bill::timingBlocksCheckoutMessage();
    return QString();
}

bool OrderView::zeroAmountLine() const
{
    for (const rt::Value& l : m_lines->items()) {
        const QString amount = field(l, QStringLiteral("amount"));
        const rt::Decimal a = rt::Decimal::parse(amount);
        const bool zero = amount.isEmpty() || (!a.isNaN() && a.isZero());
        // the contents of a set menu are priced by their set
        if (zero && !model::bill::flagOn(field(l, QStringLiteral("flag")), model::bill::F_SET_COMPONENT))
            return true;
    }
    return false;
}

// The checks after a load in check-out mode: a bill that is not ready goes
// back to ordering.
void OrderView::checkOutLoaded()
{
    if (m_firstCoLoad && m_posMaster) {
        m_firstCoLoad = false;
        const QString sta = m_posMaster->sta();
        m_hangButton = sta == QLatin1String("I") ? kHang : sta == QLatin1String("S") ? kRecover : QString();
        setButtons(checkOutButtons(m_hangButton));
    }
    if (const QString refusal = checkoutRefusal(QStringLiteral("有未下单菜项，不能结账！")); !refusal.isEmpty()) {
        alert(refusal);
        if (m_sums.unsent > 0)
            toOrdering({kPrint, kConfirm, kCancel, kGuests, kBatch});
        else
            toOrdering({kPrint, kCheck, kCancel, kGuests, kBatch});
        return;
    }
    if (m_posMaster && m_posMaster->sta() != QLatin1String("O") && zeroAmountLine()) {
        std::weak_ptr<int> alive = m_alive;
        const int bill = m_billSeq;
        auto box = widgets::CusAlert::show(kZeroQuestion, kTitle, 4 | 8, nullptr, [this, alive, bill](ruvo::UIEvent& e) {
            if (alive.expired() || bill != m_billSeq || e.detail == 4 || m_isNowOrder)
                return;
            // the bar is built again once the press that closed the box is over
            callLater([this, alive, bill] {
                if (!alive.expired() && bill == m_billSeq && !m_isNowOrder)
                    toOrdering({kPrint, kCheck, kGuests, kBatch});
            });
        });
        box->setOkLabel(QStringLiteral("是"));
        box->setCancelLabel(QStringLiteral("否"));
    }
}

void OrderView::getMaster()
{
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QStringLiteral("I"), [this, alive, seq](rt::ResultEvent& e) {
        if (!alive.expired() && seq == m_loadSeq)
            loadResult(e.result());
    });
}

void OrderView::loadResult(const rt::Value& answer)
{
    m_isNowsum = false;
    m_isTotal = false;
    auto dto = answer.as<model::PosMasterDto>();
    if (dto && dto->posMaster()) {
        m_dto = dto;
        m_posMaster = dto->posMaster();
        if (auto* m = menu()) {
            m->setMasterType(m_posMaster->type1());
            m->setPcCode(m_posMaster->pccode());
            m->setAccnt(m_posMaster->accnt());
            m->setTableno(tableNo);
        }
        m_header->setPosMaster(m_posMaster);
        m_header->setTableNo(tableNo);
        m_header->setTableNos(dto->tablenos());
        if (auto* editor = dynamic_cast<IBillHeaderEditor*>(m_editor.get()))
            editor->setPosMaster(m_posMaster);
        setLines(orderedLines(*dto));
    }
    refreshTotals();
    if (m_isNowOrder)
        initBtn();
    else
        checkOutLoaded();
}

void OrderView::recomputeAndReload()
{
    PosMasterFacade::updateGetPosMasterDtoForCo(accnt, QString(), UserManager::bizDate());
    getMaster();
}

void OrderView::setLines(const std::shared_ptr<rt::Array>& lines)
{
    m_lines = lines;
    m_sums = sumsOf(*m_lines);
    m_list->setDataProvider(m_lines);
    refreshTotals();
}

void OrderView::refreshTotals()
{
    m_sumQuantity->setText(m_sums.quantityText());
    m_sumAmount->setText(m_sums.amountText());
}

QString OrderView::totalQuantityText() const { return m_sumQuantity ? m_sumQuantity->text() : QString(); }
QString OrderView::totalAmountText() const { return m_sumAmount ? m_sumAmount->text() : QString(); }
QString OrderView::remarkText() const { return m_remark ? m_remark->text() : QString(); }
void OrderView::setRemarkText(const QString& v)
{
    if (m_remark)
        m_remark->setText(v);
}

// ---- the button bar ----

void OrderView::initBtn()
{
    setButtons(m_sums.orderingButtons());
    refreshTotals();
    if (!touchOrdering()) {
        auto* search = widgets::AppSearchTextInput::getInstance();
        search->setText(QString());
        search->setFocus();
    }
}

void OrderView::setButtons(const QStringList& labels)
{
    if (buttonLabels() == labels)
        return;
    for (const auto& b : m_buttons)
        m_bar->removeChild(b.get());
    m_buttons.clear();
    for (const QString& label : labels) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(label);
        b->setWidth(90);
        b->setHeight(40);
        b->addEventListener(rt::MouseEvent::CLICK, [this, label](rt::Event&) { buttonClick(label); });
        m_bar->addChild(b);
        m_buttons.push_back(b);
    }
}

QStringList OrderView::buttonLabels() const
{
    QStringList out;
    for (const auto& b : m_buttons)
        out << b->label();
    return out;
}

widgets::YesButton* OrderView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

void OrderView::buttonClick(const QString& label)
{
    if (label == kConfirm)
        confirmOrder();
    else if (label == kCancel)
        cancelUnsent();
    else if (label == kCheck || label == kOrder)
        // these build the bar again: once the press on it is over
        callLater([this, label, alive = std::weak_ptr<int>(m_alive)] {
            if (alive.expired())
                return;
            if (label == kCheck)
                checkOut();
            else
                backToOrdering();
        });
    else if (label == kGuests)
        guestList();
    else if (label == kPrint)
        printBill();
    else if (label == kHang)
        hangBill();
    else if (label == kRecover)
        recoverBill();
    else if (label == kInvoice)
        invoice();
    else if (label == kBatch && m_posMaster && m_posMaster->sta() != QLatin1String("O"))
        ScreenHandover::handBill(QStringLiteral("OrderBatchView"), LoginView::show(QStringLiteral("OrderBatchView")),
                                 BillHandover{accnt, m_posMaster->tableno(), m_posMaster->pccode()});
}

// A call of this screen is under way while it is pending and the busy mask
// counts a call (a fault ends the call without an answer).
bool OrderView::callUnderWay(bool pending) const { return pending && Service::num > 0; }

// ---- adding dishes ----

bool OrderView::mayOrder()
{
    if (!RightCheck::granted(kOrderRight))
        return false;
    if (m_isNowsum) {
        alert(kChooseTable);
        return false;
    }
    return true;
}

void OrderView::foodChanged()
{
    if (!mayOrder())
        return;
    if (on(LoadConfig::isNotArrowOrder))
        return;
    if (!m_posMaster || (m_posMaster->sta() != QLatin1String("I") && m_posMaster->sta() != QLatin1String("S"))) {
        alert(kNotValid);
        return;
    }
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

void OrderView::addDish(const std::shared_ptr<model::PosPluAll>& item, const QString& quantity, bool one)
{
    // one dish at a time: a second tap while the first is sent sends nothing
    if (callUnderWay(m_adding))
        return;
    m_adding = true;
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    auto done = [this, alive, bill](rt::ResultEvent& e) {
        if (alive.expired() || bill != m_billSeq)
            return;
        m_adding = false;
        savePosOrderResult(e.result());
    };
    if (one)
        service::PosPluFacade::savePosOrder(m_posMaster, tableNo, item, done);
    else
        service::PosPluFacade::savePosOrderNew(m_posMaster, tableNo, item, quantity, done);
}

void OrderView::savePosOrderResult(const rt::Value& answer)
{
    m_isTotal = false;
    const auto added = answer.asArray();
    if (added)
        for (const rt::Value& v : added->items())
            if (v.as<model::PosOrder>()) {
                m_lines->push(v);
                m_sums.add(v);
            }
    m_list->setDataProvider(m_lines);
    std::weak_ptr<int> alive = m_alive;
    callLater([this, alive] {
        if (!alive.expired())
            m_list->setCurrentPage(std::max(1, m_list->totalPage()));
    });
    if (!touchOrdering())
        m_list->setSelectedIndex(-1);
    initBtn();
}

// ---- the lines ----

std::shared_ptr<rt::Object> OrderView::selectedLine() const
{
    return m_list->selectedItem().asObject();
}

void OrderView::lineChanged()
{
    // the rows of the totals list take no tap, not even as a selection
    if (m_isTotal) {
        if (m_list->selectedIndex() >= 0)
            m_list->setSelectedIndex(-1);
        return;
    }
    if (m_isNowsum) {
        const rt::Value row = m_list->selectedItem();
        if (row.asObject()) {
            accnt = field(row, QStringLiteral("accnt"));
            tableNo = field(row, QStringLiteral("tableNo"));
            initPage();
        }
        return;
    }
    auto line = selectedLine();
    if (!line) {
        closePanel();
        return;
    }
    if (!m_isNowOrder || !m_posMaster || m_posMaster->sta() == QLatin1String("O"))
        return;
    if (!m_panel) {
        m_panel = ScreenRegistry::makePopUp(kPanel);
        if (!m_panel)
            return;
        m_panel->addEventListener(IOrderOperationPanel::DEAL_BACK, [this](rt::Event&) { dealBack(); });
        m_panel->addEventListener(IOrderOperationPanel::UP_DETAIL, [this](rt::Event&) { moveDetail(true); });
        m_panel->addEventListener(IOrderOperationPanel::DOWN_DETAIL, [this](rt::Event&) { moveDetail(false); });
        m_panel->addEventListener(IOrderOperationPanel::ADD_RE_POS_ORDER, [this](rt::Event&) { addRePosOrder(); });
        m_panel->addEventListener(IOrderOperationPanel::NO_POS_DISH, [this](rt::Event&) { setLineTicket(true); });
        m_panel->addEventListener(IOrderOperationPanel::RECOVER_POS_DISH,
                                  [this](rt::Event&) { setLineTicket(false); });
    }
    if (auto* p = dynamic_cast<IOrderOperationPanel*>(m_panel.get())) {
        p->setIsFastFood(false);
        p->setPm(m_posMaster);
        p->setTableNo(tableNo);
        p->setSelItem(line);
        p->setOrderarr(m_lines);
    }
    if (!m_panel->isPopUp()) {
        // over the right side, below the home frame's header bar
        const QPointF corner = localToGlobal(QPointF(LEFT_WIDTH, 0));
        m_panel->setX(corner.x());
        m_panel->setY(corner.y());
        ruvo::PopUpManager::addPopUp(m_panel, nullptr, false, false);
    }
    if (auto* p = dynamic_cast<IOrderOperationPanel*>(m_panel.get()))
        p->initPage();
}

void OrderView::setVisible(bool visible)
{
    ruvo::UIComponent::setVisible(visible);
    if (!visible)
        closePanel();
}

void OrderView::closePanel()
{
    if (m_panel && m_panel->isPopUp())
        ruvo::PopUpManager::removePopUp(m_panel.get());
}

void OrderView::dealBack()
{
    m_list->setSelectedIndex(-1);
    recomputeAndReload();
}

void OrderView::moveDetail(bool up)
{
    auto line = selectedLine();
    if (!line)
        return;
    const int index = m_list->selectedIndex();
    if (!model::bill::isComponent(field(rt::Value(line), QStringLiteral("inumber")))) {
        m_list->setSelectedIndex(-1);
        return;
    }
    const int other = up ? index - 1 : index + 1;
    const rt::Value neighbour = other >= 0 ? m_lines->at(std::size_t(other)) : rt::Value();
    auto next = neighbour.asObject();
    if (!next || !model::bill::isComponent(field(neighbour, QStringLiteral("inumber")))) {
        alert(up ? QStringLiteral("本菜品上一菜品不是明细菜,不可以继续上移")
                 : QStringLiteral("本菜品已经在最底部或者下一菜品不是明细菜,不可以继续下移"));
        return;
    }
    const rt::Value mine = line->get(QStringLiteral("tnumber"));
    line->set(QStringLiteral("tnumber"), next->get(QStringLiteral("tnumber")));
    next->set(QStringLiteral("tnumber"), mine);
    PosCodeFacade::updateCode(line);
    PosCodeFacade::updateCode(next);
    m_list->setSelectedIndex(other);
    getMaster();
}

void OrderView::addRePosOrder()
{
    if (!mayOrder())
        return;
    if (!m_posMaster || (m_posMaster->sta() != QLatin1String("I") && m_posMaster->sta() != QLatin1String("S"))) {
        alert(kNotValid);
        return;
    }
    auto line = selectedLine();
    auto* m = menu();
    if (!line || !m)
        return;
    const rt::Value l(line);
    const QString code = unsentLine(l) ? field(l, QStringLiteral("pluCode")) : field(l, QStringLiteral("code"));
    auto dish = m->getPosPluByCode(code);
    if (!dish || dish->code().isEmpty())
        return;
    auto copy = dish->cloneAs<model::PosPluAll>();
    copy->setDescript(field(l, QStringLiteral("descript")));
    addDish(copy, QString(), true);
}

void OrderView::setLineTicket(bool held)
{
    auto line = selectedLine();
    if (!line || !unsentLine(rt::Value(line)))
        return;
    const QString sql = lineFlag1Sql(field(rt::Value(line), QStringLiteral("id")),
                                     model::bill::withNoTicket(field(rt::Value(line), QStringLiteral("flag1")), held));
    if (sql.isEmpty())
        return;
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::updateDataBySql(sql, [this, alive](rt::ResultEvent&) {
        if (alive.expired())
            return;
        m_list->setSelectedIndex(-1);
        closePanel();
        getMaster();
    });
}

// ---- sending and taking back ----

void OrderView::confirmOrder()
{
    if (!m_posMaster || callUnderWay(m_sending))
        return;
    if (m_posMaster->sta() == QLatin1String("S") &&
        !RightCheck::granted(QStringLiteral("pos!posCashier!SstaChange")))
        return;
    if (!RightCheck::granted(kOrderRight))
        return;
    if (!m_confirm)
        m_confirm = rt::make<ConfirmOrderView>();
    std::weak_ptr<int> alive = m_alive;
    m_confirm->callBackFunction = [this, alive] {
        if (!alive.expired())
            confirmSuccess();
    };
    m_confirm->accnt = m_posMaster->accnt();
    if (!m_confirm->isPopUp())
        ruvo::PopUpManager::addPopUp(m_confirm, nullptr, false, true);
    m_confirm->initPage();
    ruvo::PopUpManager::centerPopUp(m_confirm);
}

void OrderView::confirmSuccess()
{
    if (!m_posMaster || callUnderWay(m_sending))
        return;
    m_sending = true;
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateOrderToDetail(m_posMaster, tableNo, remarkText(), [this, alive, bill](rt::ResultEvent&) {
        if (alive.expired() || bill != m_billSeq)
            return;
        m_sending = false;
        recomputeAndReload();
        if (on(m_isReturn))
            backHome();
    });
}

void OrderView::cancelUnsent()
{
    if (!m_posMaster)
        return;
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    auto box = widgets::CusAlert::show(QStringLiteral("是否确认取消未送单菜项?"), kTitle, 4 | 8, nullptr,
                                       [this, alive, bill](ruvo::UIEvent& e) {
                                           if (alive.expired() || bill != m_billSeq || e.detail != 4 || !m_posMaster)
                                               return;
                                           service::PosPluFacade::deletePosOrder(
                                               m_posMaster, tableNo, [this, alive, bill](rt::ResultEvent&) {
                                                   if (!alive.expired() && bill == m_billSeq)
                                                       getMaster();
                                               });
                                       });
    box->setOkLabel(QStringLiteral("是"));
    box->setCancelLabel(QStringLiteral("否"));
}

void OrderView::checkOut()
{
    closePanel();
    if (const QString refusal = checkoutRefusal(kStillUnsent); !refusal.isEmpty()) {
        alert(refusal);
        return;
    }
    doCheck(kHang);
}

void OrderView::backToOrdering()
{
    toOrdering({kPrint, kCheck, kGuests, kBatch});
}

void OrderView::hangBill()
{
    if (!m_posMaster)
        return;
    if (m_dto && model::bill::anyBlocksCheckout(m_dto->placedLines())) {
        alert(QStringLiteral("存在未结束计时的计时菜，不能挂S！"));
        return;
    }
    // the pressed button goes until the bar is built again
    if (auto* b = button(kHang)) {
        b->setVisible(false);
        for (const auto& held : m_buttons)
            if (held.get() == b)
                m_hiddenHang = held;
    }
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!checkS")))
        return;
    if (m_posMaster->sta() == QLatin1String("S")) {
        alert(QStringLiteral("该单已处于S状态"), UserPosAuthUtil::ALERT_TITLE);
        return;
    }
    const QString sql = unsentLinesSql(m_posMaster->accnt());
    if (sql.isEmpty())
        return;
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    auto hang = [this, alive, bill] {
        if (alive.expired() || bill != m_billSeq)
            return;
        PosMasterFacade::updateCheckoutRevoke(DateUtils::formatDate(UserManager::bizDate()), accnt,
                                              UserManager::getCashier(), QStringLiteral("T"),
                                              UserManager::getUserCode(), [this, alive, bill](rt::ResultEvent& e) {
                                                  if (!alive.expired() && bill == m_billSeq)
                                                      hangAnswer(e.result(), kRecover);
                                              });
    };
    PosSystemFacade::getDataBySql(sql, [this, alive, bill, hang](rt::ResultEvent& e) {
        if (alive.expired() || bill != m_billSeq)
            return;
        const auto rows = e.result().asArray();
        if (!rows || rows->length() == 0) {
            hang();
            return;
        }
        auto box = widgets::CusAlert::show(QStringLiteral("还有未下单的菜品,是否继续挂S账?"), kTitle, 4 | 8, nullptr,
                                           [hang](ruvo::UIEvent& u) {
                                               if (u.detail == 4)
                                                   hang();
                                           });
        box->setOkLabel(QStringLiteral("确定"));
        box->setCancelLabel(QStringLiteral("取消"));
    });
}

void OrderView::recoverBill()
{
    if (!m_posMaster || !RightCheck::granted(QStringLiteral("pos!posCashier!checkReC")))
        return;
    if (m_posMaster->sta() != QLatin1String("S")) {
        alert(QStringLiteral("该单不是S状态，不能追回!"), QStringLiteral("追回提醒"));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    PosMasterFacade::updateCheckoutRevoke(DateUtils::formatDate(UserManager::bizDate()), accnt,
                                          UserManager::getCashier(), QStringLiteral("S"), UserManager::getUserCode(),
                                          [this, alive, bill](rt::ResultEvent& e) {
                                              if (!alive.expired() && bill == m_billSeq)
                                                  hangAnswer(e.result(), kHang);
                                          });
}

void OrderView::hangAnswer(const rt::Value& answer, const QString& nextButton)
{
    const QString text = answer.isNullOrUndefined() ? QString() : answer.toString();
    if (text != QLatin1String("2")) {
        alert(UserPosAuthUtil::ALERT_TITLE + text, kHangFailed);
        return;
    }
    m_hangButton = nextButton;
    dispatchEvent(std::make_shared<rt::Event>(MASTER_CHANGED));
}

// 打印 gathers the bill's print data and prints the bill list as the table
// map does.
void OrderView::printBill()
{
    if (!m_posMaster)
        return;
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    auto fetch = [this, alive, bill] {
        if (alive.expired() || bill != m_billSeq)
            return;
        service::PosPluFacade::getPosBillDtoByAccnt(accnt, tableNo, [this, alive, bill](rt::ResultEvent& e) {
            const rt::Value a = e.result();
            if (alive.expired() || bill != m_billSeq || !a.isObject())
                return;
            const bool settled = m_posMaster && m_posMaster->sta() == QLatin1String("O");
            auto data = OrderViewCheckOutView::billPrintData(a);
            data->set(QStringLiteral("kind"), rt::Value(settled ? QStringLiteral("bill") : QStringLiteral("list")));
            const QString copies = EncryptedLocalStoreUtil::getItem(QStringLiteral("posListNum"));
            data->set(QStringLiteral("copies"), rt::Value(copies.isEmpty() ? QStringLiteral("1") : copies));
            m_printData = data;
            printBillList(data);
            if (on(SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("scanOnlinePay"))))
                PosMasterFacade::updateGetPosMasterDtoForCo(field(a, QStringLiteral("accnt")), QString(),
                                                            UserManager::bizDate());
        });
    };
    if (m_posMaster->sta() != QLatin1String("O") && zeroAmountLine()) {
        auto box = widgets::CusAlert::show(kZeroQuestion, kTitle, 4 | 8, nullptr, [fetch](ruvo::UIEvent& e) {
            if (e.detail == 4)
                fetch();
        });
        box->setOkLabel(QStringLiteral("确定"));
        box->setCancelLabel(QStringLiteral("取消"));
        return;
    }
    fetch();
}

void OrderView::guestList()
{
    if (!m_posMaster)
        return;
    closePanel();
    if (!m_guestList) {
        m_guestList = ScreenRegistry::makePopUp(QStringLiteral("OrderDetailView"));
        if (!m_guestList)
            return;
        // the guest list has the server recalculate the bill: its amounts are
        // read again once the list is left
        std::weak_ptr<int> alive = m_alive;
        m_guestList->addEventListener(QStringLiteral("masterChangedOnly"), [this, alive](rt::Event&) {
            if (!alive.expired() && m_posMaster)
                getMaster();
        });
    }
    auto sent = rt::Array::make();
    if (m_dto)
        for (const auto& l : m_dto->placedLines())
            sent->push(rt::Value(l));
    if (!m_guestList->isPopUp())
        ruvo::PopUpManager::addPopUp(m_guestList, this, false, true);
    ruvo::PopUpManager::centerPopUp(m_guestList);
    setOpenerField(m_guestList.get(), QStringLiteral("arr"), rt::Value(sent));
    setOpenerField(m_guestList.get(), QStringLiteral("accnt"), rt::Value(accnt));
    setOpenerField(m_guestList.get(), QStringLiteral("tableNo"), rt::Value(tableNo));
    setOpenerField(m_guestList.get(), QStringLiteral("mode"), rt::Value(m_posMaster->mode()));
    setOpenerField(m_guestList.get(), QStringLiteral("dsc"), rt::Value(m_posMaster->dsc()));
    setOpenerField(m_guestList.get(), QStringLiteral("srv"), rt::Value(m_posMaster->srv()));
    runOpener(m_guestList.get(), QStringLiteral("initPage"));
}

void OrderView::invoice()
{
    if (!m_posMaster || !RightCheck::granted(QStringLiteral("pos!posCashier!addInvoice")))
        return;
    closePanel();
    if (!m_invoice) {
        m_invoice = ScreenRegistry::makePopUp(QStringLiteral("FerrowView"));
        if (!m_invoice)
            return;
    }
    setOpenerField(m_invoice.get(), QStringLiteral("posMaster"), rt::Value(m_posMaster));
    setOpenerField(m_invoice.get(), QStringLiteral("accnts"), rt::Value(m_dto ? m_dto->accnts() : QString()));
    setOpenerField(m_invoice.get(), QStringLiteral("source"), rt::Value(QStringLiteral("now")));
    runOpener(m_invoice.get(), QStringLiteral("initData"));
    if (!m_invoice->isPopUp())
        ruvo::PopUpManager::addPopUp(m_invoice, this, false, true);
    ruvo::PopUpManager::centerPopUp(m_invoice);
}

void OrderView::backHome()
{
    for (auto* p = parent(); p; p = p->parent())
        if (auto* frame = dynamic_cast<LoginView*>(p)) {
            frame->homeClick();
            return;
        }
}

// ---- the totals list and the linked-bills list ----

void OrderView::totalsClick()
{
    closePanel();
    if (m_isTotal) {
        getMaster();
        return;
    }
    m_isTotal = true;
    const int seq = m_loadSeq, bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosDetailTotalList(accnt, [this, alive, seq, bill](rt::ResultEvent& e) {
        // a load or a dish added since has ended the totals list
        if (alive.expired() || seq != m_loadSeq || bill != m_billSeq || !m_isTotal)
            return;
        const auto rows = e.result().asArray();
        if (!rows || rows->length() == 0)
            return;
        // the bill's totals take the list; the two sums stay the bill's
        m_list->setSelectedIndex(-1);
        m_list->setDataProvider(rows);
    });
}

void OrderView::linkedBillsClick()
{
    if (!m_isNowOrder)
        return;
    closePanel();
    if (m_isNowsum) {
        getMaster();
        return;
    }
    const int seq = m_loadSeq, bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosLinkDtot(accnt, tableNo, UserManager::bizDate(),
                                    [this, alive, seq, bill](rt::ResultEvent& e) {
                                        if (alive.expired() || seq != m_loadSeq || bill != m_billSeq || !m_isNowOrder)
                                            return;
                                        showLinkedBills(e.result());
                                    });
}

void OrderView::showLinkedBills(const rt::Value& answer)
{
    auto rows = rt::Array::make();
    if (const auto list = answer.asArray())
        for (const rt::Value& r : list->items())
            if (r.asObject())
                rows->push(r);
    m_isNowsum = true;
    m_isTotal = false;
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(rows);
    m_list->setCurrentPage(1);
    // the sums of the rows shown; the bill's own sums come back with the next load
    const LineSums sums = sumsOf(*rows);
    m_sumQuantity->setText(sums.quantityText());
    m_sumAmount->setText(sums.amountText());
}

// ---- the header strip and the remark ----

void OrderView::headerClick()
{
    // the header editor slides out beside the strip once it is registered
    if (!m_editor) {
        ScreenRegistry::find(kEditor);
        return;
    }
    if (!m_editorMoving)
        slideEditor(!m_editorOpen);
}

void OrderView::slideEditor(bool open)
{
    // closed, the editor's right edge stands under the left column's edge
    if (auto* editor = dynamic_cast<IBillHeaderEditor*>(m_editor.get()))
        editor->initView();
    const double ew = std::max(0.0, width() - LEFT_WIDTH);
    if (open) {
        m_editor->setX(-ew);
        m_editor->setVisible(true);
        KeyboardManager::operationEnabled = false;
    }
    // while it slides it takes no pointer: its clipped part stands over the left column
    m_editorMoving = true;
    m_editorHolder->setMouseChildren(false);
    m_editorTween = std::make_shared<ruvo::Tween>(m_editor, 500);
    m_editorTween->animate(QStringLiteral("x"), open ? 0 : -ew);
    std::weak_ptr<int> alive = m_alive;
    m_editorTween->onComplete = [this, alive, open] {
        if (alive.expired())
            return;
        m_editorMoving = false;
        m_editorHolder->setMouseChildren(true);
        m_editorOpen = open;
        if (!open) {
            m_editor->setVisible(false);
            keyboardSwitch();
        }
    };
    ruvo::Juggler::add(m_editorTween);
}

void OrderView::remarkClick()
{
    const QString sql = remarkSql();
    if (sql.isEmpty())
        return;
    if (!m_remarkPicker) {
        m_remarkPicker = rt::make<widgets::DropDownListPanel4>();
        m_remarkPicker->addEventListener(QStringLiteral("remarksSure"), [this](rt::Event& e) {
            if (auto* c = dynamic_cast<model::ChangeTableEvent*>(&e))
                m_remark->setText(c->tableNo);
        });
    }
    m_remarkPicker->setTitle(QStringLiteral("整单备注"));
    m_remarkPicker->setAllowMultipleSelection(true);
    m_remarkPicker->setLabelField(QStringLiteral("descript"));
    // centred across the window, at y 80
    if (auto* app = ruvo::PopUpManager::application())
        m_remarkPicker->setX((app->width() - m_remarkPicker->width()) / 2);
    m_remarkPicker->setY(80);
    if (!m_remarkPicker->isPopUp())
        ruvo::PopUpManager::addPopUp(m_remarkPicker, nullptr, false, true);
    m_remarkPicker->setSql(sql);
}

} // namespace views
