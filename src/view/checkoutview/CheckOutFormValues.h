#pragma once
// The six fields the checkout screen hands a payment form (ICheckOutForm),
// kept as they are set and read back by the form: `Form` is ICheckOutForm
// or an interface built on it. A form that does more on a field overrides
// its setter.

#include "view/checkoutview/IModeView.h"

#include <QString>

#include <memory>

namespace views {

template <class Form>
class CheckOutFormValues : public Form {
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

protected:
    QString m_amount, m_accnts, m_accnt, m_tableNo;
    std::shared_ptr<model::PosMaster> m_pm;
    std::shared_ptr<model::CodeTransaction> m_ta;
};

} // namespace views
