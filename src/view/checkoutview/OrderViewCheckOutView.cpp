/*
 * Runs the checkout of one bill: payment codes are sorted onto tabs, a chosen code opens its form
 * or chooser, and amounts, tiles and buttons follow the bill the server returns. setAccnt starts
 * it: sortCodes fills the tab lists, then load asks for the bill, and loadResult fills the screen
 * and opens a form for the highlighted code. A press on a code goes through codeChanged and
 * chooseCode, mostly to showForm, which passes the bill's data on in prepare and listens for the
 * settlement. m_dto, m_master and m_lines describe the same answer and are replaced together.
 */
#include "view/checkoutview/OrderViewCheckOutView.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckOutItem.h"
#include "component/CheckoutButton.h"
#include "component/CusAlert.h"
#include "component/FillGroup.h"
#include "component/TitleLabel.h"
#include "dto/PosMasterDto.h"
#include "entity/CodeTransaction.h"
#include "entity/PosAccount.h"
#include "entity/PosHotelTransfer.h"
#include "entity/PosMaster.h"
#include "entity/PosPay.h"
#include "event/CheckOutEvent.h"
#include "event/HotelTransferQueryEvent.h"
#include "event/PosPayChooseEvent.h"
#include "event/ServiceErrorEvent.h"
#include "renderer/HandListRenderer2.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "ruvo/core/Application.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/Service.h"
#include "shell/IOpenerFields.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "util/DateUtils.h"
#include "util/cache/PosIpUtil.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/CheckoutScreenParts.h"
#include "view/checkoutview/IModeView.h"
#include "view/checkoutview/ITicketWindow.h"
#include "view/checkoutview/PaymentLineCancel.h"
#include "view/checkoutview/TerminalPayment.h"

namespace views {

using model::PaymentForm;
using model::PaymentTab;
using namespace checkoutparts;

namespace {


// The tab bar from left to right.
const std::array<PaymentTab, 5> kTabs{PaymentTab::PayNow, PaymentTab::Scan, PaymentTab::BankCard,
                                      PaymentTab::Transfer, PaymentTab::Treat};
// An index into kTabs, which is also the index into m_lists and the tab bar; moving PayNow within
// kTabs means changing this too.
constexpr int kPayNowTab = 0;
// Six full rows of the three-column grid.
constexpr int kMaxTiles = 18;

// The screen that last read a bill successfully, or null. loadResult sets it and that screen's
// destructor clears it; pmsAdd, fillGroup1 and showFigures reach the screen through it.
OrderViewCheckOutView*& current()
{
    static OrderViewCheckOutView* screen = nullptr;
    return screen;
}


bool oneOf(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v == QLatin1String(s))
            return true;
    return false;
}


// The form class of each kind of form the codes open.
QString formClass(PaymentForm f)
{
    // Room and city ledger forms share one class with their other-hotel kinds, so what depends on
    // the class name treats both alike. None yields an empty name.
    switch (f) {
    case PaymentForm::Scan: return QStringLiteral("ModeScanView");
    case PaymentForm::Terminal: return QStringLiteral("ModeVyt2View");
    case PaymentForm::CashWithChange: return QStringLiteral("ModeOnlyCashView");
    case PaymentForm::Card: return QStringLiteral("ModeCardView");
    case PaymentForm::Cash: return QStringLiteral("ModeCashView");
    case PaymentForm::Member: return QStringLiteral("ModeVipView");
    case PaymentForm::MemberPayCode: return QStringLiteral("ModeRcvScanView");
    case PaymentForm::MemberCoupon: return QStringLiteral("ModeCahView");
    case PaymentForm::Room:
    case PaymentForm::OtherHotelRoom: return QStringLiteral("ModeFoView");
    case PaymentForm::CityLedger:
    case PaymentForm::OtherHotelCityLedger: return QStringLiteral("ModeArView");
    case PaymentForm::Ticket: return QStringLiteral("ModePiaoQuanView");
    case PaymentForm::Deposit: return QStringLiteral("ModePosPayView");
    case PaymentForm::Treat: return QStringLiteral("ModeTreatView");
    case PaymentForm::BreloxCoupon: return QStringLiteral("ModeBreloxCouPonCheck");
    case PaymentForm::None: break;
    }
    return QString();
}

// Navigator forms take `amount` last; plain forms first.
bool isNavigatorForm(PaymentForm f)
{
    // Decided by class name, not by form, so OtherHotelRoom counts as a navigator form just as
    // Room does, both being ModeFoView.
    return oneOf(formClass(f), {"ModeVipView", "ModeCahView", "ModeRcvScanView", "ModeFoView", "ModeArView",
                                "ModeTreatView"});
}

// The layout of the info panel a form fills ("" when it fills none).
QString addTypeFor(PaymentForm f)
{
    // Must name the panel layout for each form that fills it; an empty answer makes chooseCode
    // leave the panel's layout as it was.
    switch (f) {
    case PaymentForm::Member:
    case PaymentForm::MemberPayCode: return QStringLiteral("VP");
    case PaymentForm::MemberCoupon: return QStringLiteral("CAH");
    case PaymentForm::Room:
    case PaymentForm::OtherHotelRoom: return QStringLiteral("FO");
    case PaymentForm::CityLedger:
    case PaymentForm::OtherHotelCityLedger: return QStringLiteral("AR");
    default: return QString();
    }
}

// The amount rows: name, caption.
struct RowSpec {
    const char* name;
    const char* caption;
};
// The order is binding: fillRows pairs its values with these rows by position, and the detail link
// is placed on the seventh row. The captions, colon included, are the keys of rowText.
const RowSpec kRows[] = {{"item7", "账号："},   {"item8", "主餐台："}, {"item9", "相关餐台："},
                         {"item1", "当前消费："}, {"item2", "服务费："}, {"item3", "含税："},
                         {"item4", "折扣："},   {"item5", "付款："},   {"item6", "应收："}};
constexpr double kRowH = 38;
// a payment tile: its close icon at 130 and 25 wide
constexpr double kTileW = 156;
// the action buttons' picture is 80 high
constexpr double kButtonH = 80;

} // namespace

