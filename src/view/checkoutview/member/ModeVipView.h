#pragma once
// The member-card navigator: the card search first, then the stored-value,
// QC-card, points or two-account form. It also carries the bill's discount
// amount (`saleAmount`, which only the QC-card form uses), handed to the
// search after the amount due.

#include "view/checkoutview/member/ModeNavigatorBase.h"

namespace views {

class ModeVipView : public ModeNavigatorBase {
public:
    ModeVipView() : ModeNavigatorBase(QStringLiteral("ModeVipViewOne")) {}

    void setSaleAmount(const QString& saleAmount) { m_saleAmount = saleAmount; }
    QString saleAmount() const { return m_saleAmount; }

    bool setOpenerField(const QString& name, const rt::Value& value) override;

protected:
    void handTo(IModeStep& step) override;

private:
    QString m_saleAmount;
};

} // namespace views
