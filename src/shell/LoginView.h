#pragma once
// The home frame: a 40-pixel header (home icon, breadcrumb, search box,
// clock, status icons) over the navigator of the home and bill screens.

#include "ruvo/component/ComponentClass.h"
#include "ruvo/core/UIComponent.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ruvo {
class Label;
}
namespace rt {
class HttpCall;
class Timer;
}
namespace widgets {
class ViewContainer;
class CusTitleLabel;
}
namespace model {
class PosIp;
}
class IHomeView;
class LoginStatus;
class LoginViewHeaderBar;
class LoginViewHomeIcon;

class LoginView : public ruvo::UIComponent {
public:
    LoginView();
    ~LoginView() override;

    static widgets::ViewContainer* viewNavigator();
    // Shows a screen, by its registered name, in the frame's navigator;
    // nullptr (and a trace line) when it is not registered.
    static ruvo::UIComponent* show(const QString& name);
    static ruvo::UIComponent* show(const ruvo::ComponentClass* viewClass);
    template <class T> static T* show() { return dynamic_cast<T*>(show(ruvo::ComponentClass::of<T>())); }
    // The home screen's one instance (nullptr before it is first shown).
    static IHomeView* homeView();

    LoginStatus* status() const { return status_.get(); }
    LoginViewHeaderBar* header() const { return header_.get(); }
    LoginViewHomeIcon* homeIcon() const { return home_.get(); }
    ruvo::Label* clock() const { return clock_.get(); }
    const std::vector<std::shared_ptr<widgets::CusTitleLabel>>& crumbs() const { return crumbs_; }
    void crumbClick(widgets::CusTitleLabel* label);
    void homeClick();
    // One reachability probe of the POS and PMS server rows.
    void probe();
    static void reset();
    // Where the probe reads the cached server rows (the local cache by default).
    static inline std::function<std::shared_ptr<model::PosIp>(const QString&)> serverRow;
    // The printer-status pop-up, registered as "SettingViewPosPrinter": made
    // at the first click and kept.
    ruvo::UIComponent* printerPopUp() const { return printer_.get(); }
    void showPrinterPopUp();

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void rebuildCrumbs();
    void tick();
    void checkWorkStation();
    void probeOne(const QString& code, bool pos);

    std::shared_ptr<LoginViewHeaderBar> header_;
    std::shared_ptr<LoginViewHomeIcon> home_;
    std::shared_ptr<ruvo::Label> clock_;
    std::shared_ptr<widgets::ViewContainer> nav_;
    std::shared_ptr<LoginStatus> status_;
    std::shared_ptr<ruvo::UIComponent> printer_;
    std::vector<std::shared_ptr<widgets::CusTitleLabel>> crumbs_;
    std::shared_ptr<rt::Timer> clockTimer_, probeTimer_;
    // the reachability probes under way
    std::shared_ptr<rt::HttpCall> posProbe_, pmsProbe_;
    bool crumbsStale_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
