/*
 * Runs a window's node tree: it finds the node under the pointer, turns raw input into events,
 * keeps the focus and paints the tree. Mouse calls store the pointer, pick a target with
 * hitTarget(), update the over state and then send their own event; key calls go to the focus, or
 * to the stage without one. Handlers may move or release nodes, so remembered nodes are weak
 * pointers paired with raw ones, and targets are locked while events go out. Changes set a dirty
 * flag, which renderStages() turns into redraw requests and painting clears.
 */
#include "runtime/display/Stage.h"

#include "runtime/events/InputSwitch.h"

#include "runtime/display/ShapeHit.h"
#include "runtime/display/TextField.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Loop.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace rt {

namespace {
std::vector<Stage*>& stages()
{
    static auto& s = *new std::vector<Stage*>;   // outlives static stages
    return s;
}

// hit with a null target means the point fell on a node that cannot take input, such as a shape;
// the nearest container may then claim it.
struct Hit {
    bool hit = false;
    InteractiveObject* target = nullptr;
};

// p is in the node's parent coordinates.
Hit hitNode(const DisplayObject& node, const QPointF& p)
{
    if (!node.visible())
        return {};
    // A transform without an inverse, such as a scale of 0, leaves no area to hit.
    bool ok = false;
    const QPointF local = node.transform().inverted(&ok).map(p);
    if (!ok)
        return {};
    if (node.scrollRect() && !node.scrollRect()->contains(local))
        return {};
    auto* io = dynamic_cast<InteractiveObject*>(const_cast<DisplayObject*>(&node));
    if (auto c = dynamic_cast<const DisplayObjectContainer*>(&node)) {
        auto* self = static_cast<InteractiveObject*>(const_cast<DisplayObjectContainer*>(c));
        // With mouseChildren off the subtree acts as one target: shapeHit looks at the descendants
        // too, but the container itself is returned.
        if (!c->mouseChildren()) {
            if (!c->mouseEnabled())
                return {};
            return shapeHit(node, local) ? Hit{true, self} : Hit{};
        }
        const auto& kids = c->children();
        // Goes from the last child to the first, so the later one wins where siblings overlap.
        for (auto i = kids.rbegin(); i != kids.rend(); ++i) {
            Hit h = hitNode(**i, local);
            if (!h.hit)
                continue;
            // When the child has no target and this container has the mouse disabled, the loop
            // goes on to the siblings before it.
            if (h.target)
                return h;
            // A plain shape or bitmap child: the container takes it.
            if (c->mouseEnabled())
                return {true, self};
        }
        if (c->hitContent(local))
            return c->mouseEnabled() ? Hit{true, self} : Hit{};
        return {};
    }
    if (io) {
        if (!io->mouseEnabled())
            return {};
        return io->hitContent(local) ? Hit{true, io} : Hit{};
    }
    return node.hitContent(local) ? Hit{true, nullptr} : Hit{};
}

// A null n gives false, so when the pointer leaves for no node, the whole old chain counts as
// left.
bool isAncestorOrSelf(const DisplayObject* a, const DisplayObject* n)
{
    for (; n; n = n->parent())
        if (n == a)
            return true;
    return false;
}

// Collects in display order, a parent before its children. A container with tabChildren off can
// still be listed itself, but its subtree is skipped; the stage is not listed and its own
// tabChildren is ignored.
void collectTabbable(const DisplayObject& n, std::vector<InteractiveObject*>& out)
{
    if (!n.visible())
        return;
    auto* io = dynamic_cast<InteractiveObject*>(const_cast<DisplayObject*>(&n));
    if (io && io->tabEnabled() && !dynamic_cast<Stage*>(io))
        out.push_back(io);
    if (auto c = dynamic_cast<const DisplayObjectContainer*>(&n)) {
        if (!c->tabChildren() && !dynamic_cast<const Stage*>(c))
            return;
        for (const auto& child : c->children())
            collectTabbable(*child, out);
    }
}

// The raw pointer saves a cast back from EventDispatcher and is handed out only while the weak
// pointer shows the object alive.
InteractiveObject* locked(const std::weak_ptr<EventDispatcher>& w, InteractiveObject* raw)
{
    return w.expired() ? nullptr : raw;
}
} // namespace

