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
class Image;
class Label;
class List;
}
namespace model {
class TableMapRow;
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

    // Footer: the information line (workstation, shift, business date), the
    // version line and the update icon of the local POS server.
    ruvo::Label* infoLine() const { return info_.get(); }
    ruvo::Label* versionLine() const { return version_.get(); }
    ruvo::UIComponent* updateIcon() const { return update_.get(); }
    // The product page the version line opens: the site (workstation setting
    // "productSite", `kProductSite` when empty) at "/product" with c=pos and
    // v=the program's version number.
    static QString productPageUrl();
    static inline const QString kProductSite = QStringLiteral("https://www.zarvelle.com");
    void versionClick();
    void updateClick();

    // The table map's requests, answered from its selected row.
    void openTable();
    void orderTable();
    void checkOutTable();
    void splitTable();

    void selectFirstModule() override;
    ruvo::UIComponent* showModule(const QString& name) override { return show(name); }
    void userChanged() override { reSetUserInfo(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<widgets::ViewContainer> nav_;
    void operationChanged(int before);
    // The entry call of a module screen just shown (its registered one, or
    // `initPage` of a pop-up page).
    static void enterModule(const QString& name, ruvo::UIComponent* screen);
    void fastFoodCheck(int before);
    // 商场: the mall list, and the mall counter for its 点菜.
    void showMallList();
    void takeAway();
    void buildFooter();
    void askLocalServerVersion();
    void watchMap(ruvo::UIComponent* map);
    // The map's selected full row when it can be acted on; otherwise shows
    // the refusal and answers false.
    bool selectedBill(model::TableMapRow& row);
    void openBill(const QString& name, const model::TableMapRow& row, bool checkOut);
    void openSuccess(rt::Event&);
    std::weak_ptr<ruvo::UIComponent> map_;
    std::shared_ptr<ruvo::Label> info_;
    std::shared_ptr<ruvo::Label> version_;
    std::shared_ptr<ruvo::UIComponent> update_;
    std::shared_ptr<widgets::IconButton> user_;
    QString lastSearch_;
};

} // namespace views
