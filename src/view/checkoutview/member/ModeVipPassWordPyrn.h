#pragma once
// The password of a Pyrn card search: "确定" or Enter keeps the typed text
// as `passWord` and raises "ui_enter" (Enter also empties the input);
// "取消" or Escape raises "ui_close" and empties it. The opener listens for
// both, shows the pop-up (modal, centred), calls setFocus(), and on either
// event detaches, removes the pop-up and, after "ui_enter", sends its search
// with `passWord`. The pop-up never removes itself. One instance for the
// program (getInstance()). The password is never shown or traced.

#include "view/checkoutview/member/CardPasswordPanel.h"

namespace views {

class ModeVipPassWordPyrn : public CardPasswordPanel {
public:
    // A second construction shows "必须为单例" (the instance is made all the same).
    ModeVipPassWordPyrn();
    ~ModeVipPassWordPyrn() override;
    static std::shared_ptr<ModeVipPassWordPyrn> getInstance();
    static void reset();

    QString passWord() const { return m_passWord; }
    // Empty and focused.
    void setFocus() override;

protected:
    void confirm(bool byEnter) override;
    void cancel() override;

private:
    QString m_passWord = QStringLiteral("");
};

} // namespace views
