#pragma once
// The home screen as far as the home frame needs it: a module rail at the
// left and its own root navigator at the right. The module screens come later.

#include "ruvo/component/ComponentClass.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include <QStringList>

#include "renderer/HandListRenderer.h"

namespace ruvo {
class Image;
class Label;
class List;
}
namespace rt {
class Array;
}
namespace widgets {
class IconButton;
class ViewContainer;
}
class UserDetailView;

// The table map module as far as the frame needs it.
class TableSelectViewTableView : public ruvo::UIComponent, public ITitleView {
public:
    QString title() const override { return QStringLiteral("餐位图"); }
    // Reloads the map; counts the reloads until the map itself exists.
    void rf() { ++reloads; }
    int reloads = 0;
};

// The bill list module (the first module outside hotel mode) as far as the
// frame needs it.
class TableSelectViewBillView : public ruvo::UIComponent, public ITitleView {
public:
    QString title() const override { return QStringLiteral("账单"); }
};

// The mall bill list as far as the frame needs it.
class TableSelectViewTakeAwayView : public ruvo::UIComponent, public ITitleView {
public:
    QString title() const override { return QStringLiteral("商场"); }
    // Reloads the list; counts the reloads until the list itself exists.
    void initData() { ++reloads; }
    int reloads = 0;
};

// A cell of the module rail: the module's picture over its name, drawn as a
// rounded blue box while selected.
class OperationListRenderer : public widgets::ThemedItemRenderer {
public:
    OperationListRenderer();
    QString label() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Image> icon_;
    std::shared_ptr<ruvo::Label> label_;
};

class TableSelectView : public ruvo::UIComponent, public ISearchView, public ITitleView, public widgets::IThemeView {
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

    static widgets::ViewContainer* viewNavigator();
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