namespace detail {
void renderStages()
{
    // Gathered before dispatching, because a render handler may create a stage and grow the vector
    // during the loop.
    std::vector<Stage*> invalid;
    for (Stage* s : stages())
        if (s->invalidated())
            invalid.push_back(s);
    if (!invalid.empty()) {
        for (Stage* s : invalid)
            s->dispatchRenderIfInvalidated();
    }
    // Comes after the render events, so changes made by their handlers are part of this redraw
    // request.
    for (Stage* s : stages())
        s->requestRedrawIfDirty();
}
} // namespace detail

Stage::Stage(int width, int height)
    : width_(width)
    , height_(height)
{
    isStage_ = true;
    setName(QStringLiteral("stage"));
    stages().push_back(this);
}

Stage::~Stage()
{
    auto& s = stages();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

Stage* Stage::current()
{
    // Stages are appended on creation, so the last entry is the newest one alive.
    auto& s = stages();
    return s.empty() ? nullptr : s.back();
}

void Stage::setStageSize(int width, int height)
{
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    markDirty();
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

double Stage::frameRate() const { return Loop::frameRate(); }

void Stage::setFrameRate(double fps) { Loop::setFrameRate(fps); }

void Stage::setColor(quint32 rgb)
{
    // Drops the top byte: 0xFF336699 is stored as 0x336699.
    color_ = rgb & 0xFFFFFF;
    markDirty();
}

InteractiveObject* Stage::focus() const { return locked(focus_, focusRaw_); }

void Stage::setFocus(InteractiveObject* object)
{
    // Focus on the stage is kept as no focus; a node that is not on this stage also clears it.
    if (object == this)
        object = nullptr;
    if (object && object->stage() != this)
        object = nullptr;
    InteractiveObject* old = focus();
    if (old == object)
        return;
    // Both nodes are held until the end, since a focus handler may release them. The new focus is
    // stored before any event, so handlers already see it through focus().
    std::shared_ptr<EventDispatcher> keepOld = focus_.lock();
    std::shared_ptr<EventDispatcher> keepNew = object ? object->weak_from_this().lock() : nullptr;
    focus_ = keepNew;
    focusRaw_ = keepNew ? object : nullptr;
    if (auto tf = dynamic_cast<TextField*>(old)) {
        tf->setPreedit(QString());
        tf->setCaretVisible(false);
    }
    if (auto tf = dynamic_cast<TextField*>(focusRaw_))
        tf->setCaretVisible(true);
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT, true, false, focusRaw_);
        old->dispatchEvent(out);
    }
    // A focusOut handler may have moved the focus again; focusIn is then not sent to the node that
    // lost it.
    if (focusRaw_ && focus() == object) {
        FocusEvent in(FocusEvent::FOCUS_IN, true, false, old);
        object->dispatchEvent(in);
    }
    markDirty();
}

void Stage::invalidate()
{
    invalidated_ = true;
    markDirty();
}

bool Stage::dispatchRenderIfInvalidated()
{
    if (!invalidated_)
        return false;
    // Cleared before the broadcast, so an invalidate() from a render handler asks for another
    // event rather than being lost.
    invalidated_ = false;
    Stage* self = this;
    EventDispatcher::broadcast(Event(Event::RENDER), [self](EventDispatcher& d) {
        auto* n = dynamic_cast<DisplayObject*>(&d);
        return n && n->stage() == self;
    });
    return true;
}

void Stage::markDirty() const { dirty_ = true; }

void Stage::requestRedrawIfDirty() const
{
    // The flag stays set until a render, so the request repeats on later calls while nothing has
    // been drawn.
    if (dirty_ && redrawRequest_)
        redrawRequest_();
}

void Stage::render(QPainter& painter) const { renderOn(painter, true); }

void Stage::renderOn(QPainter& painter, bool background) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (background)
        painter.fillRect(QRectF(0, 0, width_, height_), QColor::fromRgb(color_));
    paintChildren(painter);
    painter.restore();
    dirty_ = false;
}

QImage Stage::renderToImage() const
{
    // A size of 0 still gives an image one pixel wide or high; it starts out transparent, as the
    // background does not cover it.
    QImage img(std::max(1, width_), std::max(1, height_), QImage::Format_ARGB32_Premultiplied);
    // The background is opaque and covers the whole image: the image is
    // filled with it once, instead of cleared and then painted over.
    const bool covered = width_ >= 1 && height_ >= 1;
    img.fill(covered ? QColor::fromRgb(color_) : QColor(Qt::transparent));
    QPainter p(&img);
    renderOn(p, !covered);
    return img;
}

