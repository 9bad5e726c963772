#pragma once
// The login screen: the login frame in which the login panel and the cashier
// panel take turns, the server-setting dialog and the version label.

#include "component/CusPanel.h"
#include "renderer/HandListRenderer.h"
#include "ruvo/core/UIComponent.h"

#include <QTime>

#include <functional>
#include <memory>

namespace ruvo {
class DropDownList;
class Tween;
class Button;
class Label;
class List;
} // namespace ruvo
namespace widgets {
class CusTextInput;
class IconTextInput;
}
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
// (a CardLoginEvent with the card code and hogcode).
class LoginCardViewPanel : public ruvo::UIComponent {
public:
    QString hogcode;
    widgets::CusTextInput* codeInput() const;
    widgets::CusTextInput* cardInput() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<widgets::IconTextInput> code_, card_;
};

// The shift cell: the standard picker cell at 288 x 45, label size 14.
class HandListRenderer3 : public widgets::HandListRenderer {
public:
    HandListRenderer3();

protected:
    void createChildren() override;
};

// The cashier panel: the shift list, "取消" and "确定".
class LogoutViewPanel2 : public ruvo::UIComponent {
public:
    static inline const QString LOGIN_CANCEL = QStringLiteral("loginCancel");

    void getCashier();
    void loginButton_clickHandler(rt::Event* e = nullptr);
    ruvo::List* list() const { return list_.get(); }
    // The default-shift query for a time "HHMM".
    static QString defaultShiftSql(const QString& hhmm);
    // The registration query.
    static QString registrationSql();
    // Follow-up of the business date (after "appLogin").
    static void afterBizDate(const QDateTime& bizDate);
    // The local time of day the default shift is chosen for (tests replace it).
    static std::function<QTime()> timeOfDay;

protected:
    void createChildren() override;

private:
    std::shared_ptr<ruvo::List> list_;
    std::shared_ptr<ruvo::Button> ok_, cancel_;
};

// The login frame: 300 x 450, clipped; the two panels slide past each other.
class LogoutViewLoginPanel : public ruvo::UIComponent {
public:
    LogoutViewLoginPanel();
    void update() {}
    LogoutViewPanel1* panel1() const { return panel1_.get(); }
    LogoutViewPanel2* panel2() const { return panel2_.get(); }
    void slideToCashier(bool wx);
    void slideBack();
    static constexpr double SLIDE_MS = 300;

protected:
    void createChildren() override;

private:
    std::shared_ptr<ruvo::Tween> slide(const std::shared_ptr<rt::DisplayObject>& panel, double toX);
    std::shared_ptr<LogoutViewPanel1> panel1_;
    std::shared_ptr<LogoutViewPanel2> panel2_;
    std::shared_ptr<ruvo::Tween> tween1_, tween2_;
};

// The server-setting dialog, one for the process.
class ServerSettingView : public widgets::CusPanel {
public:
    static std::shared_ptr<ServerSettingView> getInstance();
    static void reset();
    widgets::CusTextInput* input() const { return input_.get(); }
    void confirm();

protected:
    void createChildren() override;

private:
    std::shared_ptr<widgets::CusTextInput> input_;
    std::shared_ptr<ruvo::Button> ok_;
};

class LogoutView : public ruvo::UIComponent {
public:
    LogoutViewLoginPanel* loginPanel() const { return frame_.get(); }
    void openServerSetting();
    ruvo::DropDownList* languagePicker() const { return language_.get(); }
    ruvo::UIComponent* settingsIcon() const { return settings_.get(); }
    ruvo::Label* versionLabel() const { return version_.get(); }
    // Starts a move of the program window (tests replace it; empty: the
    // window's own move).
    static inline std::function<void()> startMove;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<LogoutViewLoginPanel> frame_;
    std::shared_ptr<ruvo::Label> version_;
    std::shared_ptr<ruvo::UIComponent> settings_, appIcon_;
    std::shared_ptr<ruvo::DropDownList> language_;
};
