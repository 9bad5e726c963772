#pragma once
// The write-off form of one placed line: the caption "理由" and the active
// reasons of the code list "pos_return_reason" in three columns, one at a
// time, read once when the form is made. Choosing a reason asks "是否确认冲销
// 菜品!"; OK answers "detailOpraEventRevokePlu" with `info` = code + "/" +
// description. Either way the choice is cleared and the form stays.

#include "view/operationview/OpenerForm.h"

namespace ruvo {
class ButtonGroup;
}
namespace widgets {
class FlagLabel;
}

namespace views {

class OrderViewOperationViewRevokePlu : public OpenerForm {
public:
    static inline const QString ANSWER = QStringLiteral("detailOpraEventRevokePlu");
    static inline const QString kReasonList = QStringLiteral("pos_return_reason");

    OrderViewOperationViewRevokePlu();
    ~OrderViewOperationViewRevokePlu() override;

    ruvo::ButtonGroup* reasonGroup() const { return m_reasons.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void reasonChanged();

    std::shared_ptr<widgets::FlagLabel> m_caption;
    std::shared_ptr<ruvo::ButtonGroup> m_reasons;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
