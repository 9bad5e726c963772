#pragma once
// The bank-terminal payment form: the code's caption, the amount and a
// remark. "入账" runs the terminal procedure (TerminalPayment): the
// purchase on the terminal, then the posting with the voucher number as
// reason text, answered with "checkOutEvent".

#include "view/checkoutview/ModeFormBase.h"

#include <memory>

namespace views {

class TerminalPayment;

class ModeVyt2View : public ModeFormBase {
public:
    ModeVyt2View();
    ~ModeVyt2View() override;

    void doOk() override;

    TerminalPayment& terminal() const { return *m_terminal; }

protected:
    void createChildren() override;

private:
    std::unique_ptr<TerminalPayment> m_terminal;
};

} // namespace views