OrderViewCheckOutView::OrderViewCheckOutView()
{
    // The lists must exist before createChildren, which already gives the first one to the code
    // tiles.
    for (auto& l : m_lists)
        l = rt::Array::make();
}

OrderViewCheckOutView::~OrderViewCheckOutView()
{
    // A newer screen may have taken the place meanwhile; its entry must survive the end of this
    // one.
    if (current() == this)
        current() = nullptr;
    m_watchingDetail = false;
    // These pop-ups are shown through PopUpManager and not as children of the screen, so those
    // still open are taken down here.
    for (const auto& p : {m_priceDec, m_priceDec2, m_priceDetail})
        if (p && p->isPopUp())
            ruvo::PopUpManager::removePopUp(p.get());
}

// Null until a screen has read its bill, and null as well when that screen has no panel.
ruvo::UIComponent* OrderViewCheckOutView::pmsAdd() { return current() ? current()->m_pmsAdd.get() : nullptr; }
widgets::FillGroup* OrderViewCheckOutView::fillGroup1() { return current() ? current()->m_cover.get() : nullptr; }

// Gathers the system options that decide how a code is sorted and which form it opens. sortCodes,
// codeChanged and loadResult each read them anew, so a changed option counts from the next press
// or load.
model::PaymentOptions OrderViewCheckOutView::readOptions()
{
    model::PaymentOptions o;
    o.needReationPms = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("paycode_need_reation_pms"));
    o.alipayPayCode = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("scanpay"), QStringLiteral("alipay_pay_code"));
    o.wxPayCode = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("scanpay"), QStringLiteral("wx_pay_code"));
    o.cardAccountScanPay =
        SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("scanpay"), QStringLiteral("card_account_scan_pay"));
    return o;
}

// Picks the form that opens by itself once the bill is read. None of its results leads chooseCode
// to a pop-up: codes for rooms, tickets or deposits give None, and their choosers wait for a
// press. The checks run from the special to the general, so their order matters.
PaymentForm OrderViewCheckOutView::loadFormFor(const model::CodeTransaction& code, const model::PaymentOptions& o)
{
    const QString cat = code.catPosting();
    // Wallet codes come first, because their posting category could also match one of the cash
    // checks below.
    if (model::isWalletCode(code, o))
        return PaymentForm::Scan;
    const bool cash = oneOf(cat, {"PO", "RF"});
    // a terminal code of the cash kind: the cash form runs the terminal itself
    if (cat == QLatin1String("PO") && code.catDept() == QLatin1String("T") &&
        code.extraCategroy2() == QLatin1String("VYT2,2") && code.codeTag() != QLatin1String("4000"))
        return PaymentForm::Cash;
    // Tag "4000" wins over the department: a PO code of department "T" with that tag gets the
    // change form, with "VYT2,2" and another tag the cash form, and otherwise the card form.
    if (cash && code.codeTag() == QLatin1String("4000"))
        return PaymentForm::CashWithChange;
    if (cash && code.catDept() == QLatin1String("T"))
        return PaymentForm::Card;
    if (cash)
        return PaymentForm::Cash;
    if (oneOf(cat, {"RCV", "LCP", "RCP", "PY", "VSK", "RNT"}))
        return PaymentForm::Member;
    if (cat == QLatin1String("CAH"))
        return PaymentForm::MemberCoupon;
    if (oneOf(cat, {"ENT", "DSC"}))
        return PaymentForm::Treat;
    return PaymentForm::None;
}

// ---- building ----

