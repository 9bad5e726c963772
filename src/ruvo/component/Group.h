#pragma once

#include <QString>
#include <memory>

#include "ruvo/core/UIComponent.h"

namespace rt { class Event; }

namespace ruvo {

class LayoutBase;
class HorizontalLayout;
class VerticalLayout;

// A component whose children a pluggable layout arranges. Re-arranges when a
// child announces a new size.
class Group : public UIComponent {
public:
    Group();
    ~Group() override;

    // Never none: the first read without an assigned layout makes a BasicLayout.
    LayoutBase* layout() const;
    std::shared_ptr<LayoutBase> layoutPtr() const;
    virtual void setLayout(const std::shared_ptr<LayoutBase>& layout);

    std::shared_ptr<rt::DisplayObject> addChild(const std::shared_ptr<rt::DisplayObject>& child) override;
    std::shared_ptr<rt::DisplayObject> addChildAt(const std::shared_ptr<rt::DisplayObject>& child, int index) override;
    std::shared_ptr<rt::DisplayObject> removeChild(rt::DisplayObject* child) override;
    std::shared_ptr<rt::DisplayObject> removeChildAt(int index) override;

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    virtual void uicomponent_resizeHandler(rt::Event& event);

private:
    mutable std::shared_ptr<LayoutBase> m_layout;
};

// A Group preset with a row (HGroup) or a column (VGroup) layout whose settings
// it exposes; values go to the layout only while it is of that kind.
template <class L>
class LinearGroup : public Group {
public:
    LinearGroup();

    double paddingLeft() const { return m_paddingLeft; }
    void setPaddingLeft(double v);
    double paddingTop() const { return m_paddingTop; }
    void setPaddingTop(double v);
    double paddingRight() const { return m_paddingRight; }
    void setPaddingRight(double v);
    double paddingBottom() const { return m_paddingBottom; }
    void setPaddingBottom(double v);
    double gap() const { return m_gap; }
    void setGap(double v);
    QString horizontalAlgin() const { return m_horizontalAlgin; }
    void setHorizontalAlgin(const QString& v);
    QString verticalAlgin() const { return m_verticalAlgin; }
    void setVerticalAlgin(const QString& v);

private:
    L* typedLayout() const;
    double m_paddingLeft = 0, m_paddingTop = 0, m_paddingRight = 0, m_paddingBottom = 0, m_gap = 0;
    QString m_horizontalAlgin = QStringLiteral("left");
    QString m_verticalAlgin = QStringLiteral("top");
};

class HGroup : public LinearGroup<HorizontalLayout> {
};

class VGroup : public LinearGroup<VerticalLayout> {
};

extern template class LinearGroup<HorizontalLayout>;
extern template class LinearGroup<VerticalLayout>;

} // namespace ruvo
