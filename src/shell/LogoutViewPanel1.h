#pragma once

#include "ruvo/core/UIComponent.h"

#include <memory>

namespace ruvo {
class Button;
class Label;
} // namespace ruvo
namespace widgets {
class CusTextInput;
class IconTextInput;
} // namespace widgets
namespace model {
class UserDto;
}
class LoginUtilBase;
class QrLoginPoller;
class SyncDBUtil;

// The login panel: hotel-or-group code, user code, password, "登录", "刷卡登录".
class LogoutViewPanel1 : public ruvo::UIComponent {
public:
    static inline const QString LOGIN_SUCCESS = QStringLiteral("loginSuccess");
    static inline const QString LOGIN_SUCCESS_WX = QStringLiteral("loginSuccessWX");
    static inline const QString REMOVE_CARD_VIEW = QStringLiteral("removeCardView");

    LogoutViewPanel1();
    ~LogoutViewPanel1() override;
    void clear();
    // Prepares the endpoints and fetches a login QR code for the code.
    void getQRCodeImage(const QString& hotelOrGroupCode);
    QrLoginPoller& qr() { return *qr_; }
    QString caption() const;
    // The login QR picture is on screen.
    bool qrShown() const { return qrImage_ && qrImage_->stage(); }
    // "登录": refused while the version is known to be outdated.
    void loginButtonClick();
    // The login steps (Enter in the password input runs them directly).
    void login();
    // A staff-card login with the code read and the hotel code of the pop-up.
    void cardLogin(const QString& cardCode, const QString& hotelCode);
    // Version check before a password login; skipped on a debugging runtime.
    static bool skipVersionCheck;

    widgets::CusTextInput* codeInput() const;
    widgets::CusTextInput* userInput() const;
    widgets::CusTextInput* passwordInput() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void start(const std::shared_ptr<LoginUtilBase>& util);
    void versionCheckThenLogin(const std::shared_ptr<LoginUtilBase>& util);
    void onSuccess(const std::shared_ptr<model::UserDto>& dto, bool byWX = false);
    void qrLogin(const QString& userCode);
    void onFailed(const QString& error);
    void openCardView();

    std::shared_ptr<widgets::IconTextInput> code_, user_, password_;
    std::shared_ptr<ruvo::Button> loginButton_, cardButton_;
    std::shared_ptr<ruvo::Label> caption_;
    std::shared_ptr<ruvo::UIComponent> divider_;
    std::shared_ptr<SyncDBUtil> sync_;
    std::shared_ptr<rt::DisplayObject> cardView_;
    bool isLoginByWX = false;
    bool bizListening_ = false;
    bool isOnlyOneWnd = false;
    bool loginInProgress_ = false;
    std::unique_ptr<QrLoginPoller> qr_;
    std::shared_ptr<rt::DisplayObject> qrImage_;
};

// The staff-card pop-up: Enter in the card field sends "loginCardSuccess"
