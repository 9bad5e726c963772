/*
 * Turns a press, move and release into scrolling of one child inside a clipped window. A press on
 * the scroller stops running tweens, records the origin and lets the helper listen on the stage.
 * Moves then reach drag() and the release reaches throwAxis(), which starts a throw tween or a
 * snap back. Drags, tweens and layout write positions through the two setters, which round and
 * queue one deferred move of the child. A position names the far edge of the window in the child's
 * coordinates, so it runs from the window size (start) to the child's size (end).
 */
#include "ruvo/component/Scroller.h"

#include <cmath>

#include "ruvo/animation/Ease.h"
#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
#include "ruvo/core/Application.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Clock.h"

namespace ruvo {

namespace {

// Reaches the scroller's positions for its tweens without keeping it alive.
class ScrollPositionTarget : public ITweenTarget {
public:
    explicit ScrollPositionTarget(std::weak_ptr<Scroller> s) : m_scroller(std::move(s)) {}
    bool tweenGet(const QString& p, double& v) const override
    {
        // If the scroller is gone, both calls return false and leave v as it was.
        auto s = m_scroller.lock();
        return s && s->tweenGet(p, v);
    }
    bool tweenSet(const QString& p, double v) override
    {
        auto s = m_scroller.lock();
        return s && s->tweenSet(p, v);
    }

private:
    std::weak_ptr<Scroller> m_scroller;
};

// These names are handed to Tween::animate and matched again in tweenGet and tweenSet, so both
// sides must use the same strings.
const QString kH = QStringLiteral("horizontalScrollPosition");
const QString kV = QStringLiteral("verticalScrollPosition");

double roundPosition(double v)
{
    // -2.5 becomes -2 here, where std::round would give -3, so steps stay even across zero.
    return std::floor(v + 0.5); // halves towards positive infinity
}

} // namespace

// ---- TouchScrollHelper ----

TouchScrollHelper::~TouchScrollHelper() = default;

void TouchScrollHelper::startScrollWatch(rt::Event& event)
{
    if (event.type() != rt::MouseEvent::MOUSE_DOWN)
        return;
    auto& me = static_cast<rt::MouseEvent&>(event);
    m_press = QPointF(me.stageX, me.stageY);
    // The listeners go in once per gesture and only while the target is on a stage; m_installed
    // keeps a second press from adding them twice.
    if (target && target->stage() && !m_installed) {
        rt::Stage* s = target->stage();
        target->addEventListener(rt::Event::ENTER_FRAME, this, &TouchScrollHelper::enterFrameHandler);
        s->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &TouchScrollHelper::mouseMoveHandler, true);
        s->addEventListener(rt::MouseEvent::MOUSE_UP, this, &TouchScrollHelper::mouseUpHandler, true);
        // A pointer over no node makes the stage itself the target, which capture
        // listeners never see: without these a release there would never end the gesture.
        s->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &TouchScrollHelper::stageMoveHandler);
        s->addEventListener(rt::MouseEvent::MOUSE_UP, this, &TouchScrollHelper::stageUpHandler);
        m_stageNode = s->weak_from_this();
        m_installed = true;
    }
    mouseDownHandler(event);
}

void TouchScrollHelper::stopScrollWatch()
{
    // Makes repeated calls harmless: release, a new press and the destructor all come through
    // here.
    if (!m_installed)
        return;
    if (target)
        target->removeEventListener(rt::Event::ENTER_FRAME, this, &TouchScrollHelper::enterFrameHandler);
    // The stage is held weakly from the time of the press, so the listeners come off the right
    // stage even if the target has since left it. The samples are kept, because the release still
    // computes its velocity from them.
    if (auto s = m_stageNode.lock()) {
        s->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &TouchScrollHelper::mouseMoveHandler, true);
        s->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &TouchScrollHelper::mouseUpHandler, true);
        s->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &TouchScrollHelper::stageMoveHandler);
        s->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &TouchScrollHelper::stageUpHandler);
    }
    m_stageNode.reset();
    m_installed = false;
}

void TouchScrollHelper::addSample()
{
    m_samples.push_back({m_latest.x(), m_latest.y(), int(rt::Clock::nowMs())});
    // Five samples give at most four older ones to compare with the last, which matches the four
    // entries of VELOCITY_WEIGHTS. Raising this limit without extending that table would read past
    // its end.
    if (m_samples.size() > 5)
        m_samples.erase(m_samples.begin());
}

void TouchScrollHelper::mouseDownHandler(rt::Event& event)
{
    auto& me = static_cast<rt::MouseEvent&>(event);
    m_samples.clear();
    m_dragging = false;
    m_latest = QPointF(me.stageX, me.stageY);
    addSample();
}

