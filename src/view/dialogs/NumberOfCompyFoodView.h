#pragma once
// The number-of-copies dialog of the copy form: a titled pop-up
// "复制菜输入数量" (390 x 250) with the question "信息:" read-only, the
// quantity "数量:", "确定" and "取消". The copy form sets `message`,
// `posMaster` (the target bill: accnt, tableno, pccode), `accnt` and
// `tableno` of the current bill and `type`, then calls initData. "确定"
// takes a whole number of copies of at least 1 ("请输入数量" when empty,
// "复制数量须为大于0的整数" otherwise), sends savePosOrderCopyPlu2, shows
// "复制菜品完成" and closes.

#include "component/CusPanel.h"
#include "shell/IOpenerFields.h"
#include "view/operationview/OpenerFieldTable.h"

#include "runtime/value/Value.h"

namespace ruvo {
class Button;
}
namespace widgets {
class ModeTitleTextInput;
}

namespace views {

class NumberOfCompyFoodView : public widgets::CusPanel, public IOpenerFields {
public:
    static inline const QString kNotWhole = QStringLiteral("复制数量须为大于0的整数");

    NumberOfCompyFoodView();
    ~NumberOfCompyFoodView() override;

    QString message;
    rt::Value posMaster;
    QString accnt;
    QString tableno;
    QString type;

    bool setOpenerField(const QString& name, const rt::Value& value) override { return m_opener.set(name, value); }
    bool runOpenerOperation(const QString& name) override { return m_opener.run(name); }

    void initData();
    void confirm();
    void close();

    widgets::ModeTitleTextInput* messageRow() const { return m_message.get(); }
    widgets::ModeTitleTextInput* quantityRow() const { return m_quantity.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    OpenerFieldTable m_opener;
    std::shared_ptr<widgets::ModeTitleTextInput> m_message, m_quantity;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
