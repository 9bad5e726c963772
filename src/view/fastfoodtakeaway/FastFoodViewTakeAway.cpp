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
#include "view/fastfoodforauto/FastFoodVipAutoQueryBase.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/OrderViewTableHeader.h"

#include <algorithm>

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kError = QStringLiteral("错误");
const QString kNoType = QStringLiteral("请先选择付款方式!");
const QString kMismatch = QStringLiteral("付款和消费金额不一致,不允许结账!");

QString cardField(const std::shared_ptr<rt::Object>& card, const QString& name)
{
    if (!card)
        return QString();
    const rt::Value v = card->get(name);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

bool memberPostingCategory(const QString& cat)
{
    return cat == QLatin1String("RCV") || cat == QLatin1String("RCP") || cat == QLatin1String("RPQ");
}

} // namespace

FastFoodViewTakeAway::FastFoodViewTakeAway() : cardInfoObject(rt::Object::make()) {}

FastFoodViewTakeAway::~FastFoodViewTakeAway() = default;

QString FastFoodViewTakeAway::cardText() const { return m_cardRow ? m_cardRow->text() : QString(); }

void FastFoodViewTakeAway::createChildren()
{
    FastFoodView::createChildren();
    // three rows over the header strip: account, card, pager number
    m_cardRow = rt::make<widgets::TitleTextInput>();
    m_cardRow->setLabel(QStringLiteral("卡号:"));
    m_cardRow->setTitleWidth(50);
    m_cardRow->setEditable(false);
    m_cardRow->setUseSoftKeyBoard(false);
    m_cardRow->setBackgroundAlpah(0);
    m_cardRow->setBorderAlpha(0);
    m_cardRow->setColor(0xFFFFFF);
    m_cardRow->setHeight(28);
    m_cardRow->setX(m_accntRow->x());
    m_cardRow->setWidth(m_accntRow->width());
    addChild(m_cardRow);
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
    std::weak_ptr<int> alive = m_alive;
    m_cardPanel->addEventListener(CARD_CHANGE_EVENT, [this, alive](rt::Event& e) {
        if (!alive.expired())
            bindCard(e);
    });
    m_cardPanel->addEventListener(ruvo::UIEvent::CLOSE, [this, alive](rt::Event&) {
        if (!alive.expired() && m_panelOpen)
            slidePanel(false);
    });
    return true;
}

void FastFoodViewTakeAway::headerClick()
{
    if (m_panelMoving || !ensurePanel())
        return;
    slidePanel(!m_panelOpen);
}

void FastFoodViewTakeAway::slidePanel(bool open)
{
    if (m_panelMoving || !m_cardPanel)
        return;
    const double rightW = std::max(0.0, width() - LEFT_WIDTH);
    m_cardPanel->setWidth(rightW);
    m_cardPanel->setHeight(height());
    m_cardPanel->setY(0);
    if (open) {
        m_cardPanel->setX(LEFT_WIDTH + rightW);
        m_cardPanel->setVisible(true);
        setChildIndex(m_cardPanel.get(), numChildren() - 1);
        if (auto* s = stage())
            s->setFocus(nullptr);
        KeyboardManager::operationEnabled = false;
    } else if (LoadConfig::isUseKeyBoard == QLatin1String("T")) {
        KeyboardManager::operationEnabled = true;
    }
    m_panelMoving = true;
    m_tween = std::make_shared<ruvo::Tween>(m_cardPanel, 500);
    m_tween->animate(QStringLiteral("x"), open ? LEFT_WIDTH : LEFT_WIDTH + rightW);
    std::weak_ptr<int> alive = m_alive;
    m_tween->onComplete = [this, alive, open] {
        if (alive.expired())
            return;
        m_panelMoving = false;
        m_panelOpen = open;
        if (!open) {
            m_cardPanel->setVisible(false);
            keyboardSwitch();
        }
    };
    ruvo::Juggler::add(m_tween);
}

void FastFoodViewTakeAway::bindCard(rt::Event& e)
{
    auto* q = dynamic_cast<model::QueryViewEvent*>(&e);
    if (!q)
        return;
    cardNoNow = q->accnt;
    m_cardRow->setText(q->accnt);
    cardInfoObject = rt::Object::make();
    cardInfoObject->set(QStringLiteral("cardNo"), rt::Value(q->accnt));
    cardInfoObject->set(QStringLiteral("cardDescript"), rt::Value(q->descript));
    cardInfoObject->set(QStringLiteral("posMode"), rt::Value(q->posMode));
    cardInfoObject->set(QStringLiteral("saldid"), rt::Value(q->saldid));
    cardInfoObject->set(QStringLiteral("salesdescript"), rt::Value(q->salesdescript));
    cardInfoObject->set(QStringLiteral("amount"), rt::Value(q->amount));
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
    if (auto* m = menu()) {
        m->setAccnt(accnt);
        m->setTableno(tableNo);
    }
    getMaster();
}

bool FastFoodViewTakeAway::setOpenerField(const QString& name, const rt::Value& value)
{
    const QString v = value.isNullOrUndefined() ? QString() : value.toString();
    if (name == QLatin1String("accnt"))
        accnt = v;
    else if (name == QLatin1String("tableNo"))
        tableNo = v;
    else if (name == QLatin1String("pcCode")) {
        pcCode = v;
        if (auto* m = menu())
            m->setPcCode(v);
    } else
        return false;
    return true;
}