void OrderViewCheckOutView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_isReturn = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("checkout_to_tablemap"));
    // A missing option counts as "F".
    if (m_isReturn.isEmpty())
        m_isReturn = QStringLiteral("F");

    double y = 8;
    for (const RowSpec& r : kRows) {
        auto row = rt::make<widgets::TitleLabel>();
        row->setName(QString::fromUtf8(r.name));
        row->setLabel(QString::fromUtf8(r.caption));
        row->setTitleWidth(110);
        row->setTitleTextAlign(QStringLiteral("right"));
        row->setX(10);
        row->setY(y);
        row->setWidth(LEFT_WIDTH - 20);
        row->setHeight(kRowH);
        // The amount due stands out in large, bold red figures.
        if (QLatin1String(r.name) == QLatin1String("item6")) {
            row->setContentFontSize(22);
            row->setContentBlod(true);
            row->setContentColor(0xFF0000);
        }
        addChild(row);
        // Kept in the order of kRows, on which fillRows relies.
        m_rows.emplace_back(QString::fromUtf8(r.caption), row);
        y += kRowH;
    }
    m_detailLink = rt::make<ruvo::Label>();
    m_detailLink->setText(QStringLiteral("查看明细"));
    m_detailLink->setFontSize(14);
    m_detailLink->setColor(widgets::Theme::THEME_COLOR_BLUE);
    m_detailLink->setUnderline(true);
    m_detailLink->setWidth(70);
    m_detailLink->setHeight(20);
    m_detailLink->setX(LEFT_WIDTH - 85);
    // Centres the link on the row at index 6, "折扣：": 8 + 6 * 38 + 9 = 245.
    m_detailLink->setY(8 + 6 * kRowH + (kRowH - 20) / 2);
    m_detailLink->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { showDetail(); });
    addChild(m_detailLink);

    // the info panel under its cover, over the amount rows
    m_cover = rt::make<widgets::FillGroup>();
    m_cover->setWidth(LEFT_WIDTH);
    m_cover->setHeight(UPPER_HEIGHT);
    addChild(m_cover);
    const QString panel = QStringLiteral("CheckOutPmsAddView");
    if (ScreenRegistry::has(panel)) {
        if (const auto* cls = ScreenRegistry::find(panel))
            m_pmsAdd = cls->create();
        else
            m_pmsAdd = ScreenRegistry::makePopUp(panel);
    } else {
        m_pmsAdd = ScreenRegistry::makePopUp(panel);
    }
    // The registry may give no panel; the cover then stays empty and pmsAdd answers null.
    if (m_pmsAdd) {
        m_pmsAdd->setX(10);
        m_pmsAdd->setY(10);
        m_cover->addChild(m_pmsAdd);
    }

    m_modeView = rt::make<CheckOutViewModeView>();
    m_modeView->setX(LEFT_WIDTH);
    m_modeView->setY(0);
    addChild(m_modeView);

    m_tabBar = rt::make<ruvo::ButtonGroup>();
    m_tabBar->setItemRendererClass(ruvo::ComponentClass::of<widgets::ButtonGroupButtonForFlag>());
    auto row = std::make_shared<ruvo::HorizontalLayout>();
    row->setGap(0);
    m_tabBar->setLayout(row);
    // Built from kTabs in order, so that the bar's selected index can be used directly on kTabs
    // and m_lists.
    auto titles = rt::Array::make();
    for (PaymentTab t : kTabs)
        titles->push(rt::Value(model::paymentTabTitle(t)));
    m_tabBar->setDataProvider(titles);
    m_tabBar->setSelectedIndex(kPayNowTab);
    m_tabBar->setX((LEFT_WIDTH - 5 * 72) / 2);
    m_tabBar->setY(UPPER_HEIGHT + 4);
    m_tabBar->setHeight(35);
    m_tabBar->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { tabChanged(); });
    addChild(m_tabBar);

    m_codes = rt::make<widgets::ButtonGroupWithMore>();
    auto grid = std::make_shared<ruvo::TileLayout>();
    grid->setColumns(3);
    grid->setGap(6);
    m_codes->setLayout(grid);
    m_codes->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer2>());
    m_codes->setLabelField(QStringLiteral("descript"));
    m_codes->maxItemRendererCount = kMaxTiles;
    // Three tiles of 100 with two gaps of 6 make a grid 312 wide, centred in the left column.
    m_codes->setX((LEFT_WIDTH - (3 * 100 + 2 * 6)) / 2);
    m_codes->setY(UPPER_HEIGHT + 45);
    m_codes->setWidth(3 * 100 + 2 * 6);
    m_codes->setDataProvider(m_lists[kPayNowTab]);
    // A code press arrives here, whether from a tile or from the "更多" list; codeChanged sorts out
    // which code is meant.
    m_codes->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { codeChanged(); });
    addChild(m_codes);

    m_caption = rt::make<ruvo::Label>();
    m_caption->setText(QStringLiteral("结账"));
    m_caption->setFontSize(16);
    m_caption->setBold(true);
    m_caption->setWidth(80);
    m_caption->setHeight(24);
    addChild(m_caption);
    for (int n = 0; n < 4; ++n) {
        auto t = rt::make<widgets::CheckOutItem>();
        // The tiles start out as placeholders and get their payments from fillTiles once a bill
        // has been read.
        t->setNote(widgets::CheckOutItem::PLACEHOLDER);
        t->setPrice(0);
        // The listener keeps the tile's position, not a payment: tileCancel looks up the line that
        // stands there when the press comes.
        t->addEventListener(widgets::COUT_ITEM_EVENT, [this, n](rt::Event&) { tileCancel(n); });
        addChild(t);
        m_tiles[std::size_t(n)] = t;
    }
    m_upper = rt::make<widgets::CheckoutButton>();
    // These are the labels of an unsettled bill; setButtons replaces them when the bill turns out
    // to be settled.
    m_upper->setLabel(kDiscount);
    m_upper->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { upperPress(); });
    addChild(m_upper);
    m_lower = rt::make<widgets::CheckoutButton>();
    m_lower->setLabel(kPost);
    m_lower->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { lowerPress(); });
    addChild(m_lower);
    // presses on the screen while the detail pop-up is open
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) { detailWatch(e); }, true);
}

