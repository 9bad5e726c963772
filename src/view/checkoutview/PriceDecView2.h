#pragma once
// The whole-bill discount dialog under role limits: a payable rate only. A
// rate below the role's whole-bill limit `fullDsc`, or any rate when no
// limits are loaded, goes to the supervisor check (FunctionPasswordView,
// kind "4"), which applies it on the server; otherwise the rate is sent with
// updatePosDec, below 1 with the operator as reason and the role's mode.

#include "view/checkoutview/PriceDecDialog.h"

namespace views {

class FunctionPasswordView;

class PriceDecView2 : public PriceDecDialog {
public:
    PriceDecView2();

    void initPage() override;
    void confirm() override;

    // The supervisor check, made on first need and kept (nullptr before).
    FunctionPasswordView* supervisorCheck() const { return m_check.get(); }

protected:
    void updateDisplayList() override;

private:
    void askSupervisor(const QString& rate, const QString& target);
    std::shared_ptr<FunctionPasswordView> m_check;
};

} // namespace views
