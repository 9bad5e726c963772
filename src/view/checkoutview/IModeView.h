#pragma once
// What every payment form offers the checkout screen and what the screen
// hands it. The screen shows the form of the chosen code in its form
// navigator (CheckOutViewModeView), sets the fields below in the order of the
// form's kind, listens to its "checkOutEvent" and, on "入账", calls doOk.
//
// The further fields of single forms (`saleAmount`, `hotelTransferData`,
// `posPay` with `initData`, `pDto` and `pNo`, `initPage`) are set by name
// through IOpenerFields.

#include <QString>
#include <memory>

namespace model {
class CodeTransaction;
class PosMaster;
}

namespace views {

class IModeView {
public:
    virtual ~IModeView() = default;
    // Validates the input and posts the payment; a refusal shows the form's
    // own message and posts nothing.
    virtual void doOk() = 0;
};

// The fields the checkout screen sets on every form. A plain form takes them
// in the order amount, accnts, accnt, tableNo, pm, ta; a navigator form in the
// order accnts, accnt, tableNo, pm, ta, its further field, and amount last.
class ICheckOutForm {
public:
    virtual ~ICheckOutForm() = default;
    virtual void setAmount(const QString& amount) = 0;   // the amount due, two decimals
    virtual void setAccnts(const QString& accnts) = 0;   // comma list of the linked bills
    virtual void setAccnt(const QString& accnt) = 0;
    virtual void setTableNo(const QString& tableNo) = 0;
    virtual void setPm(const std::shared_ptr<model::PosMaster>& pm) = 0;
    virtual void setTa(const std::shared_ptr<model::CodeTransaction>& ta) = 0;
};

} // namespace views
