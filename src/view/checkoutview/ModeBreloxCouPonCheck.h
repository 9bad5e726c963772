#pragma once
// The coupon check of the "BXCP" codes, a pop-up the checkout opens: the
// cashier types or scans the coupon number ("券号："), the find icon or the
// Enter key looks it up, the coupon found is shown (status, code, name, type,
// value, validity), and "核销" writes its whole value off against the bill
// with updateCheckOutForBreloxCouPon (always a part payment, flag "1"), then
// raises "checkOutEvent" and closes. "取消" closes without posting. The
// checkout's "入账" plays no part: doOk does nothing.
//
// The coupon's secret code goes back with the posting and is never shown.

#include "component/CusPanel.h"
#include "shell/IOpenerFields.h"
#include "view/checkoutview/IModeView.h"

#include <QString>

#include <memory>
#include <vector>

namespace model {
class CodeTransaction;
class PosMaster;
}
namespace rt {
class Object;
}
namespace ruvo {
class Button;
class Label;
}
namespace widgets {
class FillGroup;
class ModeSearchTextInput;
class ModeTitleTextArea;
class TitleTextInput;
}

namespace views {

class ModeBreloxCouPonCheck : public widgets::CusPanel, public IModeView, public IOpenerFields {
public:
    static inline const QString NO_NUMBER = QStringLiteral("请输入票券号！");
    static inline const QString NOT_FOUND = QStringLiteral("没有获取到相关票券信息!");

    ModeBreloxCouPonCheck();
    ~ModeBreloxCouPonCheck() override;

    std::shared_ptr<model::PosMaster> posMaster;
    QString accnts, accnt, tableNo;
    std::shared_ptr<model::CodeTransaction> ta;

    // The checkout's "入账" does not post a coupon.
    void doOk() override {}
    void lookup();
    void writeOff();
    void cancel();

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override { (void)name; return false; }

    widgets::ModeSearchTextInput* numberRow() const { return m_number.get(); }
    ruvo::Label* statusLabel() const { return m_status.get(); }
    // The six rows: 票券代码, 票券名称, 票券类型, 票券金额, 起始时间, 截止时间.
    const std::vector<std::shared_ptr<widgets::TitleTextInput>>& infoRows() const { return m_rows; }
    widgets::ModeTitleTextArea* noteRow() const { return m_note.get(); }
    ruvo::Button* writeOffButton() const { return m_writeOff.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }
    bool hasCoupon() const { return m_coupon != nullptr; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void found(const rt::Value& answer);

    std::shared_ptr<widgets::ModeSearchTextInput> m_number;
    std::shared_ptr<ruvo::Label> m_status;
    std::shared_ptr<widgets::FillGroup> m_box;
    std::vector<std::shared_ptr<widgets::TitleTextInput>> m_rows;
    std::shared_ptr<widgets::ModeTitleTextArea> m_note;
    std::shared_ptr<ruvo::Button> m_writeOff, m_cancel;
    std::shared_ptr<rt::Object> m_coupon;
    unsigned m_lookupNo = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