void TouchScrollHelper::mouseMoveHandler(rt::Event& event)
{
    auto& me = static_cast<rt::MouseEvent&>(event);
    m_latest = QPointF(me.stageX, me.stageY);
    const double dx = m_latest.x() - m_press.x();
    const double dy = m_latest.y() - m_press.y();
    // The threshold is taken off the distance so that content starts moving from zero instead of
    // jumping: with a threshold of 5, dx = 12 reports 7 and dx = -12 reports -7. Axes are tested
    // separately, so one gesture can drag both.
    if (std::abs(dx) > dragMinDistance && dragHorizontalFunction) {
        m_dragging = true;
        dragHorizontalFunction(dx > 0 ? dx - dragMinDistance : dx + dragMinDistance);
    }
    if (std::abs(dy) > dragMinDistance && dragVerticalFunction) {
        m_dragging = true;
        dragVerticalFunction(dy > 0 ? dy - dragMinDistance : dy + dragMinDistance);
    }
}

void TouchScrollHelper::stageMoveHandler(rt::Event& event)
{
    // Over a node the capture listener has already handled the event; the phase test keeps the
    // bubbling pass from handling it twice.
    if (event.eventPhase() == rt::AT_TARGET)
        mouseMoveHandler(event);
}

void TouchScrollHelper::stageUpHandler(rt::Event& event)
{
    if (event.eventPhase() == rt::AT_TARGET)
        mouseUpHandler(event);
}

void TouchScrollHelper::enterFrameHandler(rt::Event&)
{
    // Samples the last known point even when no move came in, so a pointer held still before
    // release pulls the throw velocity towards zero.
    addSample();
}

QPointF TouchScrollHelper::throwVelocity() const
{
    const int N = int(m_samples.size()) - 1;
    // A single sample has nothing to be compared with, so it counts as no movement.
    if (N < 1)
        return QPointF(0, 0);
    const MousePointTime& last = m_samples[std::size_t(N)];
    double sumX = 0, sumY = 0;
    bool startedX = false, startedY = false;
    double divisor = VELOCITY_WEIGHT;
    for (int k = N - 1; k >= 0; --k) {
        const MousePointTime& s = m_samples[std::size_t(k)];
        const double dt = double(last.time - s.time);
        const double vx = (last.x - s.x) / dt;
        const double vy = (last.y - s.y) / dt;
        const double w = VELOCITY_WEIGHTS[k];
        // Two samples at the same place in the same millisecond give 0/0, which is NaN and would
        // spoil every later addition; the sum therefore starts again from the next older sample.
        if (!startedX || std::isnan(sumX)) {
            sumX = VELOCITY_WEIGHT * vx;
            startedX = true;
        }
        if (!startedY || std::isnan(sumY)) {
            sumY = VELOCITY_WEIGHT * vy;
            startedY = true;
        }
        sumX += w * vx;
        sumY += w * vy;
        divisor += w;
    }
    const double x = std::isnan(sumX) ? 0 : sumX / divisor;
    const double y = std::isnan(sumY) ? 0 : sumY / divisor;
    return QPointF(x, y);
}

void TouchScrollHelper::mouseUpHandler(rt::Event& event)
{
    if (!m_installed)
        return;
    auto& me = static_cast<rt::MouseEvent&>(event);
    if (m_dragging) {
        m_dragging = false;
        // The release that ends a drag goes no further, so nodes below the stage don't take it for
        // a click.
        event.stopPropagation();
    }
    m_latest = QPointF(me.stageX, me.stageY);
    addSample();
    // Watching ends before the callbacks run, so they find isWatching() false and may start
    // something new.
    stopScrollWatch();
    const QPointF v = throwVelocity();
    // Called without a drag too: a plain press may have halted content beyond an edge, and the
    // resulting snapBack() brings it home.
    if (throwHorizontalFunction)
        throwHorizontalFunction(v.x());
    if (throwVerticelFunction)
        throwVerticelFunction(v.y());
}

// ---- Scroller ----

Scroller::Scroller()
    : m_ease(std::make_shared<EaseOut>())
{
    m_helper.target = this;
    m_helper.dragHorizontalFunction = [this](double d) { drag(H, d); };
    m_helper.dragVerticalFunction = [this](double d) { drag(V, d); };
    m_helper.throwHorizontalFunction = [this](double v) { throwAxis(H, v); };
    m_helper.throwVerticelFunction = [this](double v) { throwAxis(V, v); };
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Scroller::mouseDown);
}

Scroller::~Scroller()
{
    // Tweens and stage listeners are registered outside this object, so they are withdrawn while
    // the helper member still exists.
    for (int a = 0; a < 2; ++a) {
        Juggler::remove(m_throwTween[a].get());
        Juggler::remove(m_snapTween[a].get());
    }
    m_helper.stopScrollWatch();
}

