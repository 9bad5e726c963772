/*
 * Keeps an ordered list of child nodes and holds both halves of each link in step: the list owns
 * the child through a shared pointer, the child points back without owning. The adding methods end
 * in addChildAt and the removing ones in removeChild, which send the events. Handlers run in the
 * middle of these methods and may change the tree, so positions and parents are checked again
 * before they are relied on. Leaving is announced before the link is cut, joining after it is
 * made.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include "runtime/display/Stage.h"

#include <QPainter>
#include <algorithm>

namespace rt {

namespace {
void collectSubtree(const std::shared_ptr<DisplayObject>& node, std::vector<std::shared_ptr<DisplayObject>>& out)
{
    out.push_back(node);
    if (auto c = dynamic_cast<DisplayObjectContainer*>(node.get()))
        for (const auto& child : c->children())
            collectSubtree(child, out);
}

void sendStageEvent(const std::shared_ptr<DisplayObject>& node, const QString& type, bool wantOnStage)
{
    // The list is complete before the first handler runs, and its shared pointers keep the nodes
    // alive. Iterating children() directly would break when a handler adds or removes a node.
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    collectSubtree(node, nodes);
    for (const auto& n : nodes) {
        if ((n->stage() != nullptr) != wantOnStage)
            continue;   // moved by an earlier handler
        Event e(type);
        n->dispatchEvent(e);
    }
}
} // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children can outlive the container when others share them, so their back pointers must be
    // cleared. No events are sent here.
    for (auto& c : children_)
        c->setParentInternal(nullptr);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child)
{
    int n = numChildren();
    // A child already here only moves, so its last valid index is one lower: with 3 children it
    // goes to index 2, not 3.
    if (child && child->parent() == this)
        --n;
    return addChildAt(child, n);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child,
                                                                  int index)
{
    if (!child)
        throw ArgumentError("addChildAt: child is null");
    if (child.get() == this)
        throw ArgumentError("addChildAt: a node cannot be its own child");
    // the child is one of this node's ancestors (only a container can be)
    for (const DisplayObject* up = parent(); up; up = up->parent())
        if (up == child.get())
            throw ArgumentError("addChildAt: a node cannot be added into its own descendant");
    if (child->parent() == this) {
        if (index < 0 || index >= static_cast<int>(children_.size()))
            throw RangeError("addChildAt: index out of range");
        setChildIndex(child.get(), index);
        return child;
    }
    // Checked before the child leaves its old parent, so a bad index leaves both containers as
    // they were.
    if (index < 0 || index > static_cast<int>(children_.size()))
        throw RangeError("addChildAt: index out of range");
    // The argument may refer to a slot in the old parent's own list, which the removal erases;
    // this copy keeps the node alive and reachable.
    std::shared_ptr<DisplayObject> keep = child;
    if (auto old = child->parent()) {
        // Leave the old parent with the usual notices (not through an override).
        old->DisplayObjectContainer::removeChild(child.get());
        // Handlers of the leaving events may have shortened this list: index 5 with 3 children
        // left becomes 3, the end.
        index = std::min(index, static_cast<int>(children_.size()));
    }
    children_.insert(children_.begin() + index, keep);
    keep->setParentInternal(this);
    Event added(Event::ADDED, true);
    keep->dispatchEvent(added);
    // A handler of the added event may already have moved the child elsewhere.
    if (keep->parent() == this && stage())
        sendStageEvent(keep, Event::ADDED_TO_STAGE, true);
    changed();
    return keep;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child)
{
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::shared_ptr<DisplayObject>& c) { return c.get() == child; });
    if (!child || it == children_.end())
        throw ArgumentError("removeChild: not a child of this node");
    std::shared_ptr<DisplayObject> keep = *it;
    // The events go out while the child is still linked, so they can bubble to the ancestors and
    // the subtree still finds its stage.
    Stage* s = stage();
    Event removed(Event::REMOVED, true);
    keep->dispatchEvent(removed);
    if (s && keep->stage())
        sendStageEvent(keep, Event::REMOVED_FROM_STAGE, true);
    // Handlers may have changed the list, which invalidates the old iterator. If one of them
    // already removed the child, the rest is skipped.
    it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) {
        children_.erase(it);
        keep->setParentInternal(nullptr);
        if (s) {
            s->markDirty();
            InteractiveObject* f = s->focus();
            // Focus may sit deep inside the removed subtree. contains() climbs parent links, and
            // those below the removed node are still intact.
            auto* asContainer = dynamic_cast<DisplayObjectContainer*>(keep.get());
            if (f && (f == keep.get() || (asContainer && asContainer->contains(f))))
                s->setFocus(nullptr);
        }
    }
    return keep;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    if (index < 0 || index >= static_cast<int>(children_.size()))
        throw RangeError("removeChildAt: index out of range");
    return removeChild(children_[static_cast<size_t>(index)].get());
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex)
{
    const int n = static_cast<int>(children_.size());
    if (endIndex < 0 || endIndex >= n)
        endIndex = n - 1;
    if (beginIndex < 0)
        throw RangeError("removeChildren: index out of range");
    // Going from the top down keeps the lower indexes valid. With 5 children, 1 and -1 become 1 to
    // 4, and child 0 stays. The size test covers handlers that remove further children.
    for (int i = endIndex; i >= beginIndex; --i)
        if (i < static_cast<int>(children_.size()))
            removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(children_.size()))
        throw RangeError("getChildAt: index out of range");
    return children_[static_cast<size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return static_cast<int>(i);
    throw ArgumentError("getChildIndex: not a child of this node");
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index)
{
    const int from = DisplayObjectContainer::getChildIndex(child);
    if (index < 0 || index >= static_cast<int>(children_.size()))
        throw RangeError("setChildIndex: index out of range");
    if (from == index)
        return;
    // The index counts positions after the move: taking A to 2 in A B C D gives B C D, then B C A
    // D. The copy keeps the node alive in between.
    auto keep = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    changed();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b)
{
    const int ia = DisplayObjectContainer::getChildIndex(a);
    const int ib = DisplayObjectContainer::getChildIndex(b);
    std::swap(children_[static_cast<size_t>(ia)], children_[static_cast<size_t>(ib)]);
    changed();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const QString& name) const
{
    for (const auto& c : children_)
        if (c->name() == name)
            return c;
    return nullptr;
}

int DisplayObjectContainer::numChildren() const { return static_cast<int>(children_.size()); }

bool DisplayObjectContainer::contains(const DisplayObject* node) const
{
    for (const DisplayObject* n = node; n; n = n->parent())
        if (n == this)
            return true;
    return false;
}

void DisplayObjectContainer::paintChildren(QPainter& painter) const
{
    for (const auto& c : children_)
        c->paint(painter);
}

QRectF DisplayObjectContainer::localBounds() const
{
    if (scrollRect())
        return *scrollRect();
    QRectF b = contentBounds();
    for (const auto& c : children_) {
        if (!c->visible())
            continue;
        QRectF cb = c->localBounds();
        if (cb.isNull())
            continue;
        // Child bounds are in the child's own coordinates and must be mapped into this node's
        // before they are united.
        QRectF m = c->transform().mapRect(cb);
        b = b.isNull() ? m : b.united(m);
    }
    return b;
}

} // namespace rt
