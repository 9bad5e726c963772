/*
 * Finds a folio by typed key or by room key card and hands it to ModeFoViewTwo. Both ways end in
 * rows(), which replaces the list, drops the choice and hides the info panel; a tap then sets
 * m_chosen, and confirm() passes that record on with the transfer's own data. Answers arrive
 * asynchronously: m_answerNo lets only the newest folio search fill the list, and a weak copy of
 * m_alive keeps late callbacks off a destroyed page. A card goes through cardRead() and a lock or
 * serial lookup to a room number before folios are searched.
 */
#include "view/checkoutview/hotel/HotelInfoPanel.h"
#include "view/checkoutview/hotel/ModeFoViewOne.h"

#include "component/CusAlert.h"
#include "component/FillGroup.h"
#include "component/ModeSearchTextInput.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/CodeTransaction.h"
#include "entity/PosHotelTransfer.h"
#include "posInterface/DoorCardFPorject.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "service/PosMasterFacade.h"
#include "shell/IOpenerFields.h"
#include "view/PopUpParts.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/hotel/FoListHeaderRenderer.h"
#include "view/checkoutview/hotel/FoListRenderer.h"
#include "view/checkoutview/hotel/ModeFoViewTwo.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"
#include "view/checkoutview/member/PageRows.h"

#include <QTimeZone>

namespace views {

namespace {
constexpr double kPad = 10, kKeyH = 40, kHeaderH = 32, kRowH = 36, kPagerH = 30, kButtonH = 38;
constexpr unsigned kEnter = 13;
const QString kTitle = QStringLiteral("提示");
const QString kMismatch = QStringLiteral("卡中信息不匹配");

void tell(const QString& text, const QString& title = kTitle) { widgets::CusAlert::show(text, title); }

// Reads fourteen digits as local time: 20240305143000 becomes 5 March 2024, 14:30:00. Empty or
// unparsable text gives nullopt, which cardRead() takes as "not told".
std::optional<QDateTime> writerTime(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyyMMddHHmmss"));
    if (!t.isValid())
        return std::nullopt;
    return t;
}
} // namespace

ModeFoViewOne::ModeFoViewOne() : m_hotelTransferData(std::make_shared<model::PosHotelTransfer>()) {}

ModeFoViewOne::~ModeFoViewOne() = default;

void ModeFoViewOne::createChildren()
{
    ModeStepBase::createChildren();
    // Both key rows get the same label and triggers, so they differ only in the card button.
    auto keyEvents = [this](widgets::ModeSearchTextInput& row) {
        row.setLabel(QStringLiteral("关键字:"));
        row.addEventListener(widgets::ModeSearchTextInput::ICON_CLICK, [this](rt::Event&) { search(); });
        row.addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
            auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
            if (key && key->keyCode == kEnter)
                search();
        });
    };
    m_readRow = rt::make<widgets::ModeSearchTextInputReadCard>();
    keyEvents(*m_readRow);
    m_readRow->addEventListener(widgets::ModeSearchTextInputReadCard::CARD_READ_BTN_CLICK,
                                [this](rt::Event&) { readCard(); });
    addChild(m_readRow);
    m_plainRow = rt::make<widgets::ModeSearchTextInput>();
    keyEvents(*m_plainRow);
    addChild(m_plainRow);

    m_header = rt::make<FoListHeaderRenderer>();
    addChild(m_header);
    m_list = makeRowList(ruvo::ComponentClass::of<FoListRenderer>(), kRows, [this] { choose(); });
    addChild(m_list);
    m_pager = makePageBar(m_list);
    addChild(m_pager);
    m_ok = makeOkButton([this] { confirm(); });
    addChild(m_ok);
    // Takes up a transaction that was set before the rows existed, when showKeyRow() had to return
    // early.
    showKeyRow();
}