bool Scroller::tweenGet(const QString& property, double& value) const
{
    if (property == kH) { value = m_posH; return true; }
    if (property == kV) { value = m_posV; return true; }
    return false;
}

bool Scroller::tweenSet(const QString& property, double value)
{
    // Goes through the setters so that a tween step is rounded and queues the move just as a drag
    // does.
    if (property == kH) { setHorizontalScrollPosition(value); return true; }
    if (property == kV) { setVerticalScrollPosition(value); return true; }
    return false;
}

void Scroller::setHorizontalScrollPosition(double v)
{
    const double r = roundPosition(v);
    // m_posH holds a rounded value, so an exact comparison is enough to drop tween steps of less
    // than a pixel.
    if (r == m_posH)
        return;
    m_posH = r;
    requestViewportMove();
}

void Scroller::setVerticalScrollPosition(double v)
{
    const double r = roundPosition(v);
    if (r == m_posV)
        return;
    m_posV = r;
    requestViewportMove();
}

void Scroller::requestViewportMove()
{
    // Changes on both axes before the queue runs share one move of the child.
    if (m_viewportMovePending)
        return;
    m_viewportMovePending = true;
    auto& rec = callLater([this] {
        // Cleared before the move, so a position change made during it can queue another.
        m_viewportMovePending = false;
        updateViewportPosition();
    });
    rec.descript = QStringLiteral("updateViewportPosition()");
}

std::shared_ptr<rt::DisplayObject> Scroller::addChild(const std::shared_ptr<rt::DisplayObject>& child)
{
    // addChildAt() takes the old viewport out first, so its slot is left out of the count: with
    // the viewport and one other child the index is 1, not 2.
    return addChildAt(child, numChildren() - (m_viewport && contains(m_viewport.get()) ? 1 : 0));
}

std::shared_ptr<rt::DisplayObject> Scroller::addChildAt(const std::shared_ptr<rt::DisplayObject>& child, int index)
{
    // There is one viewport at a time: adding any child drops the old one along with its resize
    // listener. A child that isn't a UIComponent is still added but leaves the scroller without a
    // viewport.
    if (m_viewport) {
        m_viewport->removeEventListener(UIEvent::RESIZE, this, &Scroller::viewportResized);
        if (m_viewport->parent() == this)
            UIComponent::removeChild(m_viewport.get());
        m_viewport.reset();
    }
    if (auto c = std::dynamic_pointer_cast<UIComponent>(child)) {
        m_viewport = c;
        c->addEventListener(UIEvent::RESIZE, this, &Scroller::viewportResized);
    }
    invalidateDisplayList();
    // Removing the old viewport may have shortened the list, so the index is limited to its new
    // end.
    return UIComponent::addChildAt(child, std::min(index, numChildren()));
}

void Scroller::viewportResized(rt::Event&)
{
    // The child's size sets the scroll range, so the range is worked out again in the next layout
    // pass.
    invalidateDisplayList();
}

bool Scroller::isAnimating() const
{
    for (int a = 0; a < 2; ++a)
        if (Juggler::contains(m_throwTween[a].get()) || Juggler::contains(m_snapTween[a].get()))
            return true;
    return false;
}

void Scroller::measure()
{
    // The content's size feeds the scroll range and has no say in the scroller's own size.
    setMeasuredWidth(200);
    setMeasuredHeight(200);
}

void Scroller::updateDisplayList()
{
    UIComponent::updateDisplayList();
    setScrollRect(QRectF(0, 0, width(), height()));
    updateViewport();
}

void Scroller::updateViewportPosition()
{
    if (!m_viewport)
        return;
    // With a window of 200 and a child of 500, position 200 puts the child at 0 and position 500
    // at -300, where its far edge meets the window's.
    m_viewport->setX(m_minH - m_posH);
    m_viewport->setY(m_minV - m_posV);
}

void Scroller::updateViewport()
{
    const double w = width(), h = height();
    if (!m_viewport) {
        // Equal ends mean there is no room to scroll; a child that fits gets the same treatment.
        m_minH = m_maxH = w;
        m_minV = m_maxV = h;
        setHorizontalScrollPosition(w);
        setVerticalScrollPosition(h);
        return;
    }
    if (m_viewport->width() > w) {
        m_minH = w;
        m_maxH = m_viewport->width();
    } else {
        m_minH = m_maxH = w;
    }
    // Layout puts the position back to the start of the range.
    setHorizontalScrollPosition(w);
    if (m_viewport->height() > h) {
        m_minV = h;
        m_maxV = m_viewport->height();
        verticalScrollEnabled = true;
    } else {
        m_minV = m_maxV = h;
    }
    setVerticalScrollPosition(h);
}

