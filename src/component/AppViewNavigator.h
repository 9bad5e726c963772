#pragma once
// Screen navigators: switches with "viewHide"/"viewShow" notices, and the
// shared breadcrumb trail.
#include <QString>
#include <memory>
#include <vector>

#include "component/CusLabel.h"
#include "ruvo/component/ViewNavigator.h"

namespace widgets {

inline const QString VIEW_HIDE = QStringLiteral("viewHide");
inline const QString VIEW_SHOW = QStringLiteral("viewShow");

class AppViewNavigator : public ruvo::ViewNavigator {
public:
    ruvo::UIComponent* show(const ruvo::ComponentClass* viewClass) override;
    template <class T> T* show() { return dynamic_cast<T*>(show(ruvo::ComponentClass::of<T>())); }
};

class ViewContainer;

struct ViewData {
    ViewContainer* viewNavigator = nullptr;
    const ruvo::ComponentClass* viewClass = nullptr;
};

class ViewContainer : public ruvo::ViewNavigator {
public:
    ~ViewContainer() override;
    bool isRoot = false;
    // The trail shared by every container of the process.
    static std::vector<ViewData>& viewDatas();
    static void reset() { viewDatas().clear(); }

    ruvo::UIComponent* show(const ruvo::ComponentClass* viewClass) override;
    template <class T> T* show() { return dynamic_cast<T*>(show(ruvo::ComponentClass::of<T>())); }
    ruvo::UIComponent* restore(const ruvo::ComponentClass* viewClass);
    template <class T> T* restore() { return dynamic_cast<T*>(restore(ruvo::ComponentClass::of<T>())); }
    static ruvo::UIComponent* restoreToRoot();
};

// A breadcrumb entry: a label that takes clicks over its whole box.
class CusTitleLabel : public CusLabel {
public:
    std::shared_ptr<ViewData> viewData;
protected:
    void updateDisplayList() override;
};

} // namespace widgets
