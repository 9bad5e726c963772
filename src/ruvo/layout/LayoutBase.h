#pragma once

#include <memory>
#include <vector>

namespace ruvo {

class UIComponent;

// The plug-in arrangement of one container: places the container's component
// children and reports the size the arrangement needed.
class LayoutBase {
public:
    virtual ~LayoutBase() = default;

    // The container, or none once it is gone (a layout may outlive its container).
    virtual UIComponent* target() const;
    virtual void setTarget(UIComponent* target);

    // Arranges the children, then asks the target to measure again.
    void updateDisplayList();

    virtual double getLayoutWidth() const { return layoutWidth; }
    virtual double getLayoutHeight() const { return layoutHeight; }

protected:
    virtual void updateLayout() {}

    // Invalidates the target's display list, when there is a target.
    void invalidateTarget();
    // The target's display children that are components, in display order, with
    // their display index.
    struct Item { UIComponent* component; int index; };
    std::vector<Item> componentChildren() const;
    int displayChildCount() const;

    double layoutWidth = 0;
    double layoutHeight = 0;

private:
    UIComponent* m_target = nullptr; // back reference: the container owns its layout
    std::weak_ptr<const void> m_targetAlive;
    bool m_tracked = false;
};

// Leaves children where they were put and needs no size.
class BasicLayout : public LayoutBase {
};

} // namespace ruvo
