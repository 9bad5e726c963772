#pragma once
// The deposit payment form of the "CDJ" codes: the deposit the cashier chose
// in PosPayChooseView, posted with its full amount. initData fills the form
// from `posPay` (the amount row, read-only from then on, shows the deposit's
// credit with two decimals; the remark names its voucher and remark); "入账"
// posts it with the reason "CDJ" and the reason text "accnt,foliono,credit"
// of the deposit, then empties amount and remark.

#include "shell/IOpenerFields.h"
#include "view/checkoutview/ModeFormBase.h"

#include <memory>

namespace model {
class PosPay;
}

namespace views {

class ModePosPayView : public ModeFormBase, public IOpenerFields {
public:
    static inline const QString ILLEGAL_AMOUNT = QStringLiteral("请输入合法的金额！");

    ModePosPayView();
    ~ModePosPayView() override;

    void setPosPay(const std::shared_ptr<model::PosPay>& posPay) { m_posPay = posPay; }
    const std::shared_ptr<model::PosPay>& posPay() const { return m_posPay; }
    void initData();
    void doOk() override;

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    // The deposit's credit as the amount row shows it: two decimals, "0.00"
    // for an empty or absent amount, "NaN" for one that is no number.
    static QString creditText(const QString& credit);

protected:
    void createChildren() override;

private:
    std::shared_ptr<model::PosPay> m_posPay;
};

} // namespace views