void ModeFoViewOne::updateDisplayList()
{
    ModeStepBase::updateDisplayList();
    if (!m_list)
        return;
    const double w = std::max(0.0, width() - 2 * kPad);
    double y = kPad;
    // Both rows get the same place, because showKeyRow() shows just one of them at a time.
    for (auto* row : {static_cast<ruvo::UIComponent*>(m_readRow.get()), static_cast<ruvo::UIComponent*>(m_plainRow.get())}) {
        row->setX(kPad);
        row->setY(y);
        row->setWidth(w);
        row->setHeight(kKeyH);
    }
    y += kKeyH + 6;
    y = placeRowList(*m_header, *m_list, *m_pager, kPad, y, w, {kHeaderH, kRowH, kRows, 2, 160, kPagerH});
    m_ok->setWidth(100);
    m_ok->setHeight(kButtonH);
    // Right-aligned with the list: at a width of 600, w is 580 and the button runs from 490 to
    // 590.
    m_ok->setX(kPad + w - 100);
    m_ok->setY(y - 2);
}

// Without a transaction this is false, so the page then works on this hotel's folios.
bool ModeFoViewOne::otherHotel() const { return m_ta && m_ta->catPosting() == QLatin1String("TOF"); }

widgets::ModeSearchTextInput* ModeFoViewOne::keyRow() const
{
    return otherHotel() ? m_plainRow.get() : static_cast<widgets::ModeSearchTextInput*>(m_readRow.get());
}

void ModeFoViewOne::showKeyRow()
{
    // setTa() may come before createChildren(); m_readRow stands for both rows here, since they
    // are made together.
    if (!m_readRow)
        return;
    m_readRow->setVisible(!otherHotel());
    m_plainRow->setVisible(otherHotel());
}

void ModeFoViewOne::setHotelTransferData(const std::shared_ptr<model::PosHotelTransfer>& data)
{
    // Null becomes an empty transfer, as in the constructor, so searchKey() and confirm() have an
    // object to pass on.
    m_hotelTransferData = data ? data : std::make_shared<model::PosHotelTransfer>();
}

void ModeFoViewOne::setTa(const std::shared_ptr<model::CodeTransaction>& ta)
{
    // The base goes first so that showKeyRow() decides by the new transaction.
    ModeStepBase::setTa(ta);
    showKeyRow();
}

void ModeFoViewOne::initPage()
{
    showKeyRow();
    // The hidden row is emptied too, or an old key would turn up when another transaction switches
    // the rows. The text is cleared both on the row and in its inner input.
    for (auto* row : {static_cast<widgets::ModeSearchTextInput*>(m_readRow.get()), m_plainRow.get()})
        if (row) {
            row->setText(QString());
            if (row->textinput)
                row->textinput->setText(QString());
        }
    // An empty value takes the same path as an answer and so resets list, choice and panel
    // together.
    rows(rt::Value());
    if (auto* key = keyRow())
        key->setFocus();
}

void ModeFoViewOne::search()
{
    auto* key = keyRow();
    const QString text = key ? key->text() : QString();
    if (text.isEmpty()) {
        tell(QStringLiteral("请输入要查询的关键字！"));
        return;
    }
    searchKey(text);
}

void ModeFoViewOne::searchKey(const QString& key)
{
    std::weak_ptr<int> alive = m_alive;
    // Each search takes the next number, and its answer counts only while that number is the
    // latest: once search 5 has started, a late answer to search 4 finds m_answerNo at 5 and is
    // dropped. The lifetime test must stay in front, because reading m_answerNo of a destroyed
    // page would be undefined.
    const unsigned no = ++m_answerNo;
    auto answer = [this, alive, no](rt::ResultEvent& e) {
        if (!alive.expired() && no == m_answerNo)
            rows(e.result());
    };
    if (otherHotel())
        PosMasterFacade::getFoListHotelTransferFk(m_hotelTransferData, key, kRsvClasses, answer);
    else
        PosMasterFacade::getFoFkList(key, kRsvClasses, answer);
}

