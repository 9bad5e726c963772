/*
 * Collects the bill, the remark and the typed amount for a terminal payment, hands them to
 * TerminalPayment and passes the bill number it answers on to checkedOut.
 */
#include "view/checkoutview/ModeVyt2View.h"

#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "view/checkoutview/TerminalPayment.h"

namespace views {

ModeVyt2View::ModeVyt2View()
    : ModeFormBase(QStringLiteral("移动支付"), 200), m_terminal(std::make_unique<TerminalPayment>())
{
}

// Defined here, where TerminalPayment is complete: unique_ptr cannot delete a type that is only
// forward-declared, as in the header.
ModeVyt2View::~ModeVyt2View() = default;

void ModeVyt2View::createChildren()
{
    ModeFormBase::createChildren();
    addChild(m_caption);
    addChild(m_amountRow);
    addChild(m_remark);
}

void ModeVyt2View::doOk()
{
    TerminalPaymentBill bill;
    bill.amountDue = m_amount;
    bill.accnt = m_accnt;
    bill.accnts = m_accnts;
    bill.tableNo = m_tableNo;
    bill.pm = m_pm;
    bill.ta = m_ta;
    bill.remark = m_remark->text();
    // The answer may come after the form is gone; the expired token then stops the lambda from
    // touching it.
    std::weak_ptr<int> alive = m_alive;
    m_terminal->start(bill, m_amountRow->text(), this, [this, alive](const QString& billNo) {
        if (!alive.expired())
            checkedOut(billNo);
    });
}

} // namespace views
