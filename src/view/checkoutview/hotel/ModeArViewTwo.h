#pragma once
// The posting of the city-ledger (AR) transfer: "付款方式:" ("转应收" until a
// code is set), "账号:" (the account's name), "金额:" and "备注:". doOk posts
// the AR account number as the card number and, to an account of this
// hotel, the account's balance (HotelTransferForm).

#include "view/checkoutview/hotel/HotelTransferForm.h"

namespace views {

class ModeArViewTwo : public HotelTransferForm {
public:
    ModeArViewTwo();
    void setBlance(const QString& blance) { m_blance = blance; }
    QString blance() const { return m_blance; }

protected:
    QString balanceArgument() const override { return m_blance; }

private:
    QString m_blance;
};

} // namespace views