// Lists the folios of a card's room. Both key rows are emptied, so no typed key stands above rows
// that it did not find.
void ModeFoViewOne::searchRoom(const QString& room)
{
    for (auto* row : {static_cast<widgets::ModeSearchTextInput*>(m_readRow.get()), m_plainRow.get()}) {
        row->setText(QString());
        if (row->textinput)
            row->textinput->setText(QString());
    }
    // a key card is of this hotel: its folios are this hotel's
    std::weak_ptr<int> alive = m_alive;
    // Draws from the same counter as searchKey(), so of a typed search and a card search the one
    // started later fills the list.
    const unsigned no = ++m_answerNo;
    PosMasterFacade::getFoFkList(room, kRsvClasses, [this, alive, no](rt::ResultEvent& e) {
        if (!alive.expired() && no == m_answerNo)
            rows(e.result());
    });
}

void ModeFoViewOne::rows(const rt::Value& answer)
{
    // The old choice belongs to the list being replaced; if it stayed, confirm() could hand on a
    // folio that is no longer shown.
    m_chosen = rt::Value();
    showObjectRows(m_list.get(), answer);
    hotelpanel::show(false);
}

void ModeFoViewOne::choose()
{
    const rt::Value row = m_list->selectedItem();
    // A selection without a record counts as no choice, instead of keeping the one before.
    if (!row.asObject()) {
        m_chosen = rt::Value();
        hotelpanel::show(false);
        return;
    }
    m_chosen = row;
    hotelpanel::fill(row, {{"remark", "remark"},
                           {"msgcog", "coMsg"},
                           {"descript", "name"},
                           {"credit", "credit"},
                           {"amount", "amount"},
                           {"market", "market"},
                           {"src", "src"}});
    const QString specials = fieldText(row, QStringLiteral("specials"));
    // Code and description share one field: "A1" with "Quiet" is written as "[A1]Quiet". Without a
    // code there is nothing to put in the brackets.
    if (!specials.isEmpty())
        hotelpanel::write(QStringLiteral("specials"),
                   QLatin1Char('[') + specials + QLatin1Char(']') + fieldText(row, QStringLiteral("specialsDescript")));
    hotelpanel::show(true);
}

void ModeFoViewOne::confirm()
{
    if (!m_chosen.asObject()) {
        tell(QStringLiteral("请选择转账记录！"));
        return;
    }
    auto* nav = navigator();
    if (!nav)
        return;
    // Held in a local copy, so the record stays at hand below even if the page change resets
    // m_chosen.
    const rt::Value row = m_chosen;
    hotelpanel::show(false);
    // The cast gives null if the navigator returns no page or one of another type; then nothing is
    // handed over.
    auto* two = dynamic_cast<ModeFoViewTwo*>(nav->show(ruvo::ComponentClass::of<ModeFoViewTwo>()));
    if (two) {
        two->setAccnt(m_accnt);
        two->setAccnts(m_accnts);
        two->setAmount(m_amount);
        two->setTableNo(m_tableNo);
        two->setPm(m_pm);
        two->setTa(m_ta);
        two->setHotelTransferData(m_hotelTransferData);
        // Room 801 and the name Wang give the text "[801]Wang"; the account number travels
        // separately as the reason code.
        two->setReason(QLatin1Char('[') + fieldText(row, QStringLiteral("rmno")) + QLatin1Char(']') +
                       fieldText(row, QStringLiteral("name")));
        two->setReasonCode(fieldText(row, QStringLiteral("accnt")));
    }
    // Coming back to this page therefore needs a new tap before "确定" goes on again.
    m_chosen = rt::Value();
    m_list->setSelectedIndex(-1);
}

void ModeFoViewOne::readCard()
{
    if (otherHotel())
        return;
    std::weak_ptr<int> alive = m_alive;
    // The member keeps the reader alive while the reply is awaited; another read replaces it. Both
    // callbacks are set before readGuestCard(), so that a quick reply finds them.
    m_card = std::make_shared<DoorCardFPorject>(QStringLiteral("127.0.0.1"));
    m_card->getSocketData2 = [this, alive](const QStringList& result) {
        if (!alive.expired())
            cardRead(result);
    };
    m_card->onNoReply = [alive] {
        if (!alive.expired())
            tell(kNoReply, QStringLiteral("读卡失败"));
    };
    m_card->readGuestCard();
}