void OrderViewCheckOutView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    g.beginFill(0xF2F2F2, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.lineStyle(1, widgets::Theme::DEFAULT_COLOR_GRAY, 1);
    // The half-pixel offset lets a line one wide cover a single pixel row instead of straddling
    // two.
    g.moveTo(0, UPPER_HEIGHT + 0.5);
    g.lineTo(w, UPPER_HEIGHT + 0.5);
    g.moveTo(LEFT_WIDTH - 0.5, 0);
    g.lineTo(LEFT_WIDTH - 0.5, h);
    g.lineStyle();

    // A screen narrower than the left column gives the form area no width rather than a negative
    // one.
    m_modeView->setWidth(std::max(0.0, w - LEFT_WIDTH));
    m_modeView->setHeight(UPPER_HEIGHT);
    // lower right: caption, the tiles in a column, the buttons (their
    // picture's size) beside them, the upper level with the first tile and
    // the lower with the last
    const double x = LEFT_WIDTH + 4;
    m_caption->setX(x + 6);
    m_caption->setY(UPPER_HEIGHT + 8);
    const double top = UPPER_HEIGHT + 36;
    double ty = top;
    for (const auto& t : m_tiles) {
        t->setX(x);
        t->setY(ty);
        t->setWidth(kTileW);
        // Each tile starts 4 below the one before, so after the loop ty lies one gap past the
        // bottom of the last tile.
        ty += t->height() + 4;
    }
    const double bx = x + kTileW + 4;
    m_upper->setX(bx);
    m_upper->setY(top);
    m_lower->setX(bx);
    // Aligns the lower button's bottom with that of the last tile, but keeps it at least 8 under
    // the upper one. With four tiles of 50, ty is top + 216 and the button starts at top + 132;
    // with tiles of 30 the result would be top + 52, so top + 88 applies.
    m_lower->setY(std::max(top + kButtonH + 8, ty - 4 - kButtonH));
}

// ---- the codes and their tabs ----

void OrderViewCheckOutView::setAccnt(const QString& accnt)
{
    // Switches the screen to a bill. The codes are sorted before the load, because loadResult
    // opens the form of the code that sortCodes leaves highlighted.
    m_accnt = accnt;
    // A new bill may have a held charge of its own, so the one-time showing is armed again.
    m_heldShown = false;
    sortCodes();
    load();
}

void OrderViewCheckOutView::sortCodes()
{
    m_options = readOptions();
    // Fresh arrays replace the old ones, so codes of an earlier sorting do not pile up. Without a
    // code list every tab stays empty.
    for (auto& l : m_lists)
        l = rt::Array::make();
    if (const auto codes = PosIpUtil::getCodeTranSaction())
        for (const rt::Value& v : codes->items()) {
            auto code = v.as<model::CodeTransaction>();
            if (!code)
                continue;
            // A code goes into the list of each tab named for it, so the same code can stand on
            // several tabs.
            for (PaymentTab t : model::paymentTabsFor(*code, m_options))
                for (std::size_t i = 0; i < kTabs.size(); ++i)
                    if (kTabs[i] == t)
                        m_lists[i]->push(v);
        }
    // Bar, m_lastTab and tiles are set back together: m_lastTab decides which form a code opens
    // and must match the tiles shown.
    m_tabBar->setSelectedIndex(kPayNowTab);
    m_lastTab = kPayNowTab;
    showTab(kPayNowTab);
}

