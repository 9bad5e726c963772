#pragma once
// The check of a member card's password before the card pays: the opener
// sets `passWord` to the password that came with the card, shows the
// pop-up (modal, centred), listens for "passWordChekTrue" and calls
// setFocus(). A typed text equal to it (exactly) raises "passWordChekTrue"
// and the pop-up removes itself; another shows "密码输入不正确" and the
// input opens again once that is closed. Escape or "取消" removes it
// silently. One instance for the program (getInstance()).
//
// The event goes only to the opener that started the check: the opener
// calls open() with itself, and a listener asks isFor() before it moves on.
// The expected password is never shown or traced.

#include "view/checkoutview/member/CardPasswordPanel.h"

namespace views {

class ModeVipViewPassCheck : public CardPasswordPanel {
public:
    static inline const QString PASS_WORD_CHEK_TRUE = QStringLiteral("passWordChekTrue");

    // A second construction shows "必须为单例" (the instance is made all the same).
    ModeVipViewPassCheck();
    ~ModeVipViewPassCheck() override;
    static std::shared_ptr<ModeVipViewPassCheck> getInstance();
    static void reset();

    QString passWord() const { return m_passWord; }
    void setPassWord(const QString& v) { m_passWord = v; }
    // Editable, empty and focused.
    void setFocus() override;

    // Shows the check over the opener for this password.
    void open(const void* opener, rt::DisplayObject* over, const QString& password);
    // Whether a right password now is the answer to that opener's check.
    bool isFor(const void* opener) const { return opener && opener == m_opener; }

protected:
    void confirm(bool byEnter) override;
    void cancel() override;

private:
    void close();

    QString m_passWord;
    const void* m_opener = nullptr;
};

} // namespace views
