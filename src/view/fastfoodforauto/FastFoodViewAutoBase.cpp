/*
 * Builds the quick cashier's screen, opens or reloads its bill and guards dishes by the card
 * balance. initPage clears the page and asks for a new bill; the answer sets accnt and tableNo,
 * and getMaster then loads the header and lines that billLoaded vouches for. showOldPosMasterInit
 * skips the opening and loads the bill already named. Answers arrive later, so each callback first
 * checks m_alive, and m_billSeq or m_loadSeq tells whether its answer still belongs to the current
 * bill or load.
 */
#include "view/fastfoodforauto/FastFoodViewAutoBase.h"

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
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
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
#include "view/fastfoodforauto/FastFoodVipAutoQueryBase.h"
#include "view/fastfood/CounterLines.h"
#include "view/operationview/OrderOperationView.h"
#include "view/orderview/BillColumnParts.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/IOrderOperationPanel.h"
#include "view/orderview/OrderViewTableHeader.h"
#include "view/orderview/RightCheck.h"

#include <algorithm>

namespace views {

namespace {

// Null and undefined become an empty string, so callers need only test isEmpty.
QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

void alert(const QString& text) { widgets::CusAlert::show(text, QStringLiteral("提示")); }

} // namespace

// cardInfoObject starts as an empty object, not null, because cardChosen dereferences it without a
// check.
FastFoodViewAutoBase::FastFoodViewAutoBase(bool pushed)
    : CounterScreen({LEFT_WIDTH, 130, 44, ROWS, {150, 195, 265}, {45, 70, 100}, 190, 196, LEFT_WIDTH - 200, 30, 26, 60,
                     QStringLiteral("0-9.-"), false},
                    {false, true}),
      cardInfoObject(rt::Object::make()), m_pushed(pushed)
{
}

// Expires the weak copies held by pending callbacks before the members go, so a late answer
// returns without touching the screen.
FastFoodViewAutoBase::~FastFoodViewAutoBase() { m_alive.reset(); }

// Only a single digit from 1 to 9 counts after trimming: " 5 " gives 5000, while "10", "0" and an
// empty setting give 2000.
double FastFoodViewAutoBase::readInterval(const QString& seconds)
{
    const QString s = seconds.trimmed();
    if (s.size() != 1 || !s.at(0).isDigit() || s == QLatin1String("0"))
        return 2000;
    return s.toInt() * 1000.0;
}

// ---- building ----

void FastFoodViewAutoBase::createChildren()
{
    ruvo::UIComponent::createChildren();

    addStrip();
    m_accntRow = counter::headerRow(QStringLiteral("帐号:"), false, 56, 0x333333, 28);
    m_accntRow->setText(QStringLiteral("第一次进入"));
    m_cardRow = counter::headerRow(QStringLiteral("卡号:"), false, 56, 0x333333, 28);
    m_tempRow = counter::headerRow(QStringLiteral("临时卡:"), false, 56, 0x333333, 28);
    m_pagerRow = counter::headerRow(QStringLiteral("牌号:"), true, 56, 0x333333, 28);
    m_pagerRow->setRestrict(QStringLiteral("0-9a-zA-Z"));
    // The four rows stand 31 apart, at y 4, 35, 66 and 97.
    double y = 4;
    for (const auto& row : {m_accntRow, m_cardRow, m_tempRow, m_pagerRow}) {
        row->setX(96);
        row->setY(y);
        row->setWidth(LEFT_WIDTH - 100);
        addChild(row);
        y += 31;
    }

    const double payY = addCounterParts();
    for (const auto& b : {m_ok, m_revoke}) {
        b->setX(196);
        b->setWidth(LEFT_WIDTH - 200);
        b->setHeight(36);
    }
    m_ok->setY(payY + 96);
    // The upper button ends at payY + 132 with its height of 36, which leaves a gap of 4 before
    // this one.
    m_revoke->setY(payY + 136);

    // makeCardPanel is pure virtual here, so it can't be called from the constructor; by now the
    // derived screen exists. updateDisplayList and resetPage use the panel without a null check.
    m_cardPanel = makeCardPanel();
    m_cardPanel->setVisible(false);
    m_cardPanel->pccode = m_pcCode;
    m_cardPanel->addEventListener(FastFoodVipAutoQueryBase::CARD_CHANGE, [this](rt::Event& e) { cardChosen(e); });
    m_cardPanel->addEventListener(ruvo::UIEvent::CLOSE, [this](rt::Event&) {
        // A close request counts only when the panel is fully open, so it can't start a second
        // slide over a running one.
        if (m_panelOpen && !m_panelMoving)
            slide(false);
    });
    addChild(m_cardPanel);
    showMenu();
}

void FastFoodViewAutoBase::updateDisplayList()
{
    CounterScreen::updateDisplayList();
    const double w = width(), h = height();
    m_cardPanel->setWidth(std::max(0.0, w - LEFT_WIDTH));
    m_cardPanel->setHeight(h);
    // A closed panel is parked at 600 - w. With w = 1000 it is 628 wide at x = -400, so its right
    // edge is at 228, inside the left column. An open panel stays at LEFT_WIDTH whatever the
    // width, and a moving one belongs to its tween.
    if (!m_panelOpen && !m_panelMoving)
        m_cardPanel->setX(600 - w);
}

// ---- the right side ----

void FastFoodViewAutoBase::setPcCode(const QString& v)
{
    m_pcCode = v;
    // The menu and the panel may not exist yet; createChildren hands m_pcCode to the panel when it
    // is made.
    if (auto* m = menu())
        m->setPcCode(v);
    if (m_cardPanel)
        m_cardPanel->pccode = v;
}

// ---- opening and loading ----

void FastFoodViewAutoBase::resetPage()
{
    // Drops the answer of a lookup still on its way. That answer then never reaches lookupEnded,
    // so m_isSearch is cleared by hand on the next line.
    ++m_cardSeq;
    m_isSearch = false;
    startOver();
    // A slide cut short here does not finish through its onComplete, so the flags, visibility and
    // position are set directly below.
    if (m_tween)
        ruvo::Juggler::remove(m_tween.get());
    m_tween.reset();
    m_panelOpen = m_panelMoving = false;
    m_cardPanel->setVisible(false);
    m_cardPanel->setX(600 - width());
    cardInfoObject = rt::Object::make();
    m_pagerRow->setText(QString());
}

void FastFoodViewAutoBase::initPage()
{
    // Raised first, so the answers to an opening or a header save of the earlier bill no longer
    // count for this one.
    ++m_billSeq;
    if (m_pushed) {
        stopReading();
        startReading();
    }
    resetPage();
    if (!m_pushed) {
        // The polled screen retires the last card at once, as its timer restarts below. The pushed
        // screen does so only when the new bill's number arrives.
        cardNoOld = cardNoNow;
        cardNoNow.clear();
        m_cardRow->setText(QString());
    }
    // Without the right to create orders no bill is asked for, but the payment types still load.
    if (RightCheck::granted(QStringLiteral("pos!posOrder!create")))
        createNewPosMaster();
    loadTypes();
    if (!m_pushed)
        startReading();
    m_cardPanel->cardNoOld.clear();
    m_cardPanel->cardNoNow.clear();
}

void FastFoodViewAutoBase::showOldPosMasterInit()
{
    // The bill is already named by the caller, so nothing is opened. cardNoOld keeps its value,
    // because no new bill follows a settled one here.
    ++m_billSeq;
    resetPage();
    getMaster();
    cardNoNow.clear();
    m_cardRow->setText(QString());
    m_tempRow->setText(QString());
    loadTypes();
    if (!m_pushed)
        startReading();
    m_cardPanel->cardNoOld.clear();
    m_cardPanel->cardNoNow.clear();
}

void FastFoodViewAutoBase::createNewPosMaster()
{
    if (!serverRegistered())
        return;
    if (busy(m_opening))
        return;
    m_opening = true;
    // An outlet set on the screen wins over the configured one.
    const QString outlet = m_pcCode.isEmpty() ? LoadConfig::kcPccode : m_pcCode;
    auto request = model::PosMaster::fastFoodRequest(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                                     UserManager::bizDate(), UserManager::getCashier(), outlet,
                                                     UserManager::getUserCode());
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::savePosMaster(
        request, UserManager::getWorkStationId(),
        [this, alive, bill, request](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            // Cleared before the bill check, so an answer that is dropped as outdated still lets
            // the next opening through.
            m_opening = false;
            if (bill != m_billSeq)
                return;
            const QString number = counter::openedAccnt(e.result());
            if (number.isEmpty())
                return;
            accnt = number;
            // The table number is the last four characters of the bill number: "A100017" gives
            // "0017".
            tableNo = number.right(4);
            // Takes over the outlet the request was made with, which matters when m_pcCode was
            // empty and the configured one was used.
            setPcCode(request->pccode());
            m_tempRow->setText(QString());
            // Until this point a bound card's number stays in cardNoNow, which keeps readsTaken
            // false while the next bill is being opened.
            if (m_pushed) {
                cardNoOld = cardNoNow;
                cardNoNow.clear();
                m_cardRow->setText(QString());
            }
            if (auto* m = menu()) {
                m->setMasterType(QStringLiteral("KC"));
                m->setAccnt(accnt);
                m->setTableno(tableNo);
            }
            getMaster();
        },
        [this, alive](rt::FaultEvent*) {
            if (alive.expired())
                return;
            m_opening = false;
            alert(QStringLiteral("自动开单失败,请退出重试!"));
        });
}

void FastFoodViewAutoBase::getMaster()
{
    // Several loads can overlap, for example after an opening and after an order is sent; only the
    // answer to the latest is shown.
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QStringLiteral("I"), [this, alive, seq](rt::ResultEvent& e) {
        if (!alive.expired() && seq == m_loadSeq)
            loadAnswer(e.result());
    });
}

