#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "ruvo/component/ComponentClass.h"
#include "ruvo/core/UIComponent.h"

namespace ruvo {

class Group;
class Label;
class LayoutBase;

// A titled box: a header label and a content group that takes every child
// added to the panel.
class Panel : public UIComponent {
public:
    Panel();

    double headerHeight() const { return m_headerHeight; }
    virtual void setHeaderHeight(double v);
    QString title() const { return m_title; }
    virtual void setTitle(const QString& v);

    LayoutBase* layout() const;
    void setLayout(const std::shared_ptr<LayoutBase>& layout);
    double contentWidth() const;
    double contentHeight() const;

    std::shared_ptr<rt::DisplayObject> addChild(const std::shared_ptr<rt::DisplayObject>& child) override;
    std::shared_ptr<rt::DisplayObject> addChildAt(const std::shared_ptr<rt::DisplayObject>& child, int index) override;
    std::shared_ptr<rt::DisplayObject> removeChild(rt::DisplayObject* child) override;
    std::shared_ptr<rt::DisplayObject> removeChildAt(int index) override;
    int numChildren() const override;
    std::shared_ptr<rt::DisplayObject> getChildAt(int index) const override;
    std::shared_ptr<rt::DisplayObject> getChildByName(const QString& name) const override;
    int getChildIndex(const rt::DisplayObject* child) const override;

    Label* header() const { return headerDisplay.get(); }
    Group* content() const { return contentDisplay.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void setChildrenApplication() override;

    // Adds a child of the panel itself, above the header and the content
    // group, placed in panel coordinates (addChild puts children into the
    // content group).
    std::shared_ptr<rt::DisplayObject> addOwnChild(const std::shared_ptr<rt::DisplayObject>& child);

    std::shared_ptr<Label> headerDisplay;
    std::shared_ptr<Group> contentDisplay;

private:
    double m_headerHeight = 40;
    QString m_title;
};

// Shows one child view at a time, making each view on first demand and keeping
// the others as hidden children.
class ViewNavigator : public UIComponent {
public:
    ViewNavigator() = default;

    UIComponent* currentView() const { return m_currentView.lock().get(); }
    virtual UIComponent* show(const ComponentClass* viewClass);
    template <class T> T* show() { return dynamic_cast<T*>(show(ComponentClass::of<T>())); }

protected:
    void updateDisplayList() override;

private:
    void makeCurrent(UIComponent* view);
    std::weak_ptr<UIComponent> m_currentView; // a view removed by someone else is simply gone
};

} // namespace ruvo