void OrderViewCheckOutView::showTab(int tab)
{
    const auto& list = m_lists[std::size_t(tab)];
    m_codes->setDataProvider(list);
    // Highlights the first code, or nothing (-1) on an empty tab.
    const int first = list->length() > 0 ? 0 : -1;
    m_codes->setSelectedIndex(first);
    // Both indexes must agree: highlightedCode reads the tile selection, while codeChanged and
    // prepare read the real one, which also covers codes from the "更多" list.
    m_codes->realSelectedIndex = first;
}

void OrderViewCheckOutView::tabChanged()
{
    const int tab = m_tabBar->selectedIndex();
    // a press on the tab already chosen keeps the tab and its tiles
    if (tab < 0) {
        m_tabBar->setSelectedIndex(m_lastTab);
        return;
    }
    // The treat tab can be refused because of the amount due. The bar then goes back to the last
    // tab; the tiles have not been exchanged yet and still fit it.
    if (kTabs[std::size_t(tab)] == PaymentTab::Treat) {
        const QString refusal = model::treatTabRefusal(amountDue());
        if (!refusal.isEmpty()) {
            widgets::CusAlert::show(refusal, kRefusalTitle);
            m_tabBar->setSelectedIndex(m_lastTab);
            return;
        }
    }
    showTab(tab);
    // Must precede codeChanged, which picks the form by m_lastTab. In a move from PayNow to
    // BankCard, the first card code would otherwise be judged as a PayNow code.
    m_lastTab = tab;
    // An empty tab has no code to open, so the form on display stays.
    if (auto code = highlightedCode())
        codeChanged();
}

std::shared_ptr<model::CodeTransaction> OrderViewCheckOutView::highlightedCode() const
{
    // Null when no tile is highlighted or the item is not a payment code.
    return m_codes->selectedItem().as<model::CodeTransaction>();
}

void OrderViewCheckOutView::codeChanged()
{
    // Uncovers the amount rows on each choice, even when no code is found afterwards.
    if (m_cover)
        m_cover->setVisible(false);
    // a code chosen from the "更多" list has no tile highlighted
    auto code = m_codes->realSelectedItem().as<model::CodeTransaction>();
    if (!code)
        return;
    m_options = readOptions();
    // The tab takes part in the decision, since one code may stand on several tabs and open a
    // different form on each.
    chooseCode(code, model::paymentFormFor(*code, kTabs[std::size_t(m_lastTab)], m_options));
}

// Opens what the form calls for: some forms appear at once in the form area, while tickets,
// deposits and other hotels first need a choice in a pop-up, whose answer then calls showForm.
void OrderViewCheckOutView::chooseCode(const std::shared_ptr<model::CodeTransaction>& code, PaymentForm form)
{
    // A code without a form leaves the present form and the panel layout untouched.
    if (form == PaymentForm::None)
        return;
    const QString addType = addTypeFor(form);
    if (!addType.isEmpty())
        setAddType(addType);
    switch (form) {
    case PaymentForm::BreloxCoupon: openCoupon(code); return;
    case PaymentForm::Ticket: openTicketWindow(); return;
    case PaymentForm::Deposit: openDepositChooser(); return;
    case PaymentForm::OtherHotelRoom:
    case PaymentForm::OtherHotelCityLedger: openHotelChooser(); return;
    case PaymentForm::Member:
        // The member form also gets the bill's discount amount, which as a navigator form it
        // receives before the amount due.
        showForm(formClass(form), true, QStringLiteral("saleAmount"),
                 rt::Value(m_dto ? m_dto->dscamount() : QString()));
        return;
    case PaymentForm::Scan:
        // initPage may run only now, after showForm has handed over the bill; it is left out when
        // no form could be shown.
        if (auto* f = showForm(formClass(form), false))
            run(f, QStringLiteral("initPage"));
        return;
    default: showForm(formClass(form), isNavigatorForm(form)); return;
    }
}

void OrderViewCheckOutView::openLoadForm()
{
    // Works with the options that loadResult has just read, so it must not be called before them.
    auto code = highlightedCode();
    if (!code)
        return;
    const PaymentForm form = loadFormFor(*code, m_options);
    if (form != PaymentForm::None)
        chooseCode(code, form);
}

// ---- forms and choosers ----

ruvo::UIComponent* OrderViewCheckOutView::showForm(const QString& className, bool navigatorKind,
                                                   const QString& extraField, const rt::Value& extraValue)
{
    // Answers null when the class is not registered or the form area gives no form; for an
    // unregistered class the form area is not touched.
    const auto* cls = ScreenRegistry::find(className);
    if (!cls)
        return nullptr;
    auto* form = m_modeView->show(cls);
    if (!form)
        return nullptr;
    // The data goes in before the listeners are attached, each time the form is shown, so a form
    // shown again gets the present amount due.
    prepare(form, navigatorKind, extraField, extraValue);
    listenTo(form);
    return form;
}

