#pragma once
// What the two card-password pop-ups share: a 270 × 150 panel "请输入密码"
// with a masked input 250 wide and the buttons "确定" (left) and "取消"
// (right) under it. Enter and "确定" confirm, Escape and "取消" cancel; each
// pop-up decides what that means. The typed text is never traced or shown.

#include "component/CusPanel.h"

#include <QString>

#include <memory>

namespace widgets {
class CusTextInput;
class NoButton;
class YesButton;
}

namespace views {

class CardPasswordPanel : public widgets::CusPanel {
public:
    static inline const QString TITLE = QStringLiteral("请输入密码");

    ~CardPasswordPanel() override;

    // The input itself.
    std::shared_ptr<widgets::CusTextInput> passWordText;
    widgets::YesButton* okButton() const { return m_ok.get(); }
    widgets::NoButton* cancelButton() const { return m_cancel.get(); }

protected:
    CardPasswordPanel();
    // Shows "必须为单例" (title "提醒") when an instance exists already.
    static void warnSecond(bool exists);

    void createChildren() override;
    void updateDisplayList() override;
    // Enter in the input, "确定".
    virtual void confirm(bool byEnter) = 0;
    // Escape in the input, "取消".
    virtual void cancel() = 0;

private:
    std::shared_ptr<widgets::YesButton> m_ok;
    std::shared_ptr<widgets::NoButton> m_cancel;
};

} // namespace views