InteractiveObject* Stage::hitTarget(double x, double y) const
{
    const QPointF p(x, y);
    const auto& kids = children();
    for (auto i = kids.rbegin(); i != kids.rend(); ++i) {
        Hit h = hitNode(**i, p);
        // A shape or bitmap placed directly on the stage has no target, so the search goes on to
        // the nodes below it; if none takes the point, the stage does, and the result is not null.
        if (h.hit && h.target)
            return h.target;
    }
    return const_cast<Stage*>(this);
}

TextField* Stage::focusedInput() const
{
    auto* tf = dynamic_cast<TextField*>(focus());
    return tf && tf->type() == TextField::INPUT ? tf : nullptr;
}

QRectF Stage::inputCursorRect() const
{
    TextField* tf = focusedInput();
    if (!tf)
        return {};
    // For a rotated field this is the upright rectangle around the turned caret.
    return tf->concatenatedTransform().mapRect(tf->caretRect());
}

void Stage::sendMouse(InteractiveObject* target, const QString& type, int modifiers, InteractiveObject* related,
                      int delta)
{
    if (!target)
        return;
    // Roll events do not bubble because updateOver() sends them to the nodes of the chain one by
    // one.
    const bool bubbles = type != MouseEvent::ROLL_OVER && type != MouseEvent::ROLL_OUT;
    // Uses the stored pointer, so callers must set pointer_ before sending.
    const QPointF local = target->globalToLocal(pointer_);
    MouseEvent e(type, bubbles, false, local.x(), local.y(), related, (modifiers & MOD_CTRL) != 0,
                 (modifiers & MOD_ALT) != 0, (modifiers & MOD_SHIFT) != 0, buttonDown_, delta);
    e.stageX = pointer_.x();
    e.stageY = pointer_.y();
    target->dispatchEvent(e);
}

void Stage::updateOver(InteractiveObject* target, int modifiers)
{
    InteractiveObject* old = locked(overTarget_, overRaw_);
    if (old == target)
        return;
    auto keepOld = overTarget_.lock();
    auto keepNew = target ? target->weak_from_this().lock() : nullptr;
    // Stored before the events go out, so a handler that causes another update starts from the new
    // state.
    overTarget_ = keepNew;
    overRaw_ = keepNew ? target : nullptr;
    if (old) {
        sendMouse(old, MouseEvent::MOUSE_OUT, modifiers, target);
        // rollOut: the old node and its ancestors that do not contain the new one.
        std::vector<std::shared_ptr<EventDispatcher>> chain;
        // With B and C inside A, moving from B to C sends rollOut to B only, as A contains both.
        // The chain is gathered as shared pointers first, so handlers that reparent or release
        // nodes do not disturb it.
        for (DisplayObject* n = old; n && n != this; n = n->parent())
            if (!isAncestorOrSelf(n, target))
                chain.push_back(n->weak_from_this().lock());
        for (auto& n : chain)
            if (auto io = dynamic_cast<InteractiveObject*>(n.get()))
                sendMouse(io, MouseEvent::ROLL_OUT, modifiers, target);
    }
    // Skipped when a handler of the out events has already changed the node under the pointer.
    if (target && overRaw_ == target) {
        sendMouse(target, MouseEvent::MOUSE_OVER, modifiers, old);
        std::vector<std::shared_ptr<EventDispatcher>> chain;
        for (DisplayObject* n = target; n && n != this; n = n->parent())
            if (!isAncestorOrSelf(n, old))
                chain.push_back(n->weak_from_this().lock());
        // Reversed, so rollOver runs from the outermost entered node inwards, while rollOut runs
        // outwards.
        for (auto i = chain.rbegin(); i != chain.rend(); ++i)
            if (auto io = dynamic_cast<InteractiveObject*>(i->get()))
                sendMouse(io, MouseEvent::ROLL_OVER, modifiers, old);
    }
}

void Stage::mouseMove(double x, double y, int modifiers)
{
    if (!InputSwitch::enabled())
        return;
    pointer_ = QPointF(x, y);
    InteractiveObject* target = hitTarget(x, y);
    // Keeps the target alive while handlers run, even if one removes it from the tree.
    auto keep = target->weak_from_this().lock();
    updateOver(target, modifiers);
    sendMouse(target, MouseEvent::MOUSE_MOVE, modifiers);
    // Goes to the field that was pressed, not the one under the pointer, so a selection drag
    // continues outside it.
    if (buttonDown_) {
        if (auto tf = dynamic_cast<TextField*>(locked(downTarget_, downRaw_)))
            tf->userDrag(tf->globalToLocal(pointer_));
    }
}

