#pragma once
// A page of the treat navigator ModeTreatView: it holds the six fields of
// the payment-form contract, which the navigator hands to it, and knows
// its navigator to show the other page and to raise "checkOutEvent" on.

#include "ruvo/core/UIComponent.h"
#include "view/checkoutview/IModeView.h"

namespace views {

class ModeTreatView;

class ModeTreatPage : public ruvo::UIComponent, public IModeView, public ICheckOutForm {
public:
    void setAmount(const QString& amount) override { m_amount = amount; }
    void setAccnts(const QString& accnts) override { m_accnts = accnts; }
    void setAccnt(const QString& accnt) override { m_accnt = accnt; }
    void setTableNo(const QString& tableNo) override { m_tableNo = tableNo; }
    void setPm(const std::shared_ptr<model::PosMaster>& pm) override { m_pm = pm; }
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override { m_ta = ta; }

    QString amount() const { return m_amount; }
    QString accnts() const { return m_accnts; }
    QString accnt() const { return m_accnt; }
    QString tableNo() const { return m_tableNo; }
    std::shared_ptr<model::PosMaster> pm() const { return m_pm; }
    std::shared_ptr<model::CodeTransaction> ta() const { return m_ta; }

    ModeTreatView* navigator = nullptr;

protected:
    QString m_amount, m_accnts, m_accnt, m_tableNo;
    std::shared_ptr<model::PosMaster> m_pm;
    std::shared_ptr<model::CodeTransaction> m_ta;
};

} // namespace views
