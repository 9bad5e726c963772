#pragma once
// The request-mode choice of a bank-terminal payment: "正常入账" answers the
// callback with the purchase type "05" and no trace number, "补登" asks for
// the trace number of a supplementary entry and answers "20" with it,
// "取消" closes without answering. Made for one use; closes itself.

#include "component/CusPanel.h"

#include <QString>

#include <functional>
#include <memory>

namespace ruvo {
class Button;
}

namespace views {

class OrderCheckOutVytTraceNoInPut;

class PosCheckOutModeSelected : public widgets::CusPanel {
public:
    static inline const QString NORMAL_TYPE = QStringLiteral("05");
    static inline const QString SUPPLEMENT_TYPE = QStringLiteral("20");

    PosCheckOutModeSelected();
    ~PosCheckOutModeSelected() override;

    // (transaction type, trace number)
    std::function<void(const QString&, const QString&)> callBackFunction;

    ruvo::Button* normalButton() const { return m_normal.get(); }
    ruvo::Button* supplementButton() const { return m_supplement.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void answer(const QString& type, const QString& traceNo);
    void askTraceNo();

    std::shared_ptr<ruvo::Button> m_normal, m_supplement, m_cancel;
    std::shared_ptr<OrderCheckOutVytTraceNoInPut> m_traceNo;
};

} // namespace views
