// The payment side of the fast-food counter: the payment types offered, the
// order sent and the amount due computed at the choice of a type, the
// tendered and change fields, "确定" with its route for each kind of payment,
// the receipt and the next bill, and the revoke.
#include "view/fastfood/FastFoodView.h"

#include "component/AppPageList.h"
#include "component/AppSearchTextInput.h"
#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleTextInput.h"
#include "component/YesButton.h"
#include "entity/BillLine.h"
#include "entity/BillRules.h"
#include "entity/PlainAmount.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"
#include "dto/PosMasterDto.h"
#include "event/CheckOutEvent.h"
#include "event/CommonEvent.h"
#include "event/ServiceErrorEvent.h"
#include "posInterface/BillUtil.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "runtime/remoting/RemotingEvents.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/Service.h"
#include "shell/ExceptUtil.h"
#include "shell/KeyboardManager.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "util/cache/PosIpUtil.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/PrintCopies.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/IModeView.h"
#include "view/checkoutview/ModeScanView.h"
#include "view/checkoutview/TerminalPayment.h"
#include "view/fastfood/FastFoodCheckOutViewModeView.h"
#include "view/orderview/RightCheck.h"

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kNoType = QStringLiteral("请先选择付款方式!");
const QString kMismatch = QStringLiteral("付款和消费金额不一致,不允许结账!");
const QString kMemberForm = QStringLiteral("FastFoodModeVipView");

QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

bool sameAmount(const QString& a, const QString& b) { return model::bill::dec(a) == model::bill::dec(b); }

} // namespace

// ---- payment types ----

bool FastFoodView::isWalletCode(const model::CodeTransaction& ta)
{
    const QString alipay = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("scanpay"), QStringLiteral("alipay_pay_code"));
    const QString wx = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("scanpay"), QStringLiteral("wx_pay_code"));
    return (!alipay.isEmpty() && ta.code() == alipay && !ta.catPosting().isEmpty()) || (!wx.isEmpty() && ta.code() == wx);
}

bool FastFoodView::isMemberCategory(const QString& cat)
{
    static const QStringList kMember{"LCV", "RCV", "LCP", "RCP", "PY", "VSK"};
    return kMember.contains(cat);
}

bool FastFoodView::isTerminalCode(const model::CodeTransaction& ta)
{
    const QStringList parts = ta.extraCategroy2().split(QLatin1Char(','));
    return parts.size() == 2 && parts.at(0) == QLatin1String("VYT2");
}

void FastFoodView::initTacode()
{
    const auto codes = PosIpUtil::getCodeTranSaction();
    if (codes && codes->length() > 0) {
        m_taCodes.clear();
        for (const rt::Value& v : codes->items())
            if (auto ta = v.as<model::CodeTransaction>(); ta && ta->appScope().contains(QLatin1Char('K')))
                m_taCodes.push_back(ta);
    }
    offerTypes(m_taCodes, -1);
}


void FastFoodView::payTypeChanged()
{
    m_isRpcCheckOut = false;
    showMenu();
    if (!typeFieldsShown()) {
        keyboardSwitch();
        return;
    }
    KeyboardManager::operationEnabled = false;
    updateOrderToCheckOut();
}

// ---- sending the order and the amount due ----

void FastFoodView::updateOrderToCheckOut()
{
    if (!m_posMaster)
        return;
    if (m_posMaster->sta() == QLatin1String("S") && !RightCheck::granted(QStringLiteral("pos!posCashier!SstaChange")))
        return;
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!order")))
        return;
    sendOrder();
}

void FastFoodView::orderSent()
{
    doCheck();
    getMaster();
}

void FastFoodView::doCheck()
{
    m_isNowOrder = false;
    computeDue();
}

void FastFoodView::amountDueAnswer(const rt::Value& answer)
{
    if (!takeAmountDue(answer))
        return;
    reloadWhenNothingDue();
    const auto ta = selectedType();
    if (!ta)
        return;
    if (isWalletCode(*ta))
        openScanForm();
    else if (isMemberCategory(ta->catPosting()))
        openMemberForm();
}

void FastFoodView::reloadWhenNothingDue()
{
    if (!model::bill::dec(m_checkOutAmount).isZero())
        return;
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QStringLiteral("I"), [this, alive, seq](rt::ResultEvent& e) {
        if (!alive.expired() && seq == m_loadSeq)
            loadAnswer(e.result(), false);
    });
}

