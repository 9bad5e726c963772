/*
 * Finds a member card and prices the bill for it before a payment page opens. A single match, a
 * tapped row and confirm all lead to take, which saves the discount mode and has the bill computed
 * again before route, or goes to route directly when there is nothing to change. route asks for
 * the password where needed, and open fills the payment page. Answers come in callbacks: m_alive
 * tells whether the page still exists, m_answerNo whether it is still the same opening, and
 * m_taking blocks a second card meanwhile.
 */
#include "view/fastfood/member/FastFoodModeVipViewOne.h"

#include "component/CusAlert.h"
#include "component/ModeSearchTextInput.h"
#include "dto/PosMasterDto.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "posInterface/ReadCardHandle.h"
#include "renderer/ListCellSupport.h"
#include "ruvo/component/PageList.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosCodeFacade.h"
#include "service/PosMasterFacade.h"
#include "shell/ExceptUtil.h"
#include "shell/UserManager.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"
#include "view/fastfood/member/FastFoodMemberPage.h"
#include "view/fastfood/member/FastFoodModeVipView.h"

namespace views {

namespace {

QString field(const rt::Value& card, const char* name) { return widgets::fieldText(card, QString::fromLatin1(name)); }

// A discount mode the card really carries (the server may send "null").
bool hasMode(const QString& mode)
{
    return !mode.trimmed().isEmpty() && mode != QLatin1String("null");
}

QString twoDecimals(const QString& v)
{
    // Blank text counts as 0 and gives "0.00", "12.5" gives "12.50", and text that is no number
    // comes back unchanged.
    const rt::Decimal d = rt::Decimal::parse(v.trimmed().isEmpty() ? QStringLiteral("0") : v);
    return d.isNaN() ? v : d.toFixed(2);
}

// A fault of the card's calls: the general error notice.
std::function<void(rt::FaultEvent*)> generalFault(std::function<void()> ended)
{
    return [ended = std::move(ended)](rt::FaultEvent* f) {
        // ended runs first and unconditionally, so the page can take a card again even when the
        // fault carries no message to show.
        ended();
        if (f && f->errorMessage())
            ExceptUtil::routeAsUnhandled(f->errorMessage(), std::static_pointer_cast<rt::FaultEvent>(f->clone()));
    };
}

} // namespace

FastFoodModeVipViewOne::FastFoodModeVipViewOne() = default;

FastFoodModeVipViewOne::~FastFoodModeVipViewOne() = default;

void FastFoodModeVipViewOne::initPage()
{
    // answers of an earlier opening no longer count
    ++m_answerNo;
    m_taking = false;
    m_chargeText.clear();
    // the bill's own mode, before a card of this bill gave it one
    if (m_pm && m_pm->accnt() != m_modeBill) {
        // Kept once per account: reopening the search for the same bill must not record a card's
        // mode as the bill's own.
        m_modeBill = m_pm->accnt();
        m_billMode = m_pm->mode();
    }
    m_key->setEditable(true);
    clearSearch();
}

void FastFoodModeVipViewOne::readCard()
{
    std::weak_ptr<int> alive = m_alive;
    ReadCardHandle::readPhysicCard([this, alive](const QString& card) {
        if (alive.expired())
            return;
        setKeyText(card);
        if (!card.isEmpty())
            search(card);
    });
}

void FastFoodModeVipViewOne::search(const QString& key) { sendSearch(key, key); }

void FastFoodModeVipViewOne::rows(const rt::Value& answer)
{
    showRows(answer);
    // no card: the empty list says it
    if (m_rows->length() != 1)
        return;
    m_list->setSelectedIndex(0);
    std::weak_ptr<int> alive = m_alive;
    const unsigned no = m_answerNo;
    // The take waits for callLater, and by then the page may be gone or opened again, in which
    // case the old match is dropped.
    callLater([this, alive, no] {
        if (alive.expired() || no != m_answerNo)
            return;
        const rt::Value card = m_list->selectedItem();
        if (card.asObject())
            take(card);
    });
}

void FastFoodModeVipViewOne::selectionChanged()
{
    const rt::Value card = m_list->selectedItem();
    if (!card.asObject()) {
        if (m_list->selectedIndex() >= 0)
            m_list->setSelectedIndex(-1);
        widgets::CusAlert::show(NO_VALID_CHOICE, QStringLiteral("提示"));
        return;
    }
    take(card);
}

void FastFoodModeVipViewOne::confirm()
{
    const rt::Value card = m_list->selectedItem();
    if (!card.asObject()) {
        widgets::CusAlert::show(NO_CHOICE, QStringLiteral("提示"));
        return;
    }
    take(card);
}

void FastFoodModeVipViewOne::take(const rt::Value& card)
{
    if (m_taking)
        return;
    // the bill is priced for this card: its mode, or without one the bill's
    // own, taking back the mode an earlier card gave it
    const QString cardMode = field(card, "posMode");
    const bool own = hasMode(cardMode);
    if (!m_pm) {
        route(card);
        return;
    }
    // With a bill mode of "A", a card with mode "B" gives "B", and a following card without a mode
    // gives "A" again. If the account is not the remembered one, the current mode stays.
    const QString posMode = own ? cardMode : m_pm->accnt() == m_modeBill ? m_billMode : m_pm->mode();
    // Only a card without its own mode skips the server here; one with a mode is saved and
    // recomputed even if the bill already has that mode.
    if (!own && posMode == m_pm->mode()) {
        route(card);
        return;
    }
    m_taking = true;
    // This copy lets the fault handler restore the header it changed, even if m_pm has been set to
    // another bill since.
    auto pm = m_pm;
    const QString oldMode = pm->mode();
    pm->setMode(posMode);
    std::weak_ptr<int> alive = m_alive;
    const unsigned no = m_answerNo;
    auto ended = [this, alive] {
        if (!alive.expired())
            m_taking = false;
    };
    PosCodeFacade::updateCode(
        m_pm,
        [this, alive, no, card, ended](rt::ResultEvent&) {
            if (alive.expired() || no != m_answerNo)
                return ended();
            // The recomputation is asked for only after updateCode has succeeded, so that it can
            // use the saved mode.
            PosMasterFacade::updateGetPosMasterDtoForCo(
                m_accnt, QStringLiteral(""), UserManager::bizDate(),
                [this, alive, no, card, ended](rt::ResultEvent& e) {
                    ended();
                    if (!alive.expired() && no == m_answerNo)
                        recomputed(card, e.result());
                },
                generalFault(ended));
        },
        // the server keeps the bill's mode: so does the header
        generalFault([ended, pm, oldMode] {
            // Only a failed updateCode takes the mode back; after a failed recomputation the saved
            // mode stands.
            pm->setMode(oldMode);
            ended();
        }));
}

void FastFoodModeVipViewOne::recomputed(const rt::Value& card, const rt::Value& answer)
{
    const auto dto = answer.as<model::PosMasterDto>();
    const auto header = dto ? dto->posMaster() : nullptr;
    if (!header)
        return;
    // The answer must match the bill still held here, by id and account, before its figures are
    // used.
    if (!m_pm || header->id() != m_pm->id() || header->accnt() != m_pm->accnt()) {
        widgets::CusAlert::show(RECOMPUTE_ERROR, QStringLiteral("提示信息:"));
        return;
    }
    // Set before route, because open hands m_amount to the payment page.
    m_amount = header->amountDue();
    if (auto* nav = dynamic_cast<FastFoodModeVipView*>(navigator()))
        nav->amountRecomputed(answer);
    // An amount of 100, a service charge of 10 and a discount of 20 give
    // "消费金额:100.00+服务费:10.00-VIP折扣:20.00".
    m_chargeText = QStringLiteral("消费金额:") + twoDecimals(header->amount()) + QStringLiteral("+服务费:") +
                   twoDecimals(header->srvamount()) + QStringLiteral("-VIP折扣:") + twoDecimals(header->dscamount());
    route(card);
}

void FastFoodModeVipViewOne::route(const rt::Value& card)
{
    // Only the exact value "T" asks for a password; an empty or different field opens the page at
    // once.
    if (field(card, "passwdNeeded") != QLatin1String("T")) {
        open(card, false);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    checkPassword(card, [this, alive, card] {
        if (!alive.expired())
            open(card, true);
    });
}

void FastFoodModeVipViewOne::open(const rt::Value& card, bool afterPassword)
{
    auto* nav = navigator();
    if (!nav)
        return;
    const bool points = m_ta && m_ta->catPosting() == QLatin1String("RCP");
    auto* next = dynamic_cast<FastFoodMemberPage*>(
        nav->showStep(points ? QStringLiteral("FastFoodModeVipRcpViewTwo") : QStringLiteral("FastFoodModeVipViewTwo")));
    if (next) {
        QString balance = field(card, "amount");
        QString pointBalance = field(card, "pointBalance");
        // empty figures read as 0, except after a password and the points page's balance
        if (!afterPassword) {
            if (balance.isEmpty() && !points)
                balance = QStringLiteral("0");
            if (pointBalance.isEmpty())
                pointBalance = QStringLiteral("0");
        }
        next->setAccnt(m_accnt);
        next->setAccnts(m_accnts);
        next->setAmount(m_amount);
        next->setTableNo(m_tableNo);
        next->setPm(m_pm);
        next->setReason(accountText(card));
        next->setReasonCode(cardKey(card));
        next->setBalance(balance);
        next->setPointBalance(pointBalance);
        next->setTa(m_ta);
        // The raw field is used here, so an empty amount stays empty in the remark although the
        // balance may have become 0.
        next->setNote(m_chargeText + QStringLiteral(" 本次余额:") + field(card, "amount"));
    }
    // Leaves no card selected, so a confirm after coming back needs a new choice.
    m_list->setSelectedIndex(-1);
}

} // namespace views