void Stage::mouseDown(double x, double y, int modifiers)
{
    if (!InputSwitch::enabled())
        return;
    pointer_ = QPointF(x, y);
    InteractiveObject* target = hitTarget(x, y);
    auto keep = target->weak_from_this().lock();
    updateOver(target, modifiers);
    // Set after updateOver(), so the over and out events still report the button as up and
    // mouseDown reports it as down.
    buttonDown_ = true;
    downTarget_ = keep;
    downRaw_ = keep ? target : nullptr;
    if (target->mouseFocusEnabled()) {
        InteractiveObject* next = target == this ? nullptr : target;
        InteractiveObject* current = focus();
        bool allowed = true;
        if (next != current) {
            auto keepCurrent = current ? current->weak_from_this().lock() : nullptr;
            // The event goes to the current focus, or to the stage without one, and names the next
            // focus; preventing its default leaves the focus where it was.
            FocusEvent change(FocusEvent::MOUSE_FOCUS_CHANGE, true, true, next);
            (current ? current : static_cast<InteractiveObject*>(this))->dispatchEvent(change);
            allowed = !change.isDefaultPrevented();
        }
        if (allowed)
            setFocus(next);
    }
    sendMouse(target, MouseEvent::MOUSE_DOWN, modifiers);
    // Checked after the handlers, since one of them may have taken the field off the stage.
    if (auto tf = dynamic_cast<TextField*>(target); tf && tf->stage() == this)
        tf->userPress(tf->globalToLocal(pointer_), (modifiers & MOD_SHIFT) != 0);
}

void Stage::mouseUp(double x, double y, int modifiers)
{
    if (!InputSwitch::enabled())
        return;
    pointer_ = QPointF(x, y);
    InteractiveObject* target = hitTarget(x, y);
    auto keep = target->weak_from_this().lock();
    updateOver(target, modifiers);
    buttonDown_ = false;
    // Read and then cleared before mouseUp is sent, so handlers find no press pending; keepDown
    // keeps the node alive for the events below.
    InteractiveObject* down = locked(downTarget_, downRaw_);
    auto keepDown = downTarget_.lock();
    downTarget_.reset();
    downRaw_ = nullptr;
    sendMouse(target, MouseEvent::MOUSE_UP, modifiers);
    if (down && down == target) {
        const double now = Clock::now();
        // A second click on the same node within 500 counts: times 1000 and 1400 differ by 400, so
        // doubleClick is sent in place of click. The record is then reset, and a third click is a
        // plain one.
        const bool dbl = target->doubleClickEnabled() && !lastClickTarget_.expired()
            && lastClickTarget_.lock().get() == keep.get() && now - lastClickTime_ <= 500;
        if (dbl) {
            lastClickTarget_.reset();
            sendMouse(target, MouseEvent::DOUBLE_CLICK, modifiers);
        } else {
            lastClickTarget_ = keep;
            lastClickTime_ = now;
            sendMouse(target, MouseEvent::CLICK, modifiers);
        }
    } else if (down && down->stage() == this) {
        // The button came up over another node; the pressed one is told if it is still on this
        // stage.
        sendMouse(down, MouseEvent::RELEASE_OUTSIDE, modifiers);
    }
}

void Stage::click(double x, double y, int modifiers)
{
    // Each half does its own hit test, so a mouseDown handler that moves the node can keep the
    // click from happening.
    mouseDown(x, y, modifiers);
    mouseUp(x, y, modifiers);
}

void Stage::wheel(double x, double y, int delta, int modifiers)
{
    if (!InputSwitch::enabled())
        return;
    pointer_ = QPointF(x, y);
    InteractiveObject* target = hitTarget(x, y);
    auto keep = target->weak_from_this().lock();
    updateOver(target, modifiers);
    // The scrolling below follows the event whatever its handlers do; from scrollV 5, a delta of 3
    // asks for 2.
    sendMouse(target, MouseEvent::MOUSE_WHEEL, modifiers, nullptr, delta);
    // A text field with more lines than it shows scrolls by line.
    if (auto tf = dynamic_cast<TextField*>(target); tf && tf->maxScrollV() > 1)
        tf->setScrollV(tf->scrollV() - delta);
}