void OrderViewCheckOutView::prepare(ruvo::UIComponent* form, bool navigatorKind, const QString& extraField,
                                    const rt::Value& extraValue)
{
    // Hands the bill to a form in the order its kind expects, because the setters may act on
    // values set before them. At most one extra field goes along, at a place that depends on the
    // kind and the field.
    auto* f = dynamic_cast<ICheckOutForm*>(form);
    const QString due = amountDue();
    const QString accnts = m_dto ? m_dto->accnts() : QString();
    // The real selection is used here so that a code from the "更多" list reaches the form as well.
    auto ta = m_codes->realSelectedItem().as<model::CodeTransaction>();
    if (!f)
        return;
    if (navigatorKind) {
        f->setAccnts(accnts);
        f->setAccnt(m_accnt);
        f->setTableNo(tableNo);
        f->setPm(m_master);
        f->setTa(ta);
        // Has to come before setAmount, the last step for this kind, so that the form already
        // knows the field when the amount arrives.
        if (!extraField.isEmpty())
            setField(form, extraField, extraValue);
        f->setAmount(due);
        return;
    }
    f->setAmount(due);
    // the ticket form's remark is written from pDto by the accnt setter
    if (extraField == QLatin1String("pDto")) {
        // Here extraValue is the pair packed by openTicketWindow; both halves are unpacked into
        // the form's fields of the same names.
        setField(form, QStringLiteral("pDto"), extraValue.get(QStringLiteral("pDto")));
        setField(form, QStringLiteral("pNo"), extraValue.get(QStringLiteral("pNo")));
    }
    f->setAccnts(accnts);
    f->setAccnt(m_accnt);
    f->setTableNo(tableNo);
    f->setPm(m_master);
    f->setTa(ta);
    // The deposit goes in last, and initData runs only when both the bill and the deposit are set.
    if (extraField == QLatin1String("posPay")) {
        setField(form, extraField, extraValue);
        run(form, QStringLiteral("initData"));
    }
}

void OrderViewCheckOutView::listenTo(ruvo::UIComponent* form)
{
    // A form shown again must not be given a second pair of listeners, or one settlement would be
    // handled twice.
    if (!m_listened.insert(form).second)
        return;
    // A form may still send events after the screen has ended; the lambdas check this token before
    // they touch it.
    std::weak_ptr<int> alive = m_alive;
    form->addEventListener(
        kCheckOutEvent,
        [this, alive](rt::Event& e) {
            if (alive.expired())
                return;
            // An event of another type under the same name is still taken as an answer, with an
            // empty bill number.
            auto* c = dynamic_cast<model::CheckOutEvent*>(&e);
            checkOutAnswer(c ? c->billNo : QString());
        },
        false, 0, this);
    // a terminal posting goes out later than the press: it runs under the
    // posting state as well, so that a fault reads the bill again
    form->addEventListener(
        TerminalPayment::POSTING_EVENT,
        [this, alive](rt::Event&) {
            if (!alive.expired())
                m_posting = true;
        },
        false, 0, this);
}

void OrderViewCheckOutView::setAddType(const QString& addType)
{
    setField(m_pmsAdd.get(), QStringLiteral("addType"), rt::Value(addType));
}

void OrderViewCheckOutView::openCoupon(const std::shared_ptr<model::CodeTransaction>& code)
{
    // The coupon check is a pop-up and not a form of the form area, so it gets its bill by field
    // names instead of through prepare. listenTo hears its settlement like that of any form.
    auto pop = ScreenRegistry::makePopUp(formClass(PaymentForm::BreloxCoupon));
    if (!pop)
        return;
    setField(pop.get(), QStringLiteral("posMaster"), rt::Value(m_master));
    setField(pop.get(), QStringLiteral("accnts"), rt::Value(m_dto ? m_dto->accnts() : QString()));
    setField(pop.get(), QStringLiteral("accnt"), rt::Value(m_accnt));
    setField(pop.get(), QStringLiteral("tableNo"), rt::Value(tableNo));
    setField(pop.get(), QStringLiteral("ta"), rt::Value(code));
    listenTo(pop.get());
    ruvo::PopUpManager::addPopUp(pop, parent() ? parent() : this, true, false);
    ruvo::PopUpManager::centerPopUp(pop);
}

std::shared_ptr<ruvo::UIComponent> OrderViewCheckOutView::choosePopUp(const QString& className,
                                                                      rt::DisplayObject* over)
{
    // Null when the registry has no such pop-up, which the callers check before going on. `over`
    // may be null, as in openHotelChooser.
    auto pop = ScreenRegistry::makePopUp(className);
    if (!pop)
        return nullptr;
    ruvo::PopUpManager::addPopUp(pop, over, true, false);
    ruvo::PopUpManager::centerPopUp(pop);
    return pop;
}

