#pragma once
// The treat payment ("ENT" treat, "DSC" discount payment), a navigator form
// of the payment-form contract. Setting `amount` (last) chooses the page:
// under role discounts the treat form at once, with the operator's own code
// as reason; otherwise the list of treat reasons, whose press opens the
// treat form with that reason. doOk forwards to the page shown; the treat
// form raises "checkOutEvent" on this navigator.

#include "component/AppViewNavigator.h"
#include "view/checkoutview/IModeView.h"

namespace views {

class ModeTreatPage;
class ModeTreatViewOne;
class ModeTreatViewTwo;

class ModeTreatView : public widgets::AppViewNavigator, public IModeView, public ICheckOutForm {
public:
    void setAmount(const QString& amount) override;
    void setAccnts(const QString& accnts) override { m_accnts = accnts; }
    void setAccnt(const QString& accnt) override { m_accnt = accnt; }
    void setTableNo(const QString& tableNo) override { m_tableNo = tableNo; }
    void setPm(const std::shared_ptr<model::PosMaster>& pm) override { m_pm = pm; }
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override { m_ta = ta; }

    void doOk() override;

    // The reason list with the fields handed on.
    ModeTreatViewOne* showReasons();
    // The treat form with the fields handed on.
    ModeTreatViewTwo* showForm();
    ruvo::UIComponent* current() const { return m_current; }

private:
    void handTo(ModeTreatPage& page);

    QString m_amount, m_accnts, m_accnt, m_tableNo;
    std::shared_ptr<model::PosMaster> m_pm;
    std::shared_ptr<model::CodeTransaction> m_ta;
    ruvo::UIComponent* m_current = nullptr;
};

} // namespace views
