/*
 * Runs the search step of an AR transfer: a keyword query fills the list, a tap picks an account
 * and shows its details, and confirm leads on to the posting form ModeArViewTwo. With the category
 * "TOA" the query goes to the chosen other hotel and confirm opens that form directly; otherwise
 * confirm first asks for the persons related to the account and, if there are some, opens
 * SignBillListView. m_chosen carries the record from tap to confirm and is cleared by a new list,
 * a cancelled signer choice and the hand-over.
 */
#include "view/checkoutview/hotel/HotelInfoPanel.h"
#include "view/checkoutview/hotel/ModeArViewOne.h"

#include "component/CusAlert.h"
#include "component/FillGroup.h"
#include "component/ModeSearchTextInput.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/CodeTransaction.h"
#include "entity/PosHotelTransfer.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Make.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "service/PosMasterFacade.h"
#include "shell/IOpenerFields.h"
#include "view/PopUpParts.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/hotel/ArListHeaderRenderer.h"
#include "view/checkoutview/hotel/ArListRenderer.h"
#include "view/checkoutview/hotel/ModeArViewTwo.h"
#include "view/checkoutview/hotel/SignBillListView.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"
#include "view/checkoutview/member/PageRows.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace views {

namespace {
constexpr double kPad = 10, kKeyH = 40, kHeaderH = 32, kRowH = 36, kPagerH = 30, kButtonH = 38;
constexpr unsigned kEnter = 13;
const QString kTitle = QStringLiteral("提示");

// A plain date "YYYY-MM-DD" at that time of day, local time; invalid otherwise.
QDateTime dayAt(const QString& date, const QTime& time)
{
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("\\d{4}-\\d{2}-\\d{2}")));
    if (!plain.match(date).hasMatch())
        return QDateTime();
    // The pattern checks the shape only; 30 February passes it and is refused here.
    const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? QDateTime(d, time) : QDateTime();
}
} // namespace

// Starts with an empty target, and setHotelTransferData replaces null by another empty one, so
// that the query and the posting form are given an object before any hotel is chosen.
ModeArViewOne::ModeArViewOne() : m_hotelTransferData(std::make_shared<model::PosHotelTransfer>()) {}

// The signer pop-up comes from getInstance and may outlive this form, so the listeners that hold
// this must come off here.
ModeArViewOne::~ModeArViewOne() { stopListening(); }

void ModeArViewOne::createChildren()
{
    ModeStepBase::createChildren();
    m_key = rt::make<widgets::ModeSearchTextInput>();
    m_key->setLabel(QStringLiteral("关键字:"));
    m_key->addEventListener(widgets::ModeSearchTextInput::ICON_CLICK, [this](rt::Event&) { search(); });
    m_key->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
        if (key && key->keyCode == kEnter)
            search();
    });
    addChild(m_key);
    m_header = rt::make<ArListHeaderRenderer>();
    addChild(m_header);
    m_list = makeRowList(ruvo::ComponentClass::of<ArListRenderer>(), kRows, [this] { choose(); });
    addChild(m_list);
    m_pager = makePageBar(m_list);
    addChild(m_pager);
    m_ok = makeOkButton([this] { confirm(); });
    addChild(m_ok);
}

void ModeArViewOne::updateDisplayList()
{
    ModeStepBase::updateDisplayList();
    if (!m_list)
        return;
    const double w = std::max(0.0, width() - 2 * kPad);
    double y = kPad;
    m_key->setX(kPad);
    m_key->setY(y);
    m_key->setWidth(w);
    m_key->setHeight(kKeyH);
    y += kKeyH + 6;
    y = placeRowList(*m_header, *m_list, *m_pager, kPad, y, w, {kHeaderH, kRowH, kRows, 2, 160, kPagerH});
    m_ok->setWidth(100);
    m_ok->setHeight(kButtonH);
    m_ok->setX(kPad + w - 100);
    m_ok->setY(y - 2);
}

