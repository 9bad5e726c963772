/*
 * Finds member cards by key and lists them in pages. sendSearch chooses the service call from
 * system options, the payment code's category and the bill; one route first asks for a password in
 * a pop-up. Requests from both sendSearch and pyrnSearch draw on one counter, m_answerNo, and an
 * answer reaches rows only while its number is the latest and the step is alive. checkPassword
 * runs a callback once the shared password check reports a match for this step.
 */
#include "view/checkoutview/member/MemberSearchStep.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/ModeSearchTextInput.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "renderer/ListCellSupport.h"
#include "renderer/VipListHeaderRenderer.h"
#include "renderer/VipListRenderer.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "service/PosMasterFacade.h"
#include "util/cache/SysOptionUtil.h"
#include "view/checkoutview/member/ModeVipPassWordPyrn.h"
#include "view/checkoutview/member/ModeVipViewPassCheck.h"
#include "view/checkoutview/member/PageRows.h"

namespace views {

namespace {

constexpr double kPadding = 10;
constexpr double kRowHeight = 40;
constexpr double kCellHeight = 35;
// The same count goes to makeRowList and placeRowList, so the list and the space laid out for it
// agree.
constexpr int kRows = 5;

QString option(const char* catalog, const char* item)
{
    return SysOptionUtil::getSysOptionByCatalogItem(QString::fromLatin1(catalog), QString::fromLatin1(item));
}

} // namespace

MemberSearchStep::MemberSearchStep() : m_rows(rt::Array::make())
{
    setWidth(400);
    setHeight(420);
}

MemberSearchStep::~MemberSearchStep() = default;

QString MemberSearchStep::cardField(const rt::Value& card, const char* name)
{
    return widgets::fieldText(card, QString::fromLatin1(name));
}

// Number 1001 with the description Gold gives "[1001]Gold".
QString MemberSearchStep::accountText(const rt::Value& card)
{
    return QLatin1Char('[') + cardField(card, "cardNo") + QLatin1Char(']') + cardField(card, "cardDescript");
}

QString MemberSearchStep::cardKey(const rt::Value& card)
{
    const QString id = cardField(card, "cardId");
    // The card id comes first; a record with an empty one is known by its card number instead.
    return id.isEmpty() ? cardField(card, "cardNo") : id;
}

void MemberSearchStep::createChildren()
{
    ModeStepBase::createChildren();
    m_key = rt::make<widgets::ModeSearchTextInputForRead>();
    m_key->setLabel(QStringLiteral("关键字:"));
    m_key->setHeight(kRowHeight);
    m_key->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { enter(); });
    m_key->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        if (static_cast<rt::KeyboardEvent&>(e).keyCode == rt::Keyboard::ENTER)
            enter();
    });
    // The icon passes the text on as it stands, empty included; the notice for an empty key is
    // given in enter().
    m_key->addEventListener(widgets::ModeSearchTextInput::ICON_CLICK, [this](rt::Event&) { search(keyText()); });
    m_key->addEventListener(widgets::ModeSearchTextInputForRead::VIP_CARD_READ_CLICK, [this](rt::Event&) { readCard(); });
    addChild(m_key);

    m_header = rt::make<widgets::VipListHeaderRenderer>();
    m_header->setHeight(kCellHeight);
    addChild(m_header);
    m_list = makeRowList(ruvo::ComponentClass::of<widgets::VipListRenderer>(), kRows, [this] { selectionChanged(); }, m_rows);
    addChild(m_list);
    m_pager = makePageBar(m_list);
    addChild(m_pager);
    m_ok = makeOkButton([this] { confirm(); });
    m_ok->setWidth(120);
    m_ok->setHeight(kRowHeight);
    addChild(m_ok);
}

void MemberSearchStep::updateDisplayList()
{
    ModeStepBase::updateDisplayList();
    const double w = width() - 2 * kPadding;
    // The key row takes 10 to 50, so the list block starts at 10 + 40 + 10 = 60. At width 400 the
    // inner width is 380 and the 120 wide button below starts at 10 + (380 - 120) / 2 = 140.
    double y = kPadding;
    m_key->setX(kPadding);
    m_key->setY(y);
    m_key->setWidth(w);
    y += kRowHeight + 10;
    y = placeRowList(*m_header, *m_list, *m_pager, kPadding, y, w, {kCellHeight, kCellHeight, kRows, 6, 0, 30});
    y += 30 + 10;
    m_ok->setX(kPadding + (w - m_ok->width()) / 2);
    m_ok->setY(y);
}

QString MemberSearchStep::keyText() const
{
    // A null text becomes an empty one, so callers need to test for empty only.
    const QString t = m_key->text();
    return t.isNull() ? QStringLiteral("") : t;
}

void MemberSearchStep::setKeyText(const QString& text)
{
    m_key->setText(text);
    if (m_key->textinput)
        m_key->textinput->setText(text);
}

void MemberSearchStep::enter()
{
    if (keyText().isEmpty()) {
        widgets::CusAlert::show(NO_KEY, QStringLiteral("提示"));
        return;
    }
    search(keyText());
}

void MemberSearchStep::clearSearch()
{
    setKeyText(QStringLiteral(""));
    m_key->setFocus();
    m_rows = rt::Array::make();
    // The selection goes before the new rows come in, so an old index cannot point into them.
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(m_rows);
    m_list->setCurrentPage(1);
}

