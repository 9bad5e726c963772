#pragma once
// What the posting forms of the room and city-ledger transfers share: the
// rows "付款方式:" (the code's description once a code is set), "账号:"
// (read-only; a press on it shows the search again as it was left), "金额:"
// (the amount due each time it is given) and "备注:" (emptied with every new
// account), and the posting of doOk. The amount must be a number that is not
// negative ("请输入合法的金额！", nothing is sent); the partial flag is "0"
// when it equals the amount due as numbers. "TOF"/"TOA" codes post to the
// target hotel with updateCheckOutHotelTransfer, the others with
// updateCheckOut; the answer goes out as "checkOutEvent" on the navigator.

#include "view/checkoutview/member/ModeStepBase.h"

#include <memory>

namespace model {
class PosHotelTransfer;
}
namespace ruvo {
class ComponentClass;
}
namespace widgets {
class ModeTitleLabel;
class ModeTitleTextArea;
class ModeTitleTextInput;
}

namespace views {

class HotelTransferForm : public ModeStepBase {
public:
    void setAmount(const QString& amount) override;
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override;
    void setHotelTransferData(const std::shared_ptr<model::PosHotelTransfer>& data) override { m_hotelTransferData = data; }
    std::shared_ptr<model::PosHotelTransfer> hotelTransferData() const { return m_hotelTransferData; }

    // The account shown (and posted as the reason text) and its number.
    void setReason(const QString& reason);
    void setReasonCode(const QString& reasonCode);
    QString reason() const { return m_reason; }
    QString reasonCode() const { return m_reasonCode; }

    void doOk() override;

    widgets::ModeTitleLabel* codeRow() const { return m_code.get(); }
    widgets::ModeTitleTextInput* accountRow() const { return m_account.get(); }
    widgets::ModeTitleTextInput* amountRow() const { return m_amountRow.get(); }
    widgets::ModeTitleTextArea* remarkRow() const { return m_remark.get(); }

protected:
    // The caption until a code is set, the category that posts to another
    // hotel, and the search shown again from the account row.
    HotelTransferForm(QString placeholder, QString otherHotelCategory, const ruvo::ComponentClass* search);

    void createChildren() override;
    void updateDisplayList() override;
    // The balance argument of a posting to this hotel.
    virtual QString balanceArgument() const { return QString(); }

    std::shared_ptr<model::PosHotelTransfer> m_hotelTransferData;
    QString m_reason, m_reasonCode;

private:
    QString m_placeholder, m_otherHotel;
    const ruvo::ComponentClass* m_search;
    std::shared_ptr<widgets::ModeTitleLabel> m_code;
    std::shared_ptr<widgets::ModeTitleTextInput> m_account, m_amountRow;
    std::shared_ptr<widgets::ModeTitleTextArea> m_remark;
};

} // namespace views