// Read from the code at each call, so search and confirm follow the code set last; without a code
// the accounts are those of this hotel.
bool ModeArViewOne::otherHotel() const { return m_ta && m_ta->catPosting() == QLatin1String("TOA"); }

void ModeArViewOne::setHotelTransferData(const std::shared_ptr<model::PosHotelTransfer>& data)
{
    m_hotelTransferData = data ? data : std::make_shared<model::PosHotelTransfer>();
}

void ModeArViewOne::initPage()
{
    if (m_key) {
        m_key->setText(QString());
        if (m_key->textinput)
            m_key->textinput->setText(QString());
        m_key->setFocus();
    }
    // An empty answer takes the same path as a real one: it empties the list, drops the choice and
    // hides the info panel.
    rows(rt::Value());
}

void ModeArViewOne::search()
{
    const QString key = m_key ? m_key->text() : QString();
    if (key.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("请输入要查询的关键字！"), kTitle);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    // Each search takes the next number, and an answer counts only while its number is the latest.
    // With searches 4 and 5 out, the answer to 4 is dropped even when it arrives last, so it
    // cannot replace the rows of the newer keyword.
    const unsigned no = ++m_answerNo;
    auto answer = [this, alive, no](rt::ResultEvent& e) {
        if (!alive.expired() && no == m_answerNo)
            rows(e.result());
    };
    if (otherHotel())
        PosMasterFacade::getArListHotelTransferFk(m_hotelTransferData, key, answer);
    else
        PosMasterFacade::getArFkList(key, answer);
}

void ModeArViewOne::rows(const rt::Value& answer)
{
    m_chosen = rt::Value();
    showObjectRows(m_list.get(), answer);
    // The panel describes the chosen account, and there is none after a new list.
    hotelpanel::show(false);
}

void ModeArViewOne::choose()
{
    const rt::Value row = m_list->selectedItem();
    if (!row.asObject()) {
        m_chosen = rt::Value();
        hotelpanel::show(false);
        return;
    }
    m_chosen = row;
    // The panel is filled before it is shown, so it does not appear with the fields of the account
    // before. Only "descript" differs in name from its source, the row's "name".
    hotelpanel::fill(row, {{"remark", "remark"},
                           {"descript", "name"},
                           {"isPermanent", "isPermanent"},
                           {"limitType", "limitType"},
                           {"credit", "credit"},
                           {"linkMan", "linkMan"},
                           {"name2", "name2"}});
    hotelpanel::show(true);
}

// "T" in isPermanent settles it without a look at the dates. Otherwise an empty arr or dep leaves
// that side open, while one that is not a plain date refuses the account. Both days count in full:
// from 1 May to 3 May runs from 00:00 on the 1st to the last millisecond of the 3rd.
bool ModeArViewOne::withinValidity(const rt::Value& row, const QDateTime& now)
{
    if (fieldText(row, QStringLiteral("isPermanent")) == QLatin1String("T"))
        return true;
    const QString arr = fieldText(row, QStringLiteral("arr")), dep = fieldText(row, QStringLiteral("dep"));
    if (!arr.isEmpty()) {
        const QDateTime start = dayAt(arr, QTime(0, 0, 0));
        if (!start.isValid() || now < start)
            return false;
    }
    if (!dep.isEmpty()) {
        // the whole last second of the day still counts
        const QDateTime end = dayAt(dep, QTime(23, 59, 59, 999));
        if (!end.isValid() || now > end)
            return false;
    }
    return true;
}

