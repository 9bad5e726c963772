/*
 * Takes a bill opened from the list through ordering, the amount due and settling, with a member
 * card that can be bound from a slide-in panel. openFromList() clears the state of the bill before
 * and then loads the new one with getMaster(). Binding a card clears m_dueFresh, and okClick()
 * posts cash or a card only while that flag is set. Wallet types go another way: amountDueAnswer()
 * opens the scan form, m_isRpcCheckOut is set, and okClick() then hands the confirmation to that
 * form. Card settling reads its data from cardInfoObject.
 */
#include "view/fastfoodtakeaway/FastFoodViewTakeAway.h"

#include "component/AppPageList.h"
#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "component/TitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "entity/PosPluAll.h"
#include "event/CheckOutEvent.h"
#include "event/QueryViewEvent.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosCodeFacade.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/Service.h"
#include "shell/KeyboardManager.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "util/cache/PosIpUtil.h"
#include "util/config/LoadConfig.h"
#include "view/checkoutview/IModeView.h"
#include "view/checkoutview/ModeScanView.h"
#include "view/fastfood/CounterLines.h"
#include "view/fastfoodforauto/FastFoodVipAutoQueryBase.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/OrderViewTableHeader.h"

#include <algorithm>

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kNoType = QStringLiteral("请先选择付款方式!");

// A null record, a missing field and a null value all give "", so with no card bound the card
// number reads as empty.
QString cardField(const std::shared_ptr<rt::Object>& card, const QString& name)
{
    if (!card)
        return QString();
    const rt::Value v = card->get(name);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

} // namespace

FastFoodViewTakeAway::FastFoodViewTakeAway() : cardInfoObject(rt::Object::make()) {}

FastFoodViewTakeAway::~FastFoodViewTakeAway() = default;

QString FastFoodViewTakeAway::cardText() const { return m_cardRow ? m_cardRow->text() : QString(); }

void FastFoodViewTakeAway::createChildren()
{
    // The base runs first because it makes the account and pager rows that are measured and moved
    // below.
    FastFoodView::createChildren();
    // three rows over the header strip: account, card, pager number
    m_cardRow = counter::headerRow(QStringLiteral("卡号:"), false, 50, 0xFFFFFF, 28);
    m_cardRow->setX(m_accntRow->x());
    m_cardRow->setWidth(m_accntRow->width());
    addChild(m_cardRow);
    // Each row is 28 high and they start at 6, 36 and 66, which leaves 2 pixels between them and
    // ends the last at 94.
    m_accntRow->setHeight(28);
    m_pagerRow->setHeight(28);
    m_accntRow->setY(6);
    m_cardRow->setY(36);
    m_pagerRow->setY(66);
    ensurePanel();
}

// ---- the card panel ----

bool FastFoodViewTakeAway::ensurePanel()
{
    // createChildren() calls this once and headerClick() calls it again, so a panel that could not
    // be made at first gets another try on the next tap.
    if (m_cardPanel)
        return true;
    if (!ScreenRegistry::has(CARD_PANEL)) {
        rt::trace(QStringLiteral("%1 is not registered: the card panel does not open").arg(CARD_PANEL));
        return false;
    }
    if (const auto* cls = ScreenRegistry::find(CARD_PANEL))
        m_cardPanel = cls->create();
    else
        m_cardPanel = ScreenRegistry::makePopUp(CARD_PANEL);
    if (!m_cardPanel)
        return false;
    m_cardPanel->setVisible(false);
    addChild(m_cardPanel);
    // The handlers capture a plain this, so the weak pointer tells them whether the screen still
    // exists before they use it.
    std::weak_ptr<int> alive = m_alive;
    m_cardPanel->addEventListener(CARD_CHANGE_EVENT, [this, alive](rt::Event& e) {
        if (!alive.expired())
            bindCard(e);
    });
    // A close event from a panel that is not open is ignored, so it does not start a second slide.
    m_cardPanel->addEventListener(ruvo::UIEvent::CLOSE, [this, alive](rt::Event&) {
        if (!alive.expired() && m_panelOpen)
            slidePanel(false);
    });
    return true;
}

void FastFoodViewTakeAway::headerClick()
{
    // Taps during a slide are dropped, so the direction is worked out from a settled m_panelOpen.
    if (m_panelMoving || !ensurePanel())
        return;
    slidePanel(!m_panelOpen);
}

void FastFoodViewTakeAway::slidePanel(bool open)
{
    if (m_panelMoving || !m_cardPanel)
        return;
    // Opening turns keyboard operation off. Closing turns it on again only when the configuration
    // has "T"; with another value the flag stays as it is.
    if (open) {
        if (auto* s = stage())
            s->setFocus(nullptr);
        KeyboardManager::operationEnabled = false;
    } else if (LoadConfig::isUseKeyBoard == QLatin1String("T")) {
        KeyboardManager::operationEnabled = true;
    }
    slideOver(m_cardPanel, m_tween, open, m_panelMoving, m_panelOpen);
}

