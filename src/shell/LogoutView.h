#pragma once
// The login screen: the login frame in which the login panel and the cashier
// panel take turns, the server-setting dialog and the version label.

#include "ruvo/core/UIComponent.h"

#include <functional>
#include <memory>

namespace ruvo {
class DropDownList;
class Label;
} // namespace ruvo
class LogoutViewLoginPanel;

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
