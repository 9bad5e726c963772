#pragma once
#include "runtime/display/InteractiveObject.h"

#include <memory>
#include <vector>

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    // Adds on top (or at index). A node with another parent leaves it first; a
    // node already here moves to the new index. Sends "added" (bubbling) to the
    // child and "addedToStage" to its whole subtree when this is on stage.
    // Throws ArgumentError for a null child or one that contains this node,
    // RangeError for an index outside 0..numChildren.
    virtual std::shared_ptr<DisplayObject> addChild(const std::shared_ptr<DisplayObject>& child);
    virtual std::shared_ptr<DisplayObject> addChildAt(const std::shared_ptr<DisplayObject>& child,
                                                      int index);
    // Sends "removed" (bubbling) and "removedFromStage" to the subtree first.
    // Throws ArgumentError when child is not a child of this node.
    virtual std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    virtual std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes the children with indexes begin..end (inclusive; -1: the last).
    virtual void removeChildren(int beginIndex = 0, int endIndex = -1);
    // Throws RangeError outside 0..numChildren-1.
    virtual std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // Throws ArgumentError when not a child.
    virtual int getChildIndex(const DisplayObject* child) const;
    virtual void setChildIndex(DisplayObject* child, int index);
    virtual void swapChildren(DisplayObject* a, DisplayObject* b);
    // First child with that name, or nullptr.
    virtual std::shared_ptr<DisplayObject> getChildByName(const QString& name) const;
    virtual int numChildren() const;
    // The node is this container or one of its descendants.
    virtual bool contains(const DisplayObject* node) const;

    bool mouseChildren() const { return mouseChildren_; }
    virtual void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool tabChildren() const { return tabChildren_; }
    virtual void setTabChildren(bool v) { tabChildren_ = v; }

    // The children in index order (bottom first), without copying.
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    void paintChildren(QPainter& painter) const override;
    QRectF localBounds() const override;

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

} // namespace rt
