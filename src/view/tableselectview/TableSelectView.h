#pragma once
// The home screen: the module rail at the left and, beside it, its own root
// navigator in which the module screens open. The module screens are
// reached through the screen registry by class name.

#include "ruvo/component/ComponentClass.h"
#include "ruvo/core/UIComponent.h"
#include "shell/IHomeView.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"
#include "theme/IThemeView.h"

#include <QStringList>

namespace ruvo {
class Label;
class List;
}
namespace widgets {
class IconButton;
class ViewContainer;
}
class UserDetailView;

namespace views {

class TableSelectView : public ruvo::UIComponent,
                        public ISearchView,
                        public ITitleView,
                        public IHomeView,
                        public widgets::IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    TableSelectView();
    ~TableSelectView() override;
    QString title() const override { return QStringLiteral("首页"); }
    // The module rail: one entry (icon, label) per module of the
    // workstation's mode; the first is selected when it is first shown.
    std::shared_ptr<ruvo::List> operationList;
    // The rail's labels for the mode flags as they stand now, top to bottom.
    static QStringList railLabels();
    // The registered name of the screen a rail label opens ("" for none).
    static QString moduleOf(const QString& label);

    static widgets::ViewContainer* viewNavigator();
    // Shows a module screen beside the rail, by its registered name;
    // nullptr (and a trace line) when it is not registered.
    static ruvo::UIComponent* show(const QString& name);
    static ruvo::UIComponent* show(const ruvo::ComponentClass* viewClass);
    void doSearch(const QString& key) override;
    QString lastSearch() const { return lastSearch_; }
    // Shows the session user's name on the one user button.
    static void reSetUserInfo();
    static QString userButtonText();
    // The user pop-up (nullptr before the first click on the user button).
    static UserDetailView* userDetail();
    void userClick();
    widgets::IconButton* userButton() const { return user_.get(); }
    static void reset();

    void selectFirstModule() override;
    ruvo::UIComponent* showModule(const QString& name) override { return show(name); }
    void userChanged() override { reSetUserInfo(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<widgets::ViewContainer> nav_;
    void operationChanged();
    std::shared_ptr<widgets::IconButton> user_;
    std::shared_ptr<ruvo::Label> hint_;
    QString lastSearch_;
};

} // namespace views
