/*
 * Stacks the rows of a payment form and turns its confirmation into a direct posting or a terminal
 * run. The setters store what the checkout screen hands over and refresh the rows that already
 * exist; doOk() checks the entered amount and picks the path. Both paths answer through a callback
 * that dispatches the same event with a bill number. The rows must exist before a posting, because
 * amount and remark are read from them at that moment.
 */
#include "view/checkoutview/CheckOutPaymentForm.h"

#include "component/CusAlert.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PaymentRouting.h"
#include "entity/PosMaster.h"
#include "event/CheckOutEvent.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Decimal.h"
#include "service/PosPluFacade.h"
#include "theme/Theme.h"
#include "view/checkoutview/TerminalPayment.h"

namespace views {

namespace {
constexpr double kPad = 10;
constexpr double kGap = 10;
constexpr double kRowHeight = 40;
const QString kCheckOutEvent = QStringLiteral("checkOutEvent");
} // namespace

CheckOutPaymentForm::CheckOutPaymentForm(QString defaultMode, double remarkHeight, bool terminalCodes)
    : m_defaultMode(std::move(defaultMode)), m_remarkHeight(remarkHeight), m_terminalCodes(terminalCodes)
{
    setWidth(362);
    setHeight(360);
}

// If either text does not parse, the result is "1", so an unreadable amount never counts as full
// payment. With "100" due, "100.00" gives "0" and "80" gives "1".
QString CheckOutPaymentForm::partialFlag(const QString& amountDue, const QString& entered)
{
    const rt::Decimal due = rt::Decimal::parse(amountDue);
    const rt::Decimal paid = rt::Decimal::parse(entered);
    return !due.isNaN() && !paid.isNaN() && due == paid ? QStringLiteral("0") : QStringLiteral("1");
}

// Defined here because the unique_ptr member needs the complete TerminalPayment, which the header
// only declares.
CheckOutPaymentForm::~CheckOutPaymentForm() = default;

std::shared_ptr<widgets::ModeTitleTextInput> CheckOutPaymentForm::amountStyleRow(const QString& caption, bool editable)
{
    auto row = rt::make<widgets::ModeTitleTextInput>();
    row->setLabel(caption);
    row->setBlod(true);
    row->setContentBlod(true);
    row->setContentTextAlign(QStringLiteral("right"));
    row->setEditable(editable);
    row->setHeight(kRowHeight);
    return row;
}

void CheckOutPaymentForm::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_caption = rt::make<widgets::ModeTitleLabel>();
    m_caption->setLabel(QStringLiteral("付款方式:"));
    m_caption->setTitleColor(widgets::Theme::DEFAULT_COLOR_GRAY);
    m_caption->setContentFontSize(15);
    // setTa() may have run before the rows existed; the record it stored is picked up here.
    m_caption->setText(m_ta ? m_ta->descript() : m_defaultMode);
    m_caption->setHeight(kRowHeight);

    m_amountRow = amountStyleRow(QStringLiteral("金额:"), true);

    m_remark = rt::make<widgets::ModeTitleTextArea>();
    m_remark->setLabel(QStringLiteral("备注:"));
    m_remark->setBlod(true);
    m_remark->setHeight(m_remarkHeight);

    m_rows = {m_caption, m_amountRow};
    for (auto& r : extraRows())
        m_rows.push_back(std::move(r));
    // The order in m_rows is the order on screen, so the remark stays below whatever extraRows()
    // returns.
    m_rows.push_back(m_remark);
    for (const auto& r : m_rows)
        addChild(r);
}

void CheckOutPaymentForm::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    fillArea(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR);
    // Each row moves the next one down by its own height plus the gap: the caption sits at 10, the
    // amount row at 10 + 40 + 10 = 60, the next row at 110.
    double y = kPad;
    for (const auto& r : m_rows) {
        r->setX(kPad);
        r->setY(y);
        r->setWidth(width() - 2 * kPad);
        y += r->height() + kGap;
    }
}

void CheckOutPaymentForm::setAmount(const QString& amount)
{
    m_amount = amount;
    // m_amount keeps the text as received for partialFlag(), while the row shows two decimals:
    // "88.5" appears as 88.50. Text that does not parse is shown unchanged.
    const rt::Decimal d = rt::Decimal::parse(amount);
    if (m_amountRow)
        m_amountRow->setText(d.isNaN() ? amount : d.toFixed(2));
}

void CheckOutPaymentForm::setAccnt(const QString& accnt)
{
    m_accnt = accnt;
    // Setting the account empties the remark, so text typed for one bill does not go out with the
    // next.
    if (m_remark)
        m_remark->setText(QStringLiteral(""));
}

void CheckOutPaymentForm::setTa(const std::shared_ptr<model::CodeTransaction>& ta)
{
    m_ta = ta;
    if (m_caption)
        m_caption->setText(ta ? ta->descript() : m_defaultMode);
}

void CheckOutPaymentForm::doOk()
{
    if (!m_amountRow || !model::bill::isAmountText(m_amountRow->text())) {
        widgets::CusAlert::show(ILLEGAL_AMOUNT, QStringLiteral("提示"));
        return;
    }
    // All three conditions must hold for the terminal path; without a ta the form posts directly,
    // with an empty code.
    if (m_terminalCodes && m_ta && !model::terminalTransFlag(*m_ta).isNull()) {
        openTerminalProcedure();
        return;
    }
    // no terminal: a direct posting (a code with some other extra category
    // is posted as it stands, as the bank-card form does)
    m_voucherNo = QStringLiteral("");
    post(m_voucherNo);
}

void CheckOutPaymentForm::openTerminalProcedure()
{
    // posted once the terminal approved and its voucher is saved, with the
    // voucher number as reason text
    if (!m_terminal)
        m_terminal = std::make_unique<TerminalPayment>();
    TerminalPaymentBill bill;
    bill.amountDue = m_amount;
    bill.accnt = m_accnt;
    bill.accnts = m_accnts;
    bill.tableNo = m_tableNo;
    bill.pm = m_pm;
    bill.ta = m_ta;
    bill.remark = m_remark ? m_remark->text() : QString();
    // The answer can arrive after the form is destroyed. m_alive goes with the form, so the
    // expired weak pointer stops the callback before it uses this.
    std::weak_ptr<bool> alive = m_alive;
    m_terminal->start(bill, m_amountRow->text(), this, [this, alive](const QString& billNo) {
        if (alive.expired())
            return;
        auto ev = std::make_shared<model::CheckOutEvent>(kCheckOutEvent);
        ev->billNo = billNo;
        dispatchEvent(ev);
    });
}

void CheckOutPaymentForm::post(const QString& voucherNo)
{
    const QString entered = m_amountRow->text();
    const QString remark = m_remark ? m_remark->text() : QString();
    std::weak_ptr<bool> alive = m_alive;
    service::PosPluFacade::updateCheckOut(
        partialFlag(m_amount, entered), m_pm, m_tableNo, m_accnts, m_ta ? m_ta->code() : QString(), entered,
        QStringLiteral(""), reasonText(voucherNo), QStringLiteral(""), remark, QStringLiteral(""),
        [this, alive](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            auto ev = std::make_shared<model::CheckOutEvent>(kCheckOutEvent);
            const rt::Value v = e.result();
            // A null answer still dispatches the event, with an empty bill number.
            ev->billNo = v.isNullOrUndefined() ? QStringLiteral("") : v.toString();
            dispatchEvent(ev);
        });
}

} // namespace views