void ModeArViewOne::confirm()
{
    if (!m_chosen.asObject()) {
        widgets::CusAlert::show(QStringLiteral("请选择转账记录！"), kTitle);
        return;
    }
    // The answer's callback holds its own row, so the account that was checked here is the one
    // posted, even if m_chosen changes while the query is out.
    const rt::Value row = m_chosen;
    if (!withinValidity(row, rt::Clock::wall())) {
        widgets::CusAlert::show(QStringLiteral("该账户不在有效期内！"), kTitle);
        return;
    }
    hotelpanel::show(false);
    if (otherHotel()) {
        showPosting(row);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getArGuestList(fieldText(row, QStringLiteral("accnt")), QStringLiteral("GUEST_AR"),
                                    [this, alive, row](rt::ResultEvent& e) {
                                        if (!alive.expired())
                                            signers(row, e.result());
                                    });
}

void ModeArViewOne::signers(const rt::Value& row, const rt::Value& answer)
{
    // No array or an empty one means that there is no signer to choose, and the posting form opens
    // at once.
    const auto list = answer.asArray();
    if (!list || list->length() == 0) {
        showPosting(row);
        return;
    }
    // Listeners left from an earlier round must go first; on the same pop-up, one selection would
    // otherwise open the posting form twice.
    stopListening();
    m_signers = SignBillListView::getInstance();
    ruvo::PopUpManager::addPopUp(m_signers, nullptr, true, false);
    ruvo::PopUpManager::centerPopUp(m_signers);
    std::weak_ptr<int> alive = m_alive;
    m_selectedListener = m_signers->addEventListener(SignBillListView::SELECTED, [this, alive, row](rt::Event&) {
        if (alive.expired())
            return;
        // stopListening resets m_signers, so this copy is needed to reach the pop-up afterwards.
        // It is removed only if it is still open.
        auto pop = m_signers;
        stopListening();
        if (pop && pop->isPopUp())
            ruvo::PopUpManager::removePopUp(pop.get());
        showPosting(row);
    });
    m_canceledListener = m_signers->addEventListener(SignBillListView::CANCELED, [this, alive](rt::Event&) {
        if (alive.expired())
            return;
        auto pop = m_signers;
        stopListening();
        if (pop && pop->isPopUp())
            ruvo::PopUpManager::removePopUp(pop.get());
        // Cancelling the signer cancels the account too: the operator has to tap a row again
        // before the next confirm.
        m_chosen = rt::Value();
        m_list->setSelectedIndex(-1);
    });
    m_signers->setListGuestData(list);
}

// Can be called repeatedly: m_signers is null after the first call, and further calls return at
// once until signers opens the pop-up again.
void ModeArViewOne::stopListening()
{
    if (!m_signers)
        return;
    m_signers->removeEventListener(SignBillListView::SELECTED, m_selectedListener);
    m_signers->removeEventListener(SignBillListView::CANCELED, m_canceledListener);
    m_selectedListener = m_canceledListener = 0;
    m_signers.reset();
}

void ModeArViewOne::showPosting(const rt::Value& row)
{
    auto* nav = navigator();
    if (!nav)
        return;
    // The cast gives null when the navigator shows no ModeArViewTwo; nothing is handed over then,
    // but the choice is still dropped below.
    auto* two = dynamic_cast<ModeArViewTwo*>(nav->show(ruvo::ComponentClass::of<ModeArViewTwo>()));
    if (two) {
        two->setAccnt(m_accnt);
        two->setAccnts(m_accnts);
        two->setAmount(m_amount);
        two->setTableNo(m_tableNo);
        two->setPm(m_pm);
        two->setTa(m_ta);
        // Two amounts go over: m_amount is the one to post, the row's "amount" the balance of the
        // account. The account's name becomes the reason text and its number the reason code.
        two->setBlance(fieldText(row, QStringLiteral("amount")));
        two->setReason(fieldText(row, QStringLiteral("name")));
        two->setReasonCode(fieldText(row, QStringLiteral("accnt")));
        two->setHotelTransferData(m_hotelTransferData);
    }
    // Only the choice is dropped; the keyword and the rows stay, so a return to this step finds
    // the list as it was but needs a new tap.
    m_chosen = rt::Value();
    m_list->setSelectedIndex(-1);
}

} // namespace views