bool FastFoodViewTakeAway::runOpenerOperation(const QString& name)
{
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
    const auto codes = PosIpUtil::getCodeTranSaction();
    if (codes && codes->length() > 0) {
        m_taCodes.clear();
        m_autoCode.reset();
        std::vector<std::shared_ptr<model::CodeTransaction>> others;
        for (const rt::Value& v : codes->items()) {
            auto ta = v.as<model::CodeTransaction>();
            if (!ta || !ta->appScope().contains(QLatin1Char('K')))
                continue;
            if (ta->appScope().contains(QStringLiteral("KK"))) {
                m_taCodes.insert(m_taCodes.begin(), ta);
                m_autoCode = ta;
            } else {
                others.push_back(ta);
            }
        }
        m_taCodes.insert(m_taCodes.end(), others.begin(), others.end());
    }
    auto data = rt::Array::make();
    for (const auto& ta : m_taCodes)
        data->push(rt::Value(ta));
    m_payList->setDataProvider(data);
    // preselected by the screen, not by a tap: nothing is sent or computed
    m_payList->setSelectedIndex(m_autoCode ? 0 : -1);
    m_shoukuan->setText(QString());
    m_zhaoling->setText(QString());
}

// ---- ordering ----

void FastFoodViewTakeAway::foodChanged()
{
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
    auto dto = answer.as<model::PosMasterDto>();
    if (!dto || !dto->posMaster()) {
        widgets::CusAlert::show(QStringLiteral("自动结账主单信息出错,请重试!"), QString());
        return;
    }
    m_posMaster = dto->posMaster();
    m_dto = dto;
    m_checkOutAmount = m_posMaster->amountDue();
    m_shoukuan->setText(m_checkOutAmount);
    m_sumAmount->setText(m_checkOutAmount);
    m_dueFresh = true;
    if (model::bill::dec(m_checkOutAmount).isZero()) {
        const int seq = ++m_loadSeq;
        std::weak_ptr<int> alive = m_alive;
        PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QStringLiteral("I"), [this, alive, seq](rt::ResultEvent& e) {
            if (!alive.expired() && seq == m_loadSeq)
                loadAnswer(e.result(), false);
        });
    }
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
    m_isRpcCheckOut = true;
    form->setAmount(m_checkOutAmount);
    form->setAccnts(m_dto ? m_dto->accnts() : accnt);
    form->setAccnt(m_posMaster->accnt());
    form->setTableNo(tableNo);
    form->setPm(m_posMaster);
    form->setTa(selectedType());
    if (!form->hasEventListener(QStringLiteral("checkOutEvent"))) {
        std::weak_ptr<int> alive = m_alive;
        form->addEventListener(QStringLiteral("checkOutEvent"), [this, alive](rt::Event& e) {
            if (!alive.expired())
                formAnswer(static_cast<model::CheckOutEvent&>(e).billNo);
        });
    }
    form->initPage();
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
    const QString cat = ta->catPosting();
    if (cat == QLatin1String("PO")) {
        postCash();
        return;
    }
    if (!memberPostingCategory(cat))
        return;
    if (cardField(cardInfoObject, QStringLiteral("cardNo")).isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("当前主单卡号为空不允许使用会员卡结账!"), kError);
        return;
    }
    if (!(model::bill::dec(m_shoukuan->text()) == model::bill::dec(m_checkOutAmount))) {
        widgets::CusAlert::show(kMismatch, kError);
        return;
    }
    if (!m_autoCode) {
        widgets::CusAlert::show(QStringLiteral("未设置会员自动结账付款方式!"), kError);
        return;
    }
    postMember();
}

void FastFoodViewTakeAway::postMember()
{
    m_memberPosting = true;
    const QString cardNo = cardField(cardInfoObject, QStringLiteral("cardNo"));
    const QString reason = QStringLiteral("[") + cardNo + QStringLiteral("]") +
                           cardField(cardInfoObject, QStringLiteral("cardDescript"));
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateCheckOut(
        QStringLiteral("0"), m_posMaster, tableNo, accnt, m_autoCode->code(), m_checkOutAmount, QString(""), reason,
        cardNo, QStringLiteral("KCautoCkeckOut"), cardField(cardInfoObject, QStringLiteral("amount")),
        [this, alive, bill](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            m_memberPosting = false;
            if (bill != m_billSeq)
                return;
            posted(e.result().isNullOrUndefined() ? QString() : e.result().toString());
        },
        [this, alive, bill](rt::FaultEvent* f) {
            if (alive.expired())
                return;
            m_memberPosting = false;
            if (f) {
                const QString detail = f->faultDetail().isEmpty() ? f->faultString() : f->faultDetail();
                widgets::CusAlert::show(detail, QString());
            }
            // the server may have settled the bill all the same
            if (bill == m_billSeq)
                postingUnanswered();
        });
}

// ---- 消单 or 退出 ----

void FastFoodViewTakeAway::endCounterWork()
{
    // the revoked bill stays on the screen: back on the home screen's first
    // module, it is loaded again by its number
    for (auto* p = parent(); p; p = p->parent())
        if (auto* frame = dynamic_cast<LoginView*>(p)) {
            frame->homeClick();
            break;
        }
    getMaster();
}

} // namespace views