void FastFoodView::settlingLoad()
{
    bool unsent = false;
    bool zeroLine = false;
    for (const rt::Value& l : m_lines->items()) {
        if (l.as<model::PosOrder>())
            unsent = true;
        const QString amount = field(l, QStringLiteral("amount"));
        const rt::Decimal a = rt::Decimal::parse(amount);
        if ((amount.isEmpty() || (!a.isNaN() && a.isZero())) &&
            model::bill::flagAt(field(l, QStringLiteral("flag")), model::bill::F_SET_COMPONENT) == QLatin1Char('0'))
            zeroLine = true;
    }
    if (unsent)
        closePanel();
    if (!m_posMaster || m_posMaster->sta() == QLatin1String("O") || !zeroLine)
        return;
    askOnBill(QStringLiteral("有菜项金额为0，是否继续结账?"), QStringLiteral("是"), QStringLiteral("否"),
             [this](bool yes) {
                 if (yes) {
                     doCheck();
                     return;
                 }
                 closePanel();
                 showMenu();
                 keyboardSwitch();
                 m_isNowOrder = true;
             });
}

// ---- the payment forms on the right ----

void FastFoodView::openScanForm()
{
    m_zhaoling->setVisible(false);
    m_isRpcCheckOut = true;
    m_formNav = dynamic_cast<FastFoodCheckOutViewModeView*>(
        m_nav->show(ruvo::ComponentClass::of<FastFoodCheckOutViewModeView>()));
    keyboardSwitch();
    if (!m_formNav)
        return;
    m_formNav->setVisible(true);
    auto* form = dynamic_cast<ModeScanView*>(m_formNav->show(ruvo::ComponentClass::of<ModeScanView>()));
    if (!form)
        return;
    startScanForm(*form);
    if (!m_scanFaultListener) {
        std::weak_ptr<int> alive = m_alive;
        m_scanFaultListener = Service::dispatcher().addEventListener(
            model::ServiceErrorEvent::SERVICE_ERROR, [this, alive](rt::Event& e) {
                // a fault of a call without a fault callback of its own while
                // the scan form is up may be its posting's
                auto* error = dynamic_cast<model::ServiceErrorEvent*>(&e);
                if (!alive.expired() && error && error->showAlert && m_isRpcCheckOut && m_formNav &&
                    dynamic_cast<ModeScanView*>(m_formNav->currentDisplayObject()))
                    postingUnanswered();
            });
    }
}

void FastFoodView::startScanForm(ModeScanView& form)
{
    form.setAmount(m_checkOutAmount);
    form.setAccnts(m_dto ? m_dto->accnts() : accnt);
    form.setAccnt(m_posMaster->accnt());
    form.setTableNo(tableNo);
    form.setPm(m_posMaster);
    form.setTa(selectedType());
    if (!form.hasEventListener(QStringLiteral("checkOutEvent"))) {
        std::weak_ptr<int> alive = m_alive;
        form.addEventListener(QStringLiteral("checkOutEvent"), [this, alive](rt::Event& e) {
            if (!alive.expired())
                formAnswer(static_cast<model::CheckOutEvent&>(e).billNo);
        });
    }
    form.initPage();
}

void FastFoodView::openMemberForm()
{
    const auto* cls = ScreenRegistry::find(kMemberForm);
    if (!cls)
        return;
    m_isRpcCheckOut = true;
    m_formNav = dynamic_cast<FastFoodCheckOutViewModeView*>(
        m_nav->show(ruvo::ComponentClass::of<FastFoodCheckOutViewModeView>()));
    keyboardSwitch();
    if (!m_formNav)
        return;
    m_formNav->setVisible(true);
    auto* form = m_formNav->show(cls);
    if (auto* f = dynamic_cast<ICheckOutForm*>(form)) {
        f->setAccnts(accnt);
        f->setAccnt(accnt);
        f->setTableNo(tableNo);
        f->setPm(m_posMaster);
        f->setTa(selectedType());
        f->setAmount(m_checkOutAmount);
    }
    if (form && !form->hasEventListener(QStringLiteral("KCcheckOutEvent"))) {
        std::weak_ptr<int> alive = m_alive;
        form->addEventListener(QStringLiteral("KCcheckOutEvent"), [this, alive](rt::Event& e) {
            if (!alive.expired())
                memberPosted(static_cast<model::CheckOutEvent&>(e).billNo);
        });
        form->addEventListener(QStringLiteral("KCamountEvent"), [this, alive](rt::Event& e) {
            if (!alive.expired())
                memberRecomputed(static_cast<model::CommonEvent&>(e).relatedObject());
        });
        // a member posting without an answer: the bill may be settled
        form->addEventListener(QStringLiteral("KCcheckOutFault"), [this, alive](rt::Event&) {
            if (!alive.expired())
                postingUnanswered(true);
        });
    }
}