void FastFoodViewAutoBase::loadAnswer(const rt::Value& answer)
{
    auto dto = answer.as<model::PosMasterDto>();
    // An answer without a bill header leaves the header and lines already held in place and only
    // refreshes the totals.
    if (!dto || !dto->posMaster()) {
        refreshTotals();
        return;
    }
    m_dto = dto;
    m_posMaster = dto->posMaster();
    m_header->setPosMaster(m_posMaster);
    m_header->setTableNo(m_posMaster->tableno());
    tableNo = m_posMaster->tableno();
    m_accntRow->setText(m_posMaster->accnt());
    setLines(counter::billLines(*dto));
}

// accnt changes as soon as a new bill is numbered, while m_posMaster follows with the load.
// Comparing them keeps the screen from treating the previous header as the current bill in
// between.
bool FastFoodViewAutoBase::billLoaded() const { return m_posMaster && m_posMaster->accnt() == accnt && !accnt.isEmpty(); }

QString FastFoodViewAutoBase::cardText() const { return m_cardRow ? m_cardRow->text() : QString(); }
QString FastFoodViewAutoBase::tempCardText() const { return m_tempRow ? m_tempRow->text() : QString(); }

// ---- ordering ----

bool FastFoodViewAutoBase::dishAllowed(const model::PosPluAll& item, const QString& quantity, bool one)
{
    // With one set, the balance is not consulted at all.
    if (one || balanceCovers(item.price(), quantity))
        return true;
    alert(QStringLiteral("当前卡余额不足,不能再继续点菜！"));
    return false;
}

bool FastFoodViewAutoBase::balanceCovers(const QString& price, const QString& quantity) const
{
    const QString balance = field(rt::Value(cardInfoObject), QStringLiteral("amount"));
    if (cardNoNow.isEmpty() || balance.isEmpty())
        return true;
    // The new dish comes on top of the total on show. With a balance of 100 and 24 on the bill,
    // two dishes at 38 need 76 + 24 = 100 and pass; with 25 on the bill they need 101 and are
    // refused.
    const rt::Decimal need =
        model::bill::dec(price) * model::bill::dec(quantity) + model::bill::dec(m_sumAmount->text());
    return !(model::bill::dec(balance) < need);
}

} // namespace views
