#include "view/fastfood/member/FastFoodModeVipViewOne.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/ModeSearchTextInput.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "dto/PosMasterDto.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "posInterface/ReadCardHandle.h"
#include "renderer/ListCellSupport.h"
#include "renderer/VipListHeaderRenderer.h"
#include "renderer/VipListRenderer.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosCodeFacade.h"
#include "service/PosMasterFacade.h"
#include "shell/ExceptUtil.h"
#include "shell/UserManager.h"
#include "util/cache/SysOptionUtil.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"
#include "view/checkoutview/member/ModeVipPassWordPyrn.h"
#include "view/checkoutview/member/ModeVipViewPassCheck.h"
#include "view/checkoutview/member/PageRows.h"
#include "view/fastfood/member/FastFoodMemberPage.h"
#include "view/fastfood/member/FastFoodModeVipView.h"

namespace views {

namespace {

constexpr double kPadding = 10;
constexpr double kRowHeight = 40;
constexpr double kCellHeight = 35;
constexpr int kRows = 5;

QString option(const char* catalog, const char* item)
{
    return SysOptionUtil::getSysOptionByCatalogItem(QString::fromLatin1(catalog), QString::fromLatin1(item));
}

QString field(const rt::Value& card, const char* name) { return widgets::fieldText(card, QString::fromLatin1(name)); }

QString accountText(const rt::Value& card)
{
    return QLatin1Char('[') + field(card, "cardNo") + QLatin1Char(']') + field(card, "cardDescript");
}

QString cardKey(const rt::Value& card)
{
    const QString id = field(card, "cardId");
    return id.isEmpty() ? field(card, "cardNo") : id;
}

// A discount mode the card really carries (the server may send "null").
bool hasMode(const QString& mode)
{
    return !mode.trimmed().isEmpty() && mode != QLatin1String("null");
}

QString twoDecimals(const QString& v)
{
    const rt::Decimal d = rt::Decimal::parse(v.trimmed().isEmpty() ? QStringLiteral("0") : v);
    return d.isNaN() ? v : d.toFixed(2);
}

// A fault of the card's calls: the general error notice.
std::function<void(rt::FaultEvent*)> generalFault(std::function<void()> ended)
{
    return [ended = std::move(ended)](rt::FaultEvent* f) {
        ended();
        if (f && f->errorMessage())
            ExceptUtil::routeAsUnhandled(f->errorMessage(), std::static_pointer_cast<rt::FaultEvent>(f->clone()));
    };
}

} // namespace

FastFoodModeVipViewOne::FastFoodModeVipViewOne() : m_rows(rt::Array::make())
{
    setWidth(400);
    setHeight(420);
}

FastFoodModeVipViewOne::~FastFoodModeVipViewOne() = default;

void FastFoodModeVipViewOne::createChildren()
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

void FastFoodModeVipViewOne::updateDisplayList()
{
    ModeStepBase::updateDisplayList();
    const double w = width() - 2 * kPadding;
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

QString FastFoodModeVipViewOne::keyText() const
{
    const QString t = m_key->text();
    return t.isNull() ? QStringLiteral("") : t;
}

void FastFoodModeVipViewOne::initPage()
{
    // answers of an earlier opening no longer count
    ++m_answerNo;
    m_taking = false;
    m_chargeText.clear();
    m_key->setEditable(true);
    m_key->setText(QStringLiteral(""));
    if (m_key->textinput)
        m_key->textinput->setText(QStringLiteral(""));
    m_key->setFocus();
    m_rows = rt::Array::make();
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(m_rows);
    m_list->setCurrentPage(1);
}

void FastFoodModeVipViewOne::enter()
{
    if (keyText().isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("请输入要查询的关键字！"), QStringLiteral("提示"));
        return;
    }
    search(keyText());
}

void FastFoodModeVipViewOne::readCard()
{
    std::weak_ptr<int> alive = m_alive;
    ReadCardHandle::readPhysicCard([this, alive](const QString& card) {
        if (alive.expired())
            return;
        m_key->setText(card);
        if (m_key->textinput)
            m_key->textinput->setText(card);
        if (!card.isEmpty())
            search(card);
    });
}

void FastFoodModeVipViewOne::search(const QString& key)
{
    std::weak_ptr<int> alive = m_alive;
    const unsigned no = ++m_answerNo;
    auto answer = [this, alive, no](rt::ResultEvent& e) {
        if (!alive.expired() && no == m_answerNo)
            rows(e.result());
    };
    const QString category = m_ta ? m_ta->catPosting() : QString();
    const bool outside = option("member", "interface_mod") == QLatin1String("VESKORA") ||
                         category == QLatin1String("VSK");
    const QString byPos = option("pos", "vs_cardsearch_by_pos");
    const QString pccode = m_pm ? m_pm->pccode() : QString();
    if (outside && (byPos.isEmpty() || byPos == QLatin1String("F")))
        PosMasterFacade::getVeskoraCardFkList(key, pccode, answer);
    else if (outside && byPos == QLatin1String("T"))
        PosMasterFacade::getVeskoraCardFkListByPos(m_accnt, pccode, m_pm ? m_pm->type1() : QString(), key, answer);
    else if (category == QLatin1String("PY"))
        pyrnSearch();
    else
        PosMasterFacade::getCardFkWithPccodeList(key, pccode, answer);
}

void FastFoodModeVipViewOne::pyrnSearch()
{
    auto pop = ModeVipPassWordPyrn::getInstance();
    auto ids = std::make_shared<std::pair<rt::ListenerId, rt::ListenerId>>(0, 0);
    std::weak_ptr<int> alive = m_alive;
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
        detach();
        if (alive.expired() || !p)
            return;
        const unsigned no = ++m_answerNo;
        PosMasterFacade::getCardPyrnList(keyText(), p->passWord(), QStringLiteral("T"),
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

void FastFoodModeVipViewOne::rows(const rt::Value& answer)
{
    m_rows = rt::Array::make();
    if (const auto list = answer.asArray())
        for (const rt::Value& r : list->items())
            if (r.asObject())
                m_rows->push(r);
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(m_rows);
    m_list->setCurrentPage(1);
    // no card: the empty list says it
    if (m_rows->length() != 1)
        return;
    m_list->setSelectedIndex(0);
    std::weak_ptr<int> alive = m_alive;
    const unsigned no = m_answerNo;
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
    const QString posMode = field(card, "posMode");
    if (!hasMode(posMode) || !m_pm) {
        route(card);
        return;
    }
    m_taking = true;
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
    if (!m_pm || header->id() != m_pm->id() || header->accnt() != m_pm->accnt()) {
        widgets::CusAlert::show(RECOMPUTE_ERROR, QStringLiteral("提示信息:"));
        return;
    }
    m_amount = header->amountDue();
    if (auto* nav = dynamic_cast<FastFoodModeVipView*>(navigator()))
        nav->amountRecomputed(answer);
    m_chargeText = QStringLiteral("消费金额:") + twoDecimals(header->amount()) + QStringLiteral("+服务费:") +
                   twoDecimals(header->srvamount()) + QStringLiteral("-VIP折扣:") + twoDecimals(header->dscamount());
    route(card);
}

void FastFoodModeVipViewOne::route(const rt::Value& card)
{
    if (field(card, "passwdNeeded") != QLatin1String("T")) {
        open(card, false);
        return;
    }
    auto check = ModeVipViewPassCheck::getInstance();
    // one check at a time: a check left by cancel no longer answers
    if (m_passCheckListener)
        check->removeEventListener(ModeVipViewPassCheck::PASS_WORD_CHEK_TRUE, m_passCheckListener);
    std::weak_ptr<int> alive = m_alive;
    std::weak_ptr<ModeVipViewPassCheck> weak = check;
    const void* me = this;
    m_passCheckListener =
        check->addEventListener(ModeVipViewPassCheck::PASS_WORD_CHEK_TRUE, [this, alive, card, weak, me](rt::Event&) {
            auto c = weak.lock();
            if (alive.expired() || !c || !c->isFor(me))
                return;
            c->removeEventListener(ModeVipViewPassCheck::PASS_WORD_CHEK_TRUE, m_passCheckListener);
            m_passCheckListener = 0;
            open(card, true);
        });
    const rt::Value pw =
        widgets::hasField(card, QStringLiteral("password")) ? card.get(QStringLiteral("password")) : rt::Value();
    check->open(me, this, pw.isNullOrUndefined() ? QString() : pw.toString());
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
        next->setNote(m_chargeText + QStringLiteral(" 本次余额:") + field(card, "amount"));
    }
    m_list->setSelectedIndex(-1);
}

} // namespace views