void OrderViewCheckOutView::openTicketWindow()
{
    auto pop = choosePopUp(QStringLiteral("TolvarTicketV2Wnd"), parent() ? parent() : this);
    // Only a pop-up that offers the ticket interface can answer; with any other the method ends
    // here.
    auto* w = dynamic_cast<ITicketWindow*>(pop.get());
    if (!w)
        return;
    w->initPage();
    std::weak_ptr<int> alive = m_alive;
    w->setOkFunction([this, alive](const QString& ticketText, const std::shared_ptr<rt::Object>& ticket) {
        if (alive.expired() || !highlightedCode())
            return;
        // showForm carries a single extra value, so the ticket text and the ticket travel as one
        // object, which prepare takes apart again.
        auto pair = rt::Object::make();
        pair->set(QStringLiteral("pNo"), rt::Value(ticketText));
        pair->set(QStringLiteral("pDto"), rt::Value(ticket));
        showForm(formClass(PaymentForm::Ticket), false, QStringLiteral("pDto"), rt::Value(pair));
    });
}

void OrderViewCheckOutView::openDepositChooser()
{
    auto pop = choosePopUp(QStringLiteral("PosPayChooseView"), parent() ? parent() : this);
    if (!pop)
        return;
    setField(pop.get(), QStringLiteral("posMaster"), rt::Value(m_master));
    std::weak_ptr<int> alive = m_alive;
    // The deposit form opens only with a chosen payment; closing the chooser without a choice
    // leaves the screen as it was.
    pop->addEventListener(QStringLiteral("posPayChoose"), [this, alive](rt::Event& e) {
        auto* c = dynamic_cast<model::PosPayChooseEvent*>(&e);
        if (alive.expired() || !c || !highlightedCode())
            return;
        showForm(formClass(PaymentForm::Deposit), false, QStringLiteral("posPay"), rt::Value(c->posPay));
    });
    // Called last, when the bill is set and the listener is in place, so that the chooser starts
    // with both.
    run(pop.get(), QStringLiteral("initPage"));
}

void OrderViewCheckOutView::openHotelChooser()
{
    auto pop = choosePopUp(QStringLiteral("HotelTransferView"), nullptr);
    if (!pop)
        return;
    std::weak_ptr<int> alive = m_alive;
    pop->addEventListener(QStringLiteral("hotelTransferQuery"), [this, alive](rt::Event& e) {
        auto* c = dynamic_cast<model::HotelTransferQueryEvent*>(&e);
        // The code is looked up when the answer comes, not when the chooser opens; without a
        // highlighted code the answer is dropped.
        auto code = alive.expired() ? nullptr : highlightedCode();
        if (!c || !code)
            return;
        // TOF leads to the room form and TOA to the city ledger form; an answer under a code of
        // another category is ignored. The chosen hotel goes along as hotelTransferData, set
        // before the amount.
        const QString cat = code->catPosting();
        if (cat != QLatin1String("TOF") && cat != QLatin1String("TOA"))
            return;
        const PaymentForm form = cat == QLatin1String("TOF") ? PaymentForm::Room : PaymentForm::CityLedger;
        showForm(formClass(form), true, QStringLiteral("hotelTransferData"), rt::Value(c->hotelTransferSelect));
    });
    run(pop.get(), QStringLiteral("initPage"));
}

// ---- loading ----

void OrderViewCheckOutView::load()
{
    // Reads the bill anew from the server; the answer may come after the screen has ended, hence
    // the token.
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::updateGetPosMasterDtoForCo(m_accnt, QString(), UserManager::bizDate(),
                                                [this, alive](rt::ResultEvent& e) {
                                                    if (!alive.expired())
                                                        loadResult(e.result());
                                                });
}

void OrderViewCheckOutView::loadResult(const rt::Value& answer)
{
    // Without a bill in the answer, the screen keeps its old figures and only the closing event
    // goes out.
    auto dto = answer.as<model::PosMasterDto>();
    if (dto && dto->posMaster()) {
        current() = this;
        // Everything below reads these three members, so they are set before the tiles, buttons,
        // rows and form are filled.
        m_dto = dto;
        m_master = dto->posMaster();
        m_lines = dto->paymentLines();
        fillTiles();
        m_billNo = m_master->billno();
        setButtons();
        fillRows();
        m_options = readOptions();
        // On a reload too, the form of the highlighted code opens again and so takes over the new
        // amount due.
        if (m_lists[kPayNowTab]->length() > 0) {
            m_cover->setVisible(false);
            openLoadForm();
        }
        showHeldCharge();
        // Set when a posting has been answered and the bill is read again to see its outcome.
        // Cleared at once, so that a later reload neither prints nor warns again.
        if (m_postAnswered) {
            m_postAnswered = false;
            // Status "O" with an answer fetches the print data; any other status with an answer
            // shows that text as the refusal. An empty answer does neither.
            const bool settled = m_master->sta() == QLatin1String("O");
            // an answer that is no settlement the server shows for is its refusal
            if (settled && !m_postAnswer.isEmpty())
                fetchPrintData();
            else if (!settled && !m_postAnswer.isEmpty())
                widgets::CusAlert::show(m_postAnswer, kRefusalTitle);
        }
    }
    // Sent after each answer, with a bill or without, so a listener can rely on it as the end of a
    // load.
    dispatchEvent(std::make_shared<rt::Event>(CHECK_OUT_BACK_RIDE_EVENT));
}

