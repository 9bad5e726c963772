/*
 * Builds the counter screen, opens a bill and keeps the display in step with the bill the server
 * returns. initPage empties the screen and asks for a new bill; the number that comes back sets
 * accnt and tableNo, and getMaster then loads the bill by them. loadAnswer replaces the header,
 * the lines and the panel's header together. Answers arrive later than the calls, so m_billSeq
 * marks the current opening and m_loadSeq the latest load, and outdated answers are dropped.
 * m_isNowOrder tells ordering from settling and decides whether a load goes on to the settling
 * steps.
 */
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

// A missing, null or undefined property reads as an empty string, so callers can compare without a
// test of their own.
QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

} // namespace

FastFoodView::FastFoodView()
    : CounterScreen({LEFT_WIDTH, 100, 46, ROWS, {140, 185, 245}, {45, 60, 80}, 170, 175, LEFT_WIDTH - 180, 32, 28, 64,
                     QStringLiteral("0-9."), true},
                    {true, false})
{
}

FastFoodView::~FastFoodView()
{
    // The token goes first, so a callback that arrives during the rest of the destruction already
    // finds it expired.
    m_alive.reset();
    // The service dispatcher is not owned by this screen, so the listener has to be taken off by
    // hand. An id of 0 means that the scan form never registered one.
    if (m_scanFaultListener)
        Service::dispatcher().removeEventListener(model::ServiceErrorEvent::SERVICE_ERROR, m_scanFaultListener);
}

// ---- building ----

void FastFoodView::createChildren()
{
    ruvo::UIComponent::createChildren();

    addStrip();
    m_accntRow = counter::headerRow(QStringLiteral("帐号:"), false, 50, 0xFFFFFF, 30);
    // A placeholder until loadAnswer writes the account number of the first loaded bill.
    m_accntRow->setText(QStringLiteral("第一次进入"));
    m_pagerRow = counter::headerRow(QStringLiteral("牌号:"), true, 50, 0xFFFFFF, 30);
    m_pagerRow->setRestrict(QStringLiteral("0-9a-zA-Z"));
    for (const auto& row : {m_accntRow, m_pagerRow}) {
        row->setX(80);
        // 330 - 80 - 70 = 180, so the two rows cover x = 80 to 260 of the strip.
        row->setWidth(LEFT_WIDTH - 80 - 70);
        addChild(row);
    }
    m_accntRow->setY(18);
    m_pagerRow->setY(54);

    const double payY = addCounterParts();
    m_shoukuan->addEventListener(rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { shoukuanFocusIn(); });
    m_shoukuan->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { shoukuanFocusOut(); });
    // Enter works out the change just as leaving the field does, with the focus still in it.
    m_shoukuan->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { shoukuanFocusOut(); });
    for (const auto& b : {m_ok, m_revoke}) {
        b->setHeight(40);
        b->setY(payY + 102);
    }
    // The first button ends at 175 + 56 = 231 and the second starts at 235. That one is 330 - 238
    // = 92 wide and ends at 327, just inside LEFT_WIDTH.
    m_ok->setX(175);
    m_ok->setWidth(56);
    m_revoke->setX(235);
    m_revoke->setWidth(LEFT_WIDTH - 238);
    m_nav->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { keyboardSwitch(); });

    // A derived screen may answer false, and m_info then stays null; code that uses the panel must
    // test it first. The question is asked here and not in the constructor, where a derived
    // override would not be called yet.
    if (hasInfoPanel()) {
        m_info = rt::make<FastFoodTableInfoView>();
        m_info->setVisible(false);
        addChild(m_info);
        m_info->addEventListener(FastFoodTableInfoView::MASTER_CHANGED, [this](rt::Event&) { masterChanged(); });
        m_info->addEventListener(ruvo::UIEvent::CLOSE, [this](rt::Event&) {
            // A CLOSE from a panel that is already shut starts no slide.
            if (m_isOpen)
                slideInfo(false);
        });
    }
    showMenu();
}

// ---- the bill panel ----

void FastFoodView::headerClick()
{
    // A tap while m_isOpening is set is dropped, so the direction is never chosen from a panel
    // that is still moving.
    if (!m_info || m_isOpening)
        return;
    slideInfo(!m_isOpen);
}

void FastFoodView::slideInfo(bool open)
{
    if (!m_info || m_isOpening)
        return;
    // Neither flag is written in this method; both are handed to slideOver with the tween. The
    // callback makes the panel read its fields from the header again.
    slideOver(m_info, m_infoTween, open, m_isOpening, m_isOpen, [this] { m_info->initView(); });
}

