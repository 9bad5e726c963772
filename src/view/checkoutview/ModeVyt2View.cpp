#include "view/checkoutview/ModeVyt2View.h"

#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/CodeTransaction.h"
#include "event/CheckOutEvent.h"
#include "runtime/core/Make.h"
#include "view/checkoutview/ModeFormRows.h"
#include "view/checkoutview/TerminalPayment.h"

namespace views {

using namespace modeform;

ModeVyt2View::ModeVyt2View() : m_terminal(std::make_unique<TerminalPayment>()) {}

ModeVyt2View::~ModeVyt2View() = default;

void ModeVyt2View::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_caption = modeform::captionRow(QStringLiteral("移动支付"));
    addChild(m_caption);
    m_amountRow = modeform::inputRow(QStringLiteral("金额:"));
    addChild(m_amountRow);
    m_remark = modeform::remarkRow(200);
    addChild(m_remark);
}

void ModeVyt2View::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    double y = kPadding;
    for (ruvo::UIComponent* row : {static_cast<ruvo::UIComponent*>(m_caption.get()),
                                   static_cast<ruvo::UIComponent*>(m_amountRow.get()),
                                   static_cast<ruvo::UIComponent*>(m_remark.get())}) {
        row->setX(kPadding);
        row->setY(y);
        row->setWidth(width() - 2 * kPadding);
        y += row->height() + kGap;
    }
}

void ModeVyt2View::setAmount(const QString& amount)
{
    m_amount = amount;
    initialize();
    m_amountRow->setText(twoDecimals(amount));
    if (m_amountRow->textinput)
        m_amountRow->textinput->setText(twoDecimals(amount));
}

void ModeVyt2View::setAccnt(const QString& accnt)
{
    m_accnt = accnt;
    initialize();
    clear(*m_remark);
}

void ModeVyt2View::setTa(const std::shared_ptr<model::CodeTransaction>& ta)
{
    m_ta = ta;
    initialize();
    if (ta)
        m_caption->setText(ta->descript());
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
    std::weak_ptr<int> alive = m_alive;
    m_terminal->start(bill, m_amountRow->text(), this, [this, alive](const QString& billNo) {
        if (alive.expired())
            return;
        model::CheckOutEvent e(QStringLiteral("checkOutEvent"));
        e.billNo = billNo;
        dispatchEvent(e);
    });
}

} // namespace views