// A card's discount mode changed the amount due: the counter takes the new
// figure, and the tendered field follows it unless the cashier typed a figure
// of his own over the one the counter wrote.
void FastFoodView::memberRecomputed(const rt::Value& answer)
{
    const auto dto = answer.as<model::PosMasterDto>();
    const auto header = dto ? dto->posMaster() : nullptr;
    if (!header || header->accnt() != accnt)
        return;
    const QString before = m_checkOutAmount;
    m_checkOutAmount = header->amountDue();
    m_sumAmount->setText(m_checkOutAmount);
    QString tendered = m_shoukuan->text();
    if (sameAmount(tendered, before))
        tendered = m_checkOutAmount;
    m_shoukuan->setText(tendered);
    m_zhaoling->setText(changeText(tendered, m_checkOutAmount));
}

// A member page pays the whole amount due from the card: the receipt tells
// that payment, not what the tendered field was left holding.
void FastFoodView::memberPosted(const QString& billNo) { formAnswer(billNo, true); }

void FastFoodView::formAnswer(const QString& billNo, bool paidInFull)
{
    if (!billNo.isEmpty()) {
        m_isRpcCheckOut = false;
        showMenu();
        posted(billNo, paidInFull);
        return;
    }
    // a part paid: the bill stays open, its amount due is computed again
    // (the form opens again on what is left)
    m_dueFresh = false;
    doCheck();
    getMaster();
}

// ---- tendered and change ----

void FastFoodView::shoukuanFocusIn()
{
    m_shoukuan->selectAll();
    m_zhaoling->setText(changeText(m_shoukuan->text(), m_checkOutAmount));
}

// The change follows the tendered amount every time the field is left, also
// when it is brought back to the amount due, so the receipt never carries a
// change left over from an earlier entry.
void FastFoodView::shoukuanFocusOut()
{
    m_zhaoling->setText(changeText(m_shoukuan->text(), m_checkOutAmount));
}

// ---- 确定 ----

void FastFoodView::okClick()
{
    if (busy(m_posting) || busy(m_opening))
        return;
    if (m_isRpcCheckOut) {
        if (m_formNav)
            m_formNav->ok();
        return;
    }
    const auto ta = selectedType();
    // the amount due must be the one computed for the bill as it stands
    if (!ta || !m_posMaster || !m_dueFresh) {
        widgets::CusAlert::show(kNoType, kTitle);
        return;
    }
    if (!model::bill::isPlainAmount(m_shoukuan->text())) {
        widgets::CusAlert::show(model::bill::kIllegalAmount, kTitle);
        return;
    }
    if (isTerminalCode(*ta)) {
        if (StaticVar::socket303) {
            widgets::CusAlert::show(TerminalPayment::IN_USE, kTitle);
            return;
        }
        // the terminal charges the amount due: a tendered amount that differs
        // would leave a charged card on an open bill
        if (!sameAmount(m_shoukuan->text(), m_checkOutAmount)) {
            widgets::CusAlert::show(kMismatch, QStringLiteral("错误"));
            return;
        }
        if (!m_terminal)
            m_terminal = std::make_unique<TerminalPayment>();
        TerminalPaymentBill bill;
        bill.amountDue = m_checkOutAmount;
        bill.accnt = accnt;
        bill.accnts = accnt;
        bill.tableNo = tableNo;
        bill.pm = m_posMaster;
        bill.ta = ta;
        bill.remark = QString("");
        std::weak_ptr<int> alive = m_alive;
        const int billSeq = m_billSeq;
        m_terminal->start(bill, m_checkOutAmount, this, [this, alive, billSeq](const QString& billNo) {
            if (alive.expired() || billSeq != m_billSeq)
                return;
            // without a settlement number the charge's posting may have
            // settled the bill all the same
            if (billNo.isEmpty())
                postingUnanswered();
            else
                posted(billNo);
        });
        return;
    }
    if (ta->catPosting() == QLatin1String("PO")) {
        postCash();
        return;
    }
    if (!sameAmount(m_shoukuan->text(), m_checkOutAmount)) {
        widgets::CusAlert::show(kMismatch, QStringLiteral("错误"));
        return;
    }
    post(QString(""));
}


void FastFoodView::post(const QString& voucherNo)
{
    const auto ta = selectedType();
    if (!ta || !m_posMaster || busy(m_posting))
        return;
    // the cashier is told, as of any fault of the server
    postBill({ta->code(), voucherNo, QString(""), QString(""), QString("")}, m_posting, [](rt::FaultEvent& f) {
        if (f.errorMessage())
            ExceptUtil::routeAsUnhandled(f.errorMessage(), std::static_pointer_cast<rt::FaultEvent>(f.clone()));
    });
}

// ---- 消单 or 退出 ----



void FastFoodView::endCounterWork()
{
    accnt.clear();
    for (auto* p = parent(); p; p = p->parent())
        if (auto* frame = dynamic_cast<LoginView*>(p)) {
            frame->homeClick();
            return;
        }
}

} // namespace views
