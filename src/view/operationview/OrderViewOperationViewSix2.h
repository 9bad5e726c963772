#pragma once
// The line discount form under role limits: the rate rows only. OK checks
// the rate ("折扣提醒") and the operator's one-line limit: within it the form
// answers "detailOpraEventSix" with the operator's own code as reason;
// beyond it (or with no limits held) it opens the supervisor check
// "FunctionPasswordView" (kind "2") and, on its "roleSuccess", answers the
// plain "detailOpraEventSix2".

#include "view/operationview/DiscountFormBase.h"

#include "runtime/value/Decimal.h"

namespace views {

class OrderViewOperationViewSix2 : public DiscountFormBase {
public:
    static inline const QString SUPERVISOR = QStringLiteral("FunctionPasswordView");
    OrderViewOperationViewSix2();
    void setId(const QString& v) { m_id = v; }

protected:
    void createChildren() override;
    void submit() override;

private:
    bool needsSupervisor(const rt::Decimal& rate, const rt::Decimal& discount) const;
    void askSupervisor(const QString& rate, const QString& discount);
    QString m_id;
    std::shared_ptr<ruvo::UIComponent> m_check;
};

} // namespace views