double Scroller::calculateThrowDuration(double velocity) const
{
    // Solves |velocity| * e^(rate * t) = MIN_VELOCITY for t. A speed of 2 px/ms gives ln(0.1) /
    // -0.002002, about 1150 ms. The speed must exceed MIN_VELOCITY, or the result isn't positive;
    // throwAxis() checks this first.
    return std::log(MIN_VELOCITY / std::abs(velocity)) / LOG_DECELERATION_RATE;
}

double Scroller::calculateThrowDistance(double velocity) const
{
    // The negative rate flips the sign, because moving the pointer right or down lowers the
    // position: a velocity of 2 gives about -899.
    return (velocity - MIN_VELOCITY) / LOG_DECELERATION_RATE;
}

void Scroller::finishScrollPosition()
{
    m_helper.stopScrollWatch();
    for (int a = 0; a < 2; ++a) {
        Juggler::remove(m_throwTween[a].get());
        Juggler::remove(m_snapTween[a].get());
    }
}

void Scroller::mouseDown(rt::Event& e)
{
    // Must come before the origin is read, as a tween still running would move the position away
    // from it. It also takes out old listeners, so the watch below starts fresh.
    finishScrollPosition();
    m_origin[H] = m_posH;
    m_origin[V] = m_posV;
    m_helper.startScrollWatch(e);
}

double Scroller::appScale(Axis axis) const
{
    auto* app = application();
    if (!app)
        return 1;
    const double s = axis == H ? app->scaleX() : app->scaleY();
    // The result is used as a divisor, so a missing application or a zero scale counts as 1.
    return s != 0 ? s : 1;
}

void Scroller::drag(Axis axis, double distance)
{
    distance /= appScale(axis);
    // Measured from the position at the press rather than the current one, so the edge resistance
    // below isn't applied again to its own result on the next move.
    double p = m_origin[axis] - distance;
    const double mn = minPos(axis), mx = maxPos(axis);
    if (p < mn)
        p = p - (p - mn) * ELASTICITY_RATIO;
    if (p > mx)
        p = p - (p - mx) * ELASTICITY_RATIO;
    setPos(axis, p);
}

void Scroller::throwAxis(Axis axis, double velocity)
{
    velocity /= appScale(axis);
    m_origin[axis] = pos(axis);
    const bool enabled = axis == H ? horizontalScrollEnabled : verticalScrollEnabled;
    if (enabled && std::abs(velocity) > MIN_VELOCITY)
        throwTo(axis, m_origin[axis] + calculateThrowDistance(velocity), calculateThrowDuration(velocity));
    else
        snapBack(axis);
}

void Scroller::throwTo(Axis axis, double target, double duration)
{
    const double p = pos(axis), mn = minPos(axis), mx = maxPos(axis);
    // Content already pulled past an edge ignores the throw and only returns.
    if (p < mn || p > mx) {
        snapBack(axis);
        return;
    }
    // A throw that would overshoot ends exactly at the edge in the fixed elastic time: from 300
    // with velocity 2 the target of -599 becomes a minimum of 200.
    if (target < mn) {
        target = mn;
        duration = ELASTICITY_DURATION;
    } else if (target > mx) {
        target = mx;
        duration = ELASTICITY_DURATION;
    }
    Juggler::remove(m_throwTween[axis].get());
    // Requires the scroller to be owned by a shared_ptr.
    auto self = std::static_pointer_cast<Scroller>(sharedFromThis());
    auto t = std::make_shared<Tween>(std::make_shared<ScrollPositionTarget>(self), duration, m_ease);
    t->animate(axis == H ? kH : kV, target);
    // The scroller stores the tween, so a strong pointer in its callback would form a cycle and
    // keep both alive.
    std::weak_ptr<Scroller> weak = self;
    t->onComplete = [weak, axis] {
        if (auto s = weak.lock())
            s->snapBack(axis);
    };
    m_throwTween[axis] = t;
    Juggler::add(t);
}

void Scroller::snapBack(Axis axis)
{
    const double p = pos(axis), mn = minPos(axis), mx = maxPos(axis);
    double goal;
    if (p < mn)
        goal = mn;
    else if (p > mx)
        goal = mx;
    else
        return;
    // Replaces an earlier snap on this axis, so two don't pull at the same position.
    Juggler::remove(m_snapTween[axis].get());
    auto self = std::static_pointer_cast<Scroller>(sharedFromThis());
    auto t = std::make_shared<Tween>(std::make_shared<ScrollPositionTarget>(self), ELASTICITY_DURATION, m_ease);
    t->animate(axis == H ? kH : kV, goal);
    m_snapTween[axis] = t;
    Juggler::add(t);
}

} // namespace ruvo
