#pragma once
// The lock screen: unlocks on the session user's password (checked by the
// server), or lets another user of the session's hotel take over by a full
// login that keeps the shift.

#include "ruvo/core/UIComponent.h"

#include <memory>

namespace ruvo {
class Button;
}
namespace widgets {
class CusTextInput;
}
namespace model {
class UserDto;
}
class LoginUtilBase;

class TimeOutLock : public ruvo::UIComponent {
public:
    TimeOutLock();
    // The colour of the opaque backdrop that covers the window while locked.
    static constexpr quint32 kBackdropColor = 0x1F2A37;

    // Opens a new lock screen as a modal pop-up, centred, and initialises it.
    static std::shared_ptr<TimeOutLock> open();

    void initData();
    // Repeats a check interrupted by a lost session (or runs the takeover).
    void seeTionPassWordCheck(const QString& hotelCode, const QString& userCode, const QString& password);
    // The "解锁" action.
    void unlock();
    // Card takeover with the card field's text.
    void cardLogin();
    void toggleCardMode();

    widgets::CusTextInput* hotelField() const { return hotel_.get(); }
    widgets::CusTextInput* userField() const { return user_.get(); }
    widgets::CusTextInput* passwordField() const { return password_.get(); }
    widgets::CusTextInput* cardField() const { return card_.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void passwordCheck(const QString& password);
    // Opens a lock screen when none is on show.
    static void openUnlessShown();
    static std::weak_ptr<TimeOutLock>& current();
    void takeover(const std::shared_ptr<LoginUtilBase>& util);
    void close();

    std::shared_ptr<widgets::CusTextInput> hotel_, user_, password_, card_;
    std::shared_ptr<ruvo::Button> closeButton_, unlockButton_, cardButton_;
    bool checking_ = false;
};