// Compares whole local days with both ends included: a stay from 3 to 5 May holds from the start
// of the 3rd to the end of the 5th, whatever hours the card gives.
bool ModeFoViewOne::validStay() const
{
    // a card that never told its stay cannot be shown to be valid
    if (!m_arrival || !m_departure)
        return false;
    const QDate today = rt::Clock::wall().date();
    return today >= m_arrival->toLocalTime().date() && m_departure->toLocalTime().date() >= today;
}

// Takes the success flag from entry 1, the code from entry 2 and up to three fields after them.
// QStringList::value() yields an empty string past the end, so a short list needs no length check.
// Entry 3 changes its meaning with the code: a lock number for 41, 42 and 44, a message for 45,
// and for 46 a serial number on success or a message on failure.
void ModeFoViewOne::cardRead(const QStringList& result)
{
    const bool ok = result.value(1) == QLatin1String("1");
    const QString code = result.value(2);
    // the code only: the fields carry the card's data
    rt::trace(QStringLiteral("ModeFoViewOne: key-card result"), code);
    const QString f3 = result.value(3), f4 = result.value(4), f5 = result.value(5);
    // Overwrites a time only with one that parses, so an empty or malformed field keeps the
    // earlier value.
    const auto keep = [](std::optional<QDateTime>& into, const QString& text) {
        if (auto t = writerTime(text))
            into = t;
    };
    if (code == QLatin1String("41") || code == QLatin1String("42") || code == QLatin1String("44")) {
        if (!ok) {
            tell(kMismatch);
            return;
        }
        // 41 tells arrival and departure, 42 only a departure, and 44 an arrival with a length in
        // hours.
        if (code == QLatin1String("41")) {
            keep(m_arrival, f4);
            keep(m_departure, f5);
        } else if (code == QLatin1String("42")) {
            keep(m_departure, f4);
        } else {
            keep(m_arrival, f4);
            if (m_arrival) {
                bool number = false;
                const int hours = f5.toInt(&number);
                // An arrival at 20:00 with "5" gives a departure at 01:00 the next day. With an
                // empty or non-numeric length the departure equals the arrival, so the card holds
                // on the arrival day only. The product is formed in qint64, because in int it
                // would overflow for very large hour counts.
                m_departure = f5.isEmpty() || !number ? *m_arrival : m_arrival->addSecs(qint64(hours) * 3600);
            }
        }
        // 42 tells no arrival, and m_arrival may stem from an earlier read, so only the departure
        // is tested.
        const bool valid = code == QLatin1String("42")
                               ? m_departure && m_departure->toLocalTime().date() >= rt::Clock::wall().date()
                               : validStay();
        if (!valid) {
            tell(QStringLiteral("卡已经失效，请重新制卡"));
            return;
        }
        byLock(f3);
        return;
    }
    if (code == QLatin1String("45")) {
        tell(f3.isEmpty() ? kMismatch : f3);
        return;
    }
    if (code == QLatin1String("46")) {
        if (ok)
            bySerial(f3);
        else
            tell(f3.isEmpty() ? kMismatch : f3);
        return;
    }
    tell(code);
}

void ModeFoViewOne::byLock(const QString& lock)
{
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getDataByLockNumber(lock, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        const rt::Value room = e.result();
        // Two failures are told apart: no record for the lock, and a record without a room number.
        if (!room.asObject()) {
            tell(QStringLiteral("房间信息不存在"));
            return;
        }
        const QString rmno = fieldText(room, QStringLiteral("rmno"));
        if (rmno.isEmpty()) {
            tell(QStringLiteral("房卡不存在"));
            return;
        }
        searchRoom(rmno);
    });
}

void ModeFoViewOne::bySerial(const QString& serial)
{
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getDataBySerialNumber(serial, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        const auto list = e.result().asArray();
        // Only the first entry counts. An answer that is no array, an empty array and an entry
        // without a room number all end as an empty string and share one message.
        const QString rmno = list && list->length() > 0 ? fieldText(list->at(0), QStringLiteral("rmno")) : QString();
        if (rmno.isEmpty()) {
            tell(QStringLiteral("房号不存在"), QStringLiteral("读卡失败"));
            return;
        }
        searchRoom(rmno);
    });
}

} // namespace views
