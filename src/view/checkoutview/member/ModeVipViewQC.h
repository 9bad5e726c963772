#pragma once
// The QC-card payment, a step of ModeVipView for cards of type "QCCARD".
// A QC card pays the bill before its discount: "实收金额:" shows the amount
// due plus the discount amount (`saleamount`, to be set before `amount`),
// "平账金额:" the discount amount. "入账" posts a balancing line of minus the
// balancing amount (coi "1") and, once the server has booked it, the card's
// line of the received amount (coi "QC"), whose answer ends the step in
// "checkOutEvent". So a balancing line the server refuses leaves no card
// line alone on the bill, and a card line the server refuses has its
// balancing line withdrawn (the payment line deleted) before the fault is
// shown.
//
// Amounts that are no numbers, a negative received amount and a received
// amount beyond the card's balance are refused before anything is posted.

#include "view/checkoutview/member/ModeVipPayStep.h"

namespace views {

class ModeVipViewQC : public ModeVipPayStep {
public:
    ModeVipViewQC();
    ~ModeVipViewQC() override;

    // Shows the discount amount with two decimals.
    void setSaleamount(const QString& saleamount);
    QString saleamount() const { return m_saleamount; }
    // Shows amount + saleamount with two decimals.
    void setAmount(const QString& amount) override;
    void doOk() override;

    bool setOpenerField(const QString& name, const rt::Value& value) override;

    widgets::ModeTitleTextInput* receivedInput() const { return m_received.get(); }
    widgets::ModeTitleTextInput* balancingInput() const { return m_balancing.get(); }

protected:
    std::vector<std::shared_ptr<widgets::ModeTitleTextInput>> amountRows() const override;
    void createChildren() override;

private:
    void postCardLine(const QString& received, const QString& remark);
    void withdrawBalancing(const QString& balancing, const QString& why);

    QString m_saleamount;
    std::shared_ptr<widgets::ModeTitleTextInput> m_received;
    std::shared_ptr<widgets::ModeTitleTextInput> m_balancing;
};

} // namespace views
