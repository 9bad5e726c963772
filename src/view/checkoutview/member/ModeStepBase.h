#pragma once
// What the steps of the payment-form navigators share: the bill's fields
// as the navigator or the step before hands them over, the navigator that
// holds the step (to show another step and to raise "checkOutEvent" on),
// and an empty initPage.

#include "ruvo/core/UIComponent.h"
#include "view/checkoutview/member/IModeStep.h"

#include <QString>

#include <memory>

namespace views {

class ModeNavigatorBase;

class ModeStepBase : public ruvo::UIComponent, public IModeStep {
public:
    void setAmount(const QString& amount) override { m_amount = amount; }
    void setAccnts(const QString& accnts) override { m_accnts = accnts; }
    void setAccnt(const QString& accnt) override { m_accnt = accnt; }
    void setTableNo(const QString& tableNo) override { m_tableNo = tableNo; }
    void setPm(const std::shared_ptr<model::PosMaster>& pm) override { m_pm = pm; }
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override { m_ta = ta; }
    void initPage() override {}
    void doOk() override {}

    QString amount() const { return m_amount; }
    QString accnts() const { return m_accnts; }
    QString accnt() const { return m_accnt; }
    QString tableNo() const { return m_tableNo; }
    std::shared_ptr<model::PosMaster> pm() const { return m_pm; }
    std::shared_ptr<model::CodeTransaction> ta() const { return m_ta; }

    // The navigator the step is shown in (its parent); null before.
    ModeNavigatorBase* navigator() const;

protected:
    // "checkOutEvent" with the posting's answer, on the navigator.
    void checkedOut(const QString& billNo);

    QString m_amount, m_accnts, m_accnt, m_tableNo;
    std::shared_ptr<model::PosMaster> m_pm;
    std::shared_ptr<model::CodeTransaction> m_ta;
    // Expires with the step: answers that come later are dropped.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
