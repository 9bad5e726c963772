/*
 * Turns a typed or physically read card key into a chosen member card and then into the payment
 * step that fits it. Typed keys, button reads and timer reads all meet in search(), and the answer
 * comes back through rows(). A choice goes through confirm(), which may first update the bill and
 * read it again, then through route() to open(), which fills the next step. Service calls, card
 * reads and alerts answer later, so their callbacks hold a weak m_alive and test it before they
 * touch the step. m_cardNoNow holds back automatic reads once a sole match has been taken.
 */
#include "view/checkoutview/member/ModeVipViewOne.h"

#include "component/CusAlert.h"
#include "component/FillGroup.h"
#include "component/ModeSearchTextInput.h"
#include "dto/PosMasterDto.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "posInterface/ReadCardHandle.h"
#include "renderer/ListCellSupport.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "shell/IOpenerFields.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/LoadConfig.h"
#include "view/checkoutview/IPmsAddPanel.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"

namespace views {

namespace {

QString option(const char* catalog, const char* item)
{
    return SysOptionUtil::getSysOptionByCatalogItem(QString::fromLatin1(catalog), QString::fromLatin1(item));
}

QString field(const rt::Value& card, const char* name) { return widgets::fieldText(card, QString::fromLatin1(name)); }

// The text has the form level/description#type/description#, then the main or supplementary mark
// chosen by guestid. Level 1 "Gold", type A "Gift" and an empty guestid give "1/Gold#A/Gift#主卡#".
QString cardText(const rt::Value& card)
{
    return field(card, "cardLevel") + QLatin1Char('/') + field(card, "cardLevelDes") + QLatin1Char('#') +
           field(card, "cardType") + QLatin1Char('/') + field(card, "cardTypeDes") +
           (field(card, "guestid").isEmpty() ? QStringLiteral("#主卡#") : QStringLiteral("#副卡#"));
}

// Null when there is no panel or it is of another type, so callers test it before use.
IPmsAddPanel* panel() { return dynamic_cast<IPmsAddPanel*>(OrderViewCheckOutView::pmsAdd()); }

void setHolderVisible(bool visible)
{
    if (auto* holder = OrderViewCheckOutView::fillGroup1())
        holder->setVisible(visible);
}

// A field of the next step: the six bill fields through the form contract,
// the others by name.
void hand(ruvo::UIComponent* step, const QString& name, const rt::Value& value)
{
    // A step without IOpenerFields is skipped silently, and the result for a name the step does
    // not know is ignored.
    if (auto* fields = dynamic_cast<IOpenerFields*>(step))
        fields->setOpenerField(name, value);
}

} // namespace

ModeVipViewOne::ModeVipViewOne()
{
    // the interval as the workstation set it when the step was made
    const rt::Decimal seconds = rt::Decimal::parse(LoadConfig::isAutoIntervalHotel);
    // The setting is in seconds: "1.5" gives 1500 ms. Text that is no number, zero or a negative
    // value falls back to 2000 ms.
    const double ms = seconds.isNaN() || seconds.sign() <= 0 ? 2000 : seconds.toDouble() * 1000;
    m_timer = std::make_shared<rt::Timer>(ms, 0);
    // The listener captures a bare this, so the weak pointer tells it whether the step still
    // exists.
    std::weak_ptr<int> alive = m_alive;
    m_timer->addEventListener(QStringLiteral("timer"), [this, alive](rt::Event&) {
        if (!alive.expired())
            tick();
    });
}

ModeVipViewOne::~ModeVipViewOne()
{
    if (m_timer)
        m_timer->stop();
}

void ModeVipViewOne::initPage()
{
    // Automatic reading starts without a bill or with one whose status is anything but "O". rows()
    // repeats this test before it restarts the timer.
    if (!m_pm || m_pm->sta() != QLatin1String("O"))
        startTimer();
    clearSearch();
    // An empty number lets tick() read again; a number left from an earlier card would block it.
    m_cardNoNow = QStringLiteral("");
    // The key is only ever locked here. Any other option value leaves its editable state as it
    // was.
    if (option("pos", "cardno_input_arrow") == QLatin1String("F"))
        m_key->setEditable(false);
}

void ModeVipViewOne::startTimer()
{
    if (m_timer && !m_timer->running())
        m_timer->start();
}

void ModeVipViewOne::stopTimer()
{
    if (m_timer)
        m_timer->stop();
}

bool ModeVipViewOne::serving() const
{
    // shown on the stage as the navigator's step, for a bill not settled
    if (!stage())
        return false;
    // One hidden ancestor is enough to stop serving, because hiding a container does not change
    // this step's own visible flag.
    for (const rt::DisplayObject* o = this; o; o = o->parent())
        if (!o->visible())
            return false;
    auto* nav = navigator();
    return nav && nav->currentDisplayObject() == this;
}

void ModeVipViewOne::tick()
{
    if (!serving()) {
        // the step no longer serves its bill: no more reading for it
        stopTimer();
        return;
    }
    // With automatic reading off or a card already taken, the tick does nothing but the timer
    // keeps running, so a later tick checks both conditions afresh.
    if (LoadConfig::isAutoControlHotel != QLatin1String("T") || !m_cardNoNow.isEmpty())
        return;
    std::weak_ptr<int> alive = m_alive;
    ReadCardHandleAuto::readPhysicCard([this, alive](const QString& card) {
        // An empty read is dropped. Otherwise each tick without a card on the reader would start a
        // search and could bring up the no-card message.
        if (!alive.expired() && !card.isEmpty())
            search(card + QStringLiteral("##"));
    });
}

// Two readers serve this button, chosen by the hotel group code. The first leaves the key field
// alone and appends "##" to the card; the second shows the card in the key field and appends "##"
// only when option member/provider is set. Without a provider card "123" is searched as "123",
// with one as "123##".
void ModeVipViewOne::readCard()
{
    std::weak_ptr<int> alive = m_alive;
    if (UserManager::getHotelGroupCode().contains(QLatin1String("OSKEVA"))) {
        ReadCardHandleAuto::readPhysicCard([this, alive](const QString& card) {
            if (!alive.expired())
                search(card + QStringLiteral("##"));
        });
        return;
    }
    ReadCardHandle::readPhysicCard([this, alive](const QString& card) {
        if (alive.expired())
            return;
        // The key field is set before the search because search() also sends the field's current
        // text. An empty read reaches the field too, but starts no search.
        setKeyText(card);
        if (!card.isEmpty())
            search(option("member", "provider").isEmpty() ? card : card + QStringLiteral("##"));
    });
}

// The key searched and the text in the field may differ: a timer read passes its card here without
// changing the field.
void ModeVipViewOne::search(const QString& key) { sendSearch(key, keyText()); }

void ModeVipViewOne::rows(const rt::Value& answer)
{
    // The facts on the panel belong to the earlier selection, so they are hidden before the new
    // rows appear.
    hidePanel();
    showRows(answer);
    if (m_rows->length() == 0) {
        // The timer rests while the message is open, so that automatic reads do not pile up
        // further searches and messages behind it. Closing it with detail 4 resumes reading under
        // the same rule as initPage().
        stopTimer();
        std::weak_ptr<int> alive = m_alive;
        widgets::CusAlert::show(NO_CARD, QStringLiteral("提示"), 4, nullptr, [this, alive](ruvo::UIEvent& e) {
            if (alive.expired() || e.detail != 4)
                return;
            if (!m_pm || m_pm->sta() != QLatin1String("O"))
                startTimer();
        });
        return;
    }
    // Only an exact single match is taken without the operator, and only with this option on. Two
    // or more matches wait for a choice.
    if (m_rows->length() == 1 && option("pos", "vip_search_view") == QLatin1String("T")) {
        m_list->setSelectedIndex(0);
        std::weak_ptr<int> alive = m_alive;
        // The rest runs later, so the selected item is read again then and the step gives up if no
        // card is selected any more.
        callLater([this, alive] {
            if (alive.expired())
                return;
            const rt::Value card = m_list->selectedItem();
            if (!card.asObject())
                return;
            setKeyText(field(card, "cardNo"));
            // From here tick() reads no further card until initPage() empties the number.
            m_cardNoNow = field(card, "cardNo");
            showPanel(card);
            confirm();
            stopTimer();
        });
    }
}

void ModeVipViewOne::selectionChanged()
{
    const rt::Value card = m_list->selectedItem();
    if (!card.asObject()) {
        // a filler row is no choice
        if (m_list->selectedIndex() >= 0)
            m_list->setSelectedIndex(-1);
        hidePanel();
        return;
    }
    showPanel(card);
}

void ModeVipViewOne::showPanel(const rt::Value& card)
{
    if (auto* p = panel()) {
        p->setFact(QStringLiteral("remark"), field(card, "remark"));
        // The card's posMode is shown under the name posModeDescript; the other facts keep the
        // card's own field names.
        p->setFact(QStringLiteral("posModeDescript"), field(card, "posMode"));
        p->setFact(QStringLiteral("salesdescript"), field(card, "salesdescript"));
        p->setFact(QStringLiteral("cardLevelDes"), field(card, "cardLevelDes"));
        p->setFact(QStringLiteral("cardTypeDes"), field(card, "cardTypeDes"));
        p->setFact(QStringLiteral("tempCardNo"), field(card, "tempCardNo"));
    }
    setHolderVisible(true);
}

void ModeVipViewOne::hidePanel() { setHolderVisible(false); }

void ModeVipViewOne::confirm()
{
    const rt::Value card = m_list->selectedItem();
    if (!card.asObject()) {
        widgets::CusAlert::show(NO_CHOICE, QStringLiteral("提示"));
        return;
    }
    // Set before any routing, because open() hands this text to the next step.
    m_cardInfo = cardText(card);
    const QString posMode = field(card, "posMode");
    // The card's mode is applied only to a bill that has none, so a mode already on the bill is
    // never replaced here. If any part of the test fails, the card is routed at once with the
    // amount unchanged.
    if (option("pos", "vip_pay_mode") == QLatin1String("T") && m_pm && m_pm->mode().isEmpty() &&
        !posMode.isEmpty()) {
        // what the server holds, to go back to when it does not take the mode
        const QString mode = m_pm->mode(), cardno = m_pm->cardno(), cardinfo = m_pm->cardinfo();
        m_pm->setMode(posMode);
        // A card number already on the bill stays, together with its card text; only an empty
        // number is filled from the chosen card.
        if (cardno.isEmpty()) {
            m_pm->setCardno(field(card, "cardNo"));
            m_pm->setCardinfo(field(card, "cardDescript"));
        }
        std::weak_ptr<int> alive = m_alive;
        // The fault handler keeps its own hold on the header, so the old values can be put back
        // even when this step is gone.
        auto pm = m_pm;
        // The order is update, read the bill again, then route. The new mode can change what is
        // owed, so the next step must not open with the amount from before. On a fault the card is
        // not routed, and the restored empty mode lets a new confirm try again.
        PosMasterFacade::updatePosMasterInfo(
            m_pm,
            [this, alive, card](rt::ResultEvent&) {
                if (alive.expired())
                    return;
                PosMasterFacade::updateGetPosMasterDtoForCo(
                    m_accnt, QStringLiteral(""), UserManager::bizDate(), [this, alive, card](rt::ResultEvent& e) {
                        if (alive.expired())
                            return;
                        const rt::Value dto = e.result();
                        // the checkout shows what the bill owes under the mode
                        OrderViewCheckOutView::showFigures(dto);
                        auto amountOf = [&dto](const char* name) {
                            return rt::Decimal::parse(widgets::fieldText(dto, QString::fromLatin1(name)));
                        };
                        // What is owed is amount plus service minus discount minus credit: 100,
                        // 10, 20 and 30 give "60.00".
                        m_amount = (amountOf("amount") + amountOf("srvamount") - amountOf("dscamount") -
                                    amountOf("credit"))
                                       .toFixed(2);
                        route(card);
                    });
            },
            [alive, pm, mode, cardno, cardinfo](rt::FaultEvent*) {
                // the server keeps the bill as it was: so does the header
                pm->setMode(mode);
                pm->setCardno(cardno);
                pm->setCardinfo(cardinfo);
                if (!alive.expired())
                    widgets::CusAlert::show(QStringLiteral("更新主单折扣模式失败!"), QStringLiteral("提示"));
            });
        return;
    }
    route(card);
}

// Chooses the step for a card. The password question comes before every other rule, then the
// payment code's category, and the card type last. Without a payment code the category is empty,
// so the card type alone decides.
void ModeVipViewOne::route(const rt::Value& card)
{
    const QString category = m_ta ? m_ta->catPosting() : QString();
    if (field(card, "passwdNeeded") == QLatin1String("T")) {
        std::weak_ptr<int> alive = m_alive;
        checkPassword(card, [this, alive, card] {
            if (!alive.expired())
                routeAfterPassword(card);
        });
        return;
    }
    if (category == QLatin1String("RCP")) {
        open(Step::Points, card, false);
        return;
    }
    // Category RCV needs the card's treat flag to reach the two-account check, while RNT goes
    // there with any card.
    if ((category == QLatin1String("RCV") && field(card, "isTreatAccnt") == QLatin1String("T")) ||
        category == QLatin1String("RNT")) {
        accountCheck(card, false);
        return;
    }
    open(field(card, "cardType") == QLatin1String("QCCARD") ? Step::QcCard : Step::StoredValue, card, false);
}

// Repeats the category rules of route() once the password is accepted. The true flag it passes on
// makes open() leave certain empty figures empty instead of "0".
void ModeVipViewOne::routeAfterPassword(const rt::Value& card)
{
    const QString category = m_ta ? m_ta->catPosting() : QString();
    if (category == QLatin1String("RCP")) {
        open(Step::Points, card, true);
        return;
    }
    if ((category == QLatin1String("RCV") && field(card, "isTreatAccnt") == QLatin1String("T")) ||
        category == QLatin1String("RNT")) {
        accountCheck(card, true);
        return;
    }
    // QC cards too
    open(Step::StoredValue, card, true);
}

void ModeVipViewOne::accountCheck(const rt::Value& card, bool afterPassword)
{
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getCardAccountMasterInfoByCardId(
        field(card, "cardId"), [this, alive, card, afterPassword](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            // The two-account step needs at least two account rows. A missing list or a single row
            // leads to the stored-value step instead, where an empty balance becomes "0".
            const auto list = e.result().asArray();
            if (!list || list->length() < 2) {
                open(Step::StoredValue, card, false);
                return;
            }
            rt::Value treat, base;
            // Rows are matched by tag, not by position. If a tag occurs twice the later row wins,
            // and a tag that does not occur leaves its value empty.
            for (const rt::Value& row : list->items()) {
                const QString tag = widgets::fieldText(row, QStringLiteral("tag"));
                if (tag == QLatin1String("TREAT"))
                    treat = row;
                else if (tag == QLatin1String("BASE"))
                    base = row;
            }
            (void)afterPassword;
            open(Step::TwoAccounts, card, false, treat, base);
        });
}

// Shows the step by class name and fills it. treat and base matter only to the two-account step;
// the other callers leave them empty.
void ModeVipViewOne::open(Step step, const rt::Value& card, bool afterPassword, const rt::Value& treat,
                          const rt::Value& base)
{
    auto* nav = navigator();
    if (!nav)
        return;
    hidePanel();
    const char* name = step == Step::StoredValue ? "ModeVipViewTwo"
                       : step == Step::QcCard    ? "ModeVipViewQC"
                       : step == Step::Points    ? "ModeVipRcpViewTwo"
                                                 : "ModeVipRntViewTwo";
    // When the navigator gives no step, nothing is handed over, but the selection is still cleared
    // below.
    auto* next = nav->showStep(QString::fromLatin1(name));
    if (next) {
        // Null when the step does not implement the form contract; its bill fields are then
        // skipped while the named fields are still offered.
        auto* form = dynamic_cast<ICheckOutForm*>(next);
        // The points step also keeps an empty balance as it is, with or without a password.
        QString balance = field(card, "amount");
        // an empty balance is "0", except on the stored-value step reached
        // after a password by the last rule
        if (balance.isEmpty() && !(step == Step::Points) && !(step == Step::StoredValue && afterPassword))
            balance = QStringLiteral("0");
        const rt::Value reason(accountText(card)), reasonCode(cardKey(card));
        auto text = [&](const QString& name, const QString& v) { hand(next, name, rt::Value(v)); };
        auto common = [&] {
            if (form) {
                form->setAccnt(m_accnt);
                form->setAccnts(m_accnts);
            }
        };
        switch (step) {
        case Step::Points: {
            // Empty points become "0" only when no password was asked; after a password they stay
            // empty.
            QString points = field(card, "pointBalance");
            if (points.isEmpty() && !afterPassword)
                points = QStringLiteral("0");
            common();
            if (form) {
                form->setAmount(m_amount);
                form->setTableNo(m_tableNo);
                form->setPm(m_pm);
            }
            hand(next, QStringLiteral("reason"), reason);
            hand(next, QStringLiteral("reasonCode"), reasonCode);
            text(QStringLiteral("balance"), balance);
            text(QStringLiteral("pointBalance"), points);
            if (form)
                form->setTa(m_ta);
            break;
        }
        case Step::TwoAccounts:
            hand(next, QStringLiteral("treatCardInfo"), treat);
            hand(next, QStringLiteral("baseCardInfo"), base);
            if (form)
                form->setAccnt(m_accnt);
            text(QStringLiteral("chargeProportion"), field(card, "chargeProportion"));
            if (form) {
                form->setAccnts(m_accnts);
                form->setAmount(m_amount);
                form->setTableNo(m_tableNo);
                form->setPm(m_pm);
            }
            hand(next, QStringLiteral("reason"), reason);
            hand(next, QStringLiteral("reasonCode"), reasonCode);
            text(QStringLiteral("balance"), balance);
            if (form)
                form->setTa(m_ta);
            text(QStringLiteral("cardInfo"), m_cardInfo);
            // "init" runs last because by then both account rows, the bill fields and the card
            // text are in place.
            if (auto* fields = dynamic_cast<IOpenerFields*>(next))
                fields->runOpenerOperation(QStringLiteral("init"));
            break;
        case Step::QcCard:
        case Step::StoredValue:
            common();
            // The QC step knows this field as "saleamount", all lower case, unlike the navigator's
            // "saleAmount". It goes before the amount because the QC step adds both together when
            // the amount arrives.
            if (step == Step::QcCard)
                text(QStringLiteral("saleamount"), m_saleAmount);
            if (form) {
                form->setAmount(m_amount);
                form->setTableNo(m_tableNo);
            }
            text(QStringLiteral("temporaryCard"), field(card, "tempCardNo"));
            if (form)
                form->setPm(m_pm);
            hand(next, QStringLiteral("reason"), reason);
            hand(next, QStringLiteral("reasonCode"), reasonCode);
            text(QStringLiteral("balance"), balance);
            if (form)
                form->setTa(m_ta);
            text(QStringLiteral("cardInfo"), m_cardInfo);
            break;
        }
    }
    // With no row selected, coming back to the list calls for a fresh choice before confirm()
    // takes a card.
    m_list->setSelectedIndex(-1);
}

} // namespace views
