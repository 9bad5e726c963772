#pragma once
// The ticket payment form of the "RPQ" codes: the ticket the cashier
// confirmed in the ticket service's window, posted with
// updateCheckOutTolvarTicket (the ticket text first and again as reason
// text, reason "M-T", the window's card number). The form does not read the
// ticket: the server applies it.
//
// The amount row is checked as the cash form checks it, and a ticket is
// posted once: a successful posting forgets the ticket, so a further "入账"
// is refused until the cashier confirms a ticket again.

#include "shell/IOpenerFields.h"
#include "view/checkoutview/ModeFormBase.h"

#include <memory>

namespace rt {
class Object;
}

namespace views {

class ModePiaoQuanView : public ModeFormBase, public IOpenerFields {
public:
    static inline const QString ILLEGAL_AMOUNT = QStringLiteral("请输入合法的金额！");
    static inline const QString NO_TICKET = QStringLiteral("请选择要使用的票券！");

    ModePiaoQuanView();
    ~ModePiaoQuanView() override;

    // The ticket record (`cardNo`, `ticketSn`) and the ticket text; set
    // before `accnt`, whose setter writes the remark from the record.
    void setPDto(const std::shared_ptr<rt::Object>& pDto);
    void setPNo(const QString& pNo) { m_pNo = pNo; }
    const std::shared_ptr<rt::Object>& pDto() const { return m_pDto; }
    QString pNo() const { return m_pNo; }

    void setAccnt(const QString& accnt) override;
    void doOk() override;

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override { (void)name; return false; }

protected:
    void createChildren() override;

private:
    QString ticketField(const QString& name) const;

    std::shared_ptr<rt::Object> m_pDto;
    QString m_pNo;
};

} // namespace views