// The header was saved: the bill is sent and computed again (a changed
// discount mode shows in the amount due); a payment form open on the old
// amount is closed.
void FastFoodView::masterChanged()
{
    leaveSettlingForm();
    updateOrderToCheckOut();
    // Loads the bill even when updateOrderToCheckOut returned early for want of a right.
    getMaster();
}

void FastFoodView::setVisible(bool visible)
{
    CounterScreen::setVisible(visible);
    // Hidden whether the screen is being shown or put away; openScanForm and openMemberForm make
    // it visible again when a form is needed.
    if (m_formNav)
        m_formNav->setVisible(false);
}

// ---- opening and loading ----

void FastFoodView::initPage()
{
    // Raised before anything else, so the answer to an earlier opening, or to a terminal payment
    // started for the earlier bill, no longer matches and is ignored.
    ++m_billSeq;
    startOver();
    m_isNowOrder = true;
    // A panel in the middle of a slide is left to its tween. Otherwise it is shut at once and
    // parked at the right edge, outside the screen.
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
    // Without the right to create, the screen stays empty of a bill, but the payment types are
    // still offered below.
    if (RightCheck::granted(QStringLiteral("pos!posOrder!create")))
        createNewPosMaster();
    initTacode();
}

void FastFoodView::createNewPosMaster()
{
    if (!serverRegistered())
        return;
    // a header made afresh for every bill: no account number of the bill
    // before; an opening still under way for an earlier initPage is dropped
    // on its answer: only the bill of the latest one is taken
    auto request = model::PosMaster::fastFoodRequest(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                                     UserManager::bizDate(), UserManager::getCashier(),
                                                     LoadConfig::kcPccode, UserManager::getUserCode());
    // Taken by value for the comparison on the answer. If initPage runs twice and the counter goes
    // from 4 to 5, the first opening compares 4 with 5 and is dropped, and the second is accepted.
    const int bill = m_billSeq;
    counter::openBill(request, m_alive, m_opening, [this, bill] { return bill == m_billSeq; },
                      [this, request](const QString& number) {
                          accnt = number;
                          // The last four characters serve as the table number: "KC20001234" gives
                          // "1234". A shorter number is used whole.
                          tableNo = number.right(4);
                          pcCode = request->pccode();
                          if (auto* m = menu()) {
                              m->setMasterType(QStringLiteral("KC"));
                              m->setPcCode(pcCode);
                              m->setAccnt(accnt);
                              m->setTableno(tableNo);
                          }
                          // The hook runs once accnt, tableNo, pcCode and the menu are set, but
                          // before the load, so m_posMaster is still null here.
                          billOpened();
                          getMaster();
                      });
}

void FastFoodView::getMaster()
{
    // Each load outdates the one before: if a second starts before the first has answered, only
    // the second is shown. reloadWhenNothingDue draws on the same counter.
    const int seq = ++m_loadSeq;
    // Settling must hold both at the call and at the answer. If the operator goes back to ordering
    // in between, the bill is still shown but the question about lines of no amount is not asked.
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
    // An answer without a bill header leaves the bill on the screen untouched.
    if (!dto || !dto->posMaster())
        return;
    m_dto = dto;
    m_posMaster = dto->posMaster();
    m_header->setPosMaster(m_posMaster);
    m_header->setTableNo(tableNo);
    // The panel gets the same header object, so what it edits is what this screen goes on using.
    if (m_info)
        m_info->setPosMaster(m_posMaster);
    m_accntRow->setText(m_posMaster->accnt());
    m_pagerRow->setText(QString());
    setLines(counter::billLines(*dto));
    // Comes last because settlingLoad looks through the lines and the header status just put in
    // place.
    if (settlingSteps)
        settlingLoad();
}

// A line of a bill without a status or of a settled one takes no pop-up.
bool FastFoodView::linesOpen() const { return m_posMaster && !m_posMaster->sta().isEmpty() && CounterScreen::linesOpen(); }

bool FastFoodView::unsentForRedo(const rt::Value& line) const
{
    // An order number of "0" marks a line as unsent. A line without the property reads as empty
    // and is left to the base screen's rule.
    return field(line, QStringLiteral("orderno")) == QLatin1String("0") || CounterScreen::unsentForRedo(line);
}

void FastFoodView::kcDescBack()
{
    // The old amount due no longer counts, and okClick refuses to post until it is fresh again.
    // doCheck must precede getMaster: it clears m_isNowOrder, which getMaster reads to treat the
    // load as part of settling.
    m_dueFresh = false;
    doCheck();
    getMaster();
}

} // namespace views
