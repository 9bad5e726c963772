#pragma once
// The root window: the root navigator in which the login screen and the home
// frame take turns, the minimise and close buttons, the deferred start-up,
// and the recovery of a lost server session.

#include "ruvo/component/ComponentClass.h"
#include "ruvo/core/UIComponent.h"

#include <QString>

namespace widgets {
class AppViewNavigator;
}
namespace ruvo {
class Button;
} // namespace ruvo

// The close and minimise buttons of the window: 40 x 40, drawn from an "up"
// picture and, while pressed, a "down" picture of the assets.
class WindowButton;

// The guard that lets one session recovery run at a time: "T" idle, "F" running.
struct Localsta {
    static QString validate;
    static void reset() { validate = QStringLiteral("T"); }
};

class MainView : public ruvo::UIComponent {
public:
    MainView();
    ~MainView() override;

    // Shows the view class in the root navigator; the view shown.
    static ruvo::UIComponent* show(const ruvo::ComponentClass* viewClass);
    template<class T> static T* show() { return dynamic_cast<T*>(show(ruvo::ComponentClass::of<T>())); }
    static MainView* instance();

    // The session recovery, on "CLIENT_SESSION_INVALID".
    static void recoverSession();
    // Lock option read at the last recovery.
    static QString lockOption;

    // Closes the program window (desktop); tests replace it.
    static std::function<void()> closeWindow;
    static std::function<void()> minimizeWindow;
    static void reset();

    ruvo::Button* closeButtonNode() const;
    ruvo::Button* minimizeButtonNode() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void onAppLogin(rt::Event&);
    void onAppLogout(rt::Event&);
    void deferredStart();
    std::shared_ptr<widgets::AppViewNavigator> navigator;
    std::shared_ptr<WindowButton> closeButton, minButton;
    int sessionKey_ = 0;
};