void FastFoodViewTakeAway::bindCard(rt::Event& e)
{
    auto* q = dynamic_cast<model::QueryViewEvent*>(&e);
    if (!q)
        return;
    cardNoNow = q->accnt;
    m_cardRow->setText(q->accnt);
    // A new object replaces the old record whole, so no field of an earlier card can mix with this
    // one.
    cardInfoObject = rt::Object::make();
    cardInfoObject->set(QStringLiteral("cardNo"), rt::Value(q->accnt));
    cardInfoObject->set(QStringLiteral("cardDescript"), rt::Value(q->descript));
    cardInfoObject->set(QStringLiteral("posMode"), rt::Value(q->posMode));
    cardInfoObject->set(QStringLiteral("saldid"), rt::Value(q->saldid));
    cardInfoObject->set(QStringLiteral("salesdescript"), rt::Value(q->salesdescript));
    cardInfoObject->set(QStringLiteral("amount"), rt::Value(q->amount));
    // Without a loaded bill the card is kept and shown on the screen, but there is no bill to
    // write it to or to send.
    if (!m_posMaster)
        return;
    m_posMaster->setCardno(q->accnt);
    m_posMaster->setCardinfo(q->descript);
    m_posMaster->setMode(q->posMode);
    m_posMaster->setSaleid(q->saldid);
    m_posMaster->setSaleinfo(q->salesdescript);
    // the bill now carries this card's mode: the amount due computed before
    // no longer holds, and one on its way is dropped
    m_dueFresh = false;
    ++m_dueSeq;
    PosCodeFacade::updateCode(m_posMaster);
}

void FastFoodViewTakeAway::clearCard()
{
    cardNoNow.clear();
    if (m_cardRow)
        m_cardRow->setText(QString());
    // An empty object instead of null, so that readers of the record find it without fields.
    cardInfoObject = rt::Object::make();
    // the panel forgets the last card it passed on, so any card, that one
    // included, can be chosen for the next bill
    if (auto* p = dynamic_cast<FastFoodVipAutoQueryBase*>(m_cardPanel.get())) {
        p->cardNoNow.clear();
        p->cardNoOld.clear();
    }
}

// ---- opening ----

void FastFoodViewTakeAway::initPage()
{
    // The card is cleared before the base sets up the page, so that work starts without one.
    clearCard();
    FastFoodView::initPage();
}

void FastFoodViewTakeAway::billOpened()
{
    cardNoNow.clear();
    if (m_cardRow)
        m_cardRow->setText(QString());
}

// Everything the bill before left on the screen goes: its card, the panel's
// memory of it, the payment choice, tendered and change, the settling stage
// and the answers still on their way for it.
void FastFoodViewTakeAway::openFromList()
{
    // The raised numbers mark answers for the earlier bill as outdated. The flags below are reset
    // by hand because such an answer can no longer be relied on to do it, and one left set could
    // keep okClick() turning the cashier away.
    ++m_billSeq;
    ++m_dueSeq;
    m_adding = m_sending = m_posting = m_opening = m_memberPosting = false;
    m_dueFresh = false;
    m_isRpcCheckOut = false;
    m_isNowOrder = true;
    m_checkOutAmount = QStringLiteral("0");
    closePanel();
    showMenu();
    m_shoukuan->setVisible(false);
    m_zhaoling->setVisible(false);
    m_pagerRow->setText(QString());
    clearCard();
    initTacode();
    // The opener must have set accnt and tableNo through setOpenerField() by now: the menu
    // receives them here, before the bill is loaded.
    if (auto* m = menu()) {
        m->setAccnt(accnt);
        m->setTableno(tableNo);
    }
    getMaster();
}

bool FastFoodViewTakeAway::setOpenerField(const QString& name, const rt::Value& value)
{
    // A null value empties the field instead of leaving the old text. An unknown name changes
    // nothing and returns false.
    const QString v = value.isNullOrUndefined() ? QString() : value.toString();
    if (name == QLatin1String("accnt"))
        accnt = v;
    else if (name == QLatin1String("tableNo"))
        tableNo = v;
    else if (name == QLatin1String("pcCode")) {
        pcCode = v;
        // The outlet code goes to the menu at once, while the account and table wait for
        // openFromList().
        if (auto* m = menu())
            m->setPcCode(v);
    } else
        return false;
    return true;
}

bool FastFoodViewTakeAway::runOpenerOperation(const QString& name)
{
    // This name runs the whole reset in openFromList() and not the bare load, so the opener cannot
    // bring up a bill on top of the last one's state.
    if (name == QLatin1String("getMaster"))
        openFromList();
    else if (name == QLatin1String("initPage"))
        initPage();
    else
        return false;
    return true;
}