void OrderViewCheckOutView::showFigures(const rt::Value& answer)
{
    // Takes over new figures without a full load: tiles and rows change, while the open form, the
    // buttons and the bill number stay as they are.
    auto* screen = current();
    auto dto = answer.as<model::PosMasterDto>();
    // Drops an answer that belongs to another bill than the one on the screen, such as one that
    // comes after a switch.
    if (!screen || !dto || !dto->posMaster() || dto->posMaster()->accnt() != screen->m_accnt)
        return;
    screen->m_dto = dto;
    screen->m_master = dto->posMaster();
    screen->m_lines = dto->paymentLines();
    screen->fillTiles();
    screen->fillRows();
    // the order list beside it reads its lines again
    screen->dispatchEvent(std::make_shared<rt::Event>(CHECK_OUT_BACK_RIDE_EVENT));
}

// A held terminal charge of the bill is shown once, when the screen first
// opens on it, before any payment.
void OrderViewCheckOutView::showHeldCharge()
{
    if (m_heldShown)
        return;
    // Set before the call, so that the reloads after a posting or a cancelled payment do not show
    // the charge again; setAccnt clears it.
    m_heldShown = true;
    TerminalPayment::showHeld(m_accnt, m_master->sta(), m_lines);
}

void OrderViewCheckOutView::fillTiles()
{
    // Payments fill the tiles in their order. With two lines the remaining tiles go back to the
    // placeholder, which also wipes cancelled payments; lines past the last tile are not shown.
    for (std::size_t n = 0; n < m_tiles.size(); ++n) {
        auto& t = m_tiles[n];
        if (n < m_lines.size()) {
            t->setNote(m_lines[n]->descript());
            // An empty credit is read as 0, so the parser is not given an empty text.
            t->setPrice(rt::Decimal::parse(m_lines[n]->credit().isEmpty() ? QStringLiteral("0") : m_lines[n]->credit())
                            .toDouble());
        } else {
            t->setNote(widgets::CheckOutItem::PLACEHOLDER);
            t->setPrice(0);
        }
    }
}

void OrderViewCheckOutView::setButtons()
{
    // No bill counts as not settled.
    const bool settled = m_master && m_master->sta() == QLatin1String("O");
    m_upper->setLabel(settled ? kBill : kDiscount);
    m_lower->setLabel(settled ? kRevoke : kPost);
}

void OrderViewCheckOutView::fillRows()
{
    // One value for each entry of kRows, in the same order; a row added there needs its value here
    // at the same place. Both m_master and m_dto must be set.
    const QString values[] = {m_master->accnt(), m_master->tableno(), m_dto->tablenos(),
                              m_dto->amount(),   m_dto->srvamount(), m_dto->taxamount(),
                              m_dto->dscamount(), m_dto->credit(),   amountDue()};
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].second->setText(values[i]);
}

QString OrderViewCheckOutView::amountDue() const
{
    // Empty until a bill has been read.
    return m_dto ? m_dto->amountDue() : QString();
}

QString OrderViewCheckOutView::rowText(const QString& caption) const
{
    // The caption must match in full, with its colon: "应收：" finds the amount due, "应收" finds
    // nothing and gives an empty text.
    for (const auto& [c, row] : m_rows)
        if (c == caption)
            return row->text();
    return QString();
}

// Empty as long as the buttons have not been created.
QString OrderViewCheckOutView::upperLabel() const { return m_upper ? m_upper->label() : QString(); }
QString OrderViewCheckOutView::lowerLabel() const { return m_lower ? m_lower->label() : QString(); }

// ---- the tiles ----

void OrderViewCheckOutView::tileCancel(int n)
{
    // a settled bill's payments are not cancelled from the tiles
    if (!m_master || m_master->sta() == QLatin1String("O") || std::size_t(n) >= m_lines.size())
        return;
    // From here on tile n has a payment of an open bill; with two lines, a press on the third tile
    // (n = 2) has already returned.
    std::weak_ptr<int> alive = m_alive;
    // Once the cancel reports back, the bill is read again, which renews the tiles, the amount due
    // and the form together.
    PaymentLineCancel::start(m_lines[std::size_t(n)], PaymentLineSource::Tile, this, [this, alive] {
        if (!alive.expired())
            load();
    });
}

} // namespace views