void MemberSearchStep::sendSearch(const QString& key, const QString& outsideKey)
{
    std::weak_ptr<int> alive = m_alive;
    // Answers may come back out of order. With searches 4 and 5 out, a late answer 4 finds
    // m_answerNo at 5 and is dropped. The number is drawn before the route is chosen, so opening
    // the password pop-up also voids an earlier search, even if the pop-up is then closed.
    const unsigned no = ++m_answerNo;
    auto answer = [this, alive, no](rt::ResultEvent& e) {
        if (!alive.expired() && no == m_answerNo)
            rows(e.result());
    };
    const QString category = m_ta ? m_ta->catPosting() : QString();
    // Either the system option or the category of the payment code is enough to make the search an
    // outside one; without a code the category is empty and only the option counts.
    const bool outside = option("member", "interface_mod") == QLatin1String("VESKORA") ||
                         category == QLatin1String("VSK");
    const QString byPos = option("pos", "vs_cardsearch_by_pos");
    const QString pccode = m_pm ? m_pm->pccode() : QString();
    // An outside search with the option empty or "F" sends just the key and pccode; "T" adds the
    // account and the bill's type1. With another value, such as "X", the choice falls to the
    // category test below. The outside calls get outsideKey, the last one gets key.
    if (outside && (byPos.isEmpty() || byPos == QLatin1String("F")))
        PosMasterFacade::getVeskoraCardFkList(outsideKey, pccode, answer);
    else if (outside && byPos == QLatin1String("T"))
        PosMasterFacade::getVeskoraCardFkListByPos(m_accnt, pccode, m_pm ? m_pm->type1() : QString(), outsideKey,
                                                   answer);
    else if (category == QLatin1String("PY"))
        pyrnSearch();
    else
        PosMasterFacade::getCardFkWithPccodeList(key, pccode, answer);
}

void MemberSearchStep::pyrnSearch()
{
    auto pop = ModeVipPassWordPyrn::getInstance();
    // The ids are shared because detach is built before the listeners exist: it copies the pointer
    // now and reads the ids when an event comes, by which time both are filled in.
    auto ids = std::make_shared<std::pair<rt::ListenerId, rt::ListenerId>>(0, 0);
    std::weak_ptr<int> alive = m_alive;
    // The listeners are stored on the pop-up, so a strong pointer captured in them would make it
    // keep itself alive.
    std::weak_ptr<ModeVipPassWordPyrn> weak = pop;
    auto detach = [weak, ids] {
        if (auto p = weak.lock()) {
            p->removeEventListener(ruvo::UIEvent::ENTER, ids->first);
            p->removeEventListener(ruvo::UIEvent::CLOSE, ids->second);
            ruvo::PopUpManager::removePopUp(p.get());
        }
    };
    ids->first = pop->addEventListener(ruvo::UIEvent::ENTER, [this, alive, detach, weak](rt::Event&) {
        auto p = weak.lock();
        // Detaching comes before the alive test: the pop-up comes from getInstance, and must close
        // and lose these listeners even when the step is gone. p keeps it alive until the password
        // is read below.
        detach();
        if (alive.expired() || !p)
            return;
        m_passWord = p->passWord();
        // A fresh number is drawn when the request is sent, not when the pop-up opened, so
        // whatever was asked in between is voided.
        const unsigned no = ++m_answerNo;
        PosMasterFacade::getCardPyrnList(keyText(), m_passWord, QStringLiteral("T"),
                                         [this, alive, no](rt::ResultEvent& e) {
                                             if (!alive.expired() && no == m_answerNo)
                                                 rows(e.result());
                                         });
    });
    ids->second = pop->addEventListener(ruvo::UIEvent::CLOSE, [this, alive, detach](rt::Event&) {
        detach();
        if (!alive.expired())
            m_key->setFocus();
    });
    ruvo::PopUpManager::addPopUp(pop, this, true);
    ruvo::PopUpManager::centerPopUp(pop);
    pop->setFocus();
}

void MemberSearchStep::showRows(const rt::Value& answer)
{
    m_rows = rt::Array::make();
    // An answer that is not an array leaves the list empty, and elements that are not objects are
    // skipped: two cards with a null between them give two rows.
    if (const auto list = answer.asArray())
        for (const rt::Value& r : list->items())
            if (r.asObject())
                m_rows->push(r);
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(m_rows);
    m_list->setCurrentPage(1);
}

void MemberSearchStep::checkPassword(const rt::Value& card, std::function<void()> matched)
{
    auto check = ModeVipViewPassCheck::getInstance();
    // one check at a time: a check left by cancel no longer answers
    if (m_passCheckListener)
        check->removeEventListener(ModeVipViewPassCheck::PASS_WORD_CHEK_TRUE, m_passCheckListener);
    std::weak_ptr<int> alive = m_alive;
    std::weak_ptr<ModeVipViewPassCheck> weak = check;
    const void* me = this;
    m_passCheckListener = check->addEventListener(
        ModeVipViewPassCheck::PASS_WORD_CHEK_TRUE, [this, alive, weak, me, matched = std::move(matched)](rt::Event&) {
            auto c = weak.lock();
            // The check is shared between steps, so a match counts only if the check was opened
            // with this step's own pointer, the one passed to open below.
            if (alive.expired() || !c || !c->isFor(me))
                return;
            c->removeEventListener(ModeVipViewPassCheck::PASS_WORD_CHEK_TRUE, m_passCheckListener);
            // Cleared before matched runs, because matched may start another check: clearing
            // afterwards would lose the new listener's id, and the next call could not remove it.
            m_passCheckListener = 0;
            matched();
        });
    // the password as the card record holds it (absent: no entry matches)
    const rt::Value pw =
        widgets::hasField(card, QStringLiteral("password")) ? card.get(QStringLiteral("password")) : rt::Value();
    // Opened last, with the listener already in place, so a match cannot be reported before
    // someone listens.
    check->open(me, this, pw.isNullOrUndefined() ? QString() : pw.toString());
}

} // namespace views