// ---- payment types ----

void FastFoodViewTakeAway::initTacode()
{
    std::shared_ptr<model::CodeTransaction> found;
    // Preselecting index 0 relies on the automatic type standing first in m_taCodes; -1 leaves the
    // list without a choice.
    if (counterTypes(m_taCodes, found))
        m_autoCode = found;
    // preselected by the screen, not by a tap: nothing is sent or computed
    offerTypes(m_taCodes, m_autoCode ? 0 : -1);
}

// ---- ordering ----

void FastFoodViewTakeAway::foodChanged()
{
    // A tap on a dish before the bill has loaded adds nothing.
    if (!m_posMaster || !mayAddDish())
        return;
    auto* m = menu();
    auto dish = m ? m->chosenDish() : nullptr;
    if (!dish)
        return;
    addDish(dish, m->chosenNum(), false);
}

void FastFoodViewTakeAway::kcDescBack()
{
    // Cleared before the reload and the check, so okClick() refuses to post cash or a card until
    // the flag is set again.
    m_dueFresh = false;
    getMaster();
    doCheck();
}

void FastFoodViewTakeAway::orderSent()
{
    getMaster();
    doCheck();
}

// ---- the amount due ----

void FastFoodViewTakeAway::amountDueAnswer(const rt::Value& answer)
{
    if (!takeAmountDue(answer)) {
        widgets::CusAlert::show(QStringLiteral("自动结账主单信息出错,请重试!"), QString());
        return;
    }
    reloadWhenNothingDue();
    // The type is read when the answer arrives, so the choice standing at that moment decides
    // whether the scan form opens.
    const auto ta = selectedType();
    if (ta && isWalletCode(*ta))
        openScanHere();
    // a member category opens no form: the bound card settles through "确定"
}

void FastFoodViewTakeAway::openScanHere()
{
    m_zhaoling->setVisible(false);
    auto* form = dynamic_cast<ModeScanView*>(m_nav->show(ruvo::ComponentClass::of<ModeScanView>()));
    keyboardSwitch();
    if (!form)
        return;
    // Set only once the form is really there, because from then on okClick() passes the
    // confirmation to the view on the right and posts nothing itself.
    m_isRpcCheckOut = true;
    startScanForm(*form);
}

// ---- 确定 ----

void FastFoodViewTakeAway::okClick()
{
    if (busy(m_posting) || busy(m_opening) || busy(m_memberPosting))
        return;
    if (m_isRpcCheckOut) {
        // the scan form shown on the right posts
        if (auto* f = dynamic_cast<IModeView*>(m_nav->currentView()))
            f->doOk();
        return;
    }
    const auto ta = selectedType();
    // only an amount due computed for the bill as it stands is posted
    if (!ta || !m_posMaster || !m_dueFresh) {
        widgets::CusAlert::show(kNoType, kTitle);
        return;
    }
    // Cash and card categories are the two posted from here; any other category leaves without
    // posting.
    const QString cat = ta->catPosting();
    if (cat == QLatin1String("PO")) {
        postCash();
        return;
    }
    // postMember() dereferences m_autoCode, which is why its presence is part of this test.
    if (isCardPosting(cat) && cardPostingAllowed(cardField(cardInfoObject, QStringLiteral("cardNo")), m_autoCode != nullptr))
        postMember();
}

void FastFoodViewTakeAway::postMember()
{
    const QString cardNo = cardField(cardInfoObject, QStringLiteral("cardNo"));
    // Card 8801 with the description Gold gives the reason "[8801]Gold".
    const QString reason = QStringLiteral("[") + cardNo + QStringLiteral("]") +
                           cardField(cardInfoObject, QStringLiteral("cardDescript"));
    // The payment goes under the automatic type's code, not the code of the selected type.
    // m_memberPosting is separate from m_posting, and okClick() tests both.
    postBill({m_autoCode->code(), reason, cardNo, QStringLiteral("KCautoCkeckOut"),
              cardField(cardInfoObject, QStringLiteral("amount"))},
             m_memberPosting, [](rt::FaultEvent& f) {
                 // The detail text is preferred; the general fault text is used when the detail is
                 // empty.
                 widgets::CusAlert::show(f.faultDetail().isEmpty() ? f.faultString() : f.faultDetail(), QString());
             });
}

// ---- 消单 or 退出 ----

void FastFoodViewTakeAway::endCounterWork()
{
    // the revoked bill stays on the screen: back on the home screen's first
    // module, it is loaded again by its number
    for (auto* p = parent(); p; p = p->parent())
        if (auto* frame = dynamic_cast<LoginView*>(p)) {
            // Only the nearest enclosing LoginView is sent home. If the screen sits in none, this
            // step is skipped and the bill is still loaded again.
            frame->homeClick();
            break;
        }
    getMaster();
}

} // namespace views