void Stage::mouseLeave() { updateOver(nullptr, 0); }

void Stage::keyDown(unsigned keyCode, unsigned charCode, int modifiers)
{
    if (!InputSwitch::enabled())
        return;
    InteractiveObject* target = focus();
    if (!target)
        target = this;
    auto keep = target->weak_from_this().lock();
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, true, true, charCode, keyCode, (modifiers & MOD_CTRL) != 0,
                    (modifiers & MOD_ALT) != 0, (modifiers & MOD_SHIFT) != 0);
    // False when a handler prevented the default, which stops both Tab movement and text editing.
    const bool go = target->dispatchEvent(e);
    if (go && keyCode == Keyboard::TAB && !(modifiers & (MOD_CTRL | MOD_ALT))) {
        // Keyboard focus order: tabIndex when any node sets one, else display order.
        std::vector<InteractiveObject*> order;
        collectTabbable(*this, order);
        if (std::any_of(order.begin(), order.end(), [](InteractiveObject* o) { return o->tabIndex() >= 0; })) {
            // Once any node has an index, those without one leave the order; the stable sort keeps
            // display order among equal indexes.
            order.erase(std::remove_if(order.begin(), order.end(), [](InteractiveObject* o) { return o->tabIndex() < 0; }),
                        order.end());
            std::stable_sort(order.begin(), order.end(),
                             [](InteractiveObject* a, InteractiveObject* b) { return a->tabIndex() < b->tabIndex(); });
        }
        if (!order.empty()) {
            const auto it = std::find(order.begin(), order.end(), focus());
            const int n = static_cast<int>(order.size());
            // Wraps at both ends: with 4 nodes, Tab from 3 gives (3 + 1) % 4 = 0, and Shift+Tab
            // from 0 gives (0 + 3) % 4 = 3. Without a listed focus it starts at the first node, or
            // the last with Shift.
            int i = it == order.end() ? ((modifiers & MOD_SHIFT) ? n - 1 : 0)
                                      : (static_cast<int>(it - order.begin()) + ((modifiers & MOD_SHIFT) ? n - 1 : 1)) % n;
            setFocus(order[static_cast<size_t>(i)]);
            // Focus is read again because focus handlers may have moved it; a field reached by Tab
            // has its whole text selected.
            if (auto* tf = dynamic_cast<TextField*>(focus()))
                tf->setSelection(0, tf->length());
        }
        return;
    }
    // Read after the dispatch: if a handler moved the focus, the key is not typed into the new
    // field.
    TextField* tf = focusedInput();
    if (!go || !tf || tf != target)
        return;
    auto keepTf = tf->weak_from_this().lock();
    if (tf->userKey(keyCode, charCode, modifiers))
        return;
    // Half of a surrogate pair is not a character by itself. Control codes are left out as well,
    // so 65 is inserted as "A" and 13 is not.
    const bool surrogate = charCode >= 0xD800 && charCode <= 0xDFFF;
    if (charCode >= 32 && charCode != 127 && !surrogate && !(modifiers & MOD_CTRL))
        tf->userInsert(QString(QChar(static_cast<char16_t>(charCode))));
}

void Stage::keyUp(unsigned keyCode, unsigned charCode, int modifiers)
{
    if (!InputSwitch::enabled())
        return;
    InteractiveObject* target = focus();
    if (!target)
        target = this;
    auto keep = target->weak_from_this().lock();
    KeyboardEvent e(KeyboardEvent::KEY_UP, true, false, charCode, keyCode, (modifiers & MOD_CTRL) != 0,
                    (modifiers & MOD_ALT) != 0, (modifiers & MOD_SHIFT) != 0);
    target->dispatchEvent(e);
}

void Stage::inputText(const QString& text)
{
    if (!InputSwitch::enabled())
        return;
    if (TextField* tf = focusedInput()) {
        auto keep = tf->weak_from_this().lock();
        // Ends the composition before the committed text goes in, so the two do not stand side by
        // side.
        tf->setPreedit(QString());
        tf->userInsert(text);
    }
}

void Stage::inputMethodPreedit(const QString& text, int cursor)
{
    if (!InputSwitch::enabled())
        return;
    if (TextField* tf = focusedInput())
        tf->setPreedit(text, cursor);
}

} // namespace rt
