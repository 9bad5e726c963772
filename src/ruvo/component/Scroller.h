/*
 * Declares a scrolling container and the gesture helper it owns. The helper knows nothing of
 * positions: it reports drag distances and release velocities in stage pixels through four
 * callbacks, which the scroller's constructor connects to its own per-axis code. The scroller is
 * also the object its tweens animate, by property name, so dragging, throwing and snapping share
 * the same position setters.
 */
#pragma once

#include <QPointF>
#include <functional>
#include <memory>
#include <vector>

#include "ruvo/animation/Tween.h"
#include "ruvo/core/UIComponent.h"

namespace rt { class Event; }

namespace ruvo {

class EaseOut;
class Tween;

// A pointer position in stage coordinates and its clock time in milliseconds.
struct MousePointTime {
    double x = 0;
    double y = 0;
    int time = 0;
};

// Watches one press-move-release gesture for a scroller: drag threshold, one
// sample per frame, weighted throw velocity on release.
class TouchScrollHelper : public rt::Trackable {
public:
    // Added to the table weight of the newest interval, so the movement just before release
    // dominates.
    static constexpr double VELOCITY_WEIGHT = 2.33;
    // Indexed by sample from oldest to newest; the sample limit of five in addSample() depends on
    // its length.
    static constexpr double VELOCITY_WEIGHTS[4] = {1, 1.33, 1.66, 2};

    // Not owned. It must be on a stage at the press for watching to begin.
    UIComponent* target = nullptr;
    // In stage pixels, before any application scale is divided out.
    double dragMinDistance = 5;
    // Receives the signed total distance since the press, less the threshold, not a step since the
    // last move. An empty function leaves that axis undragged.
    std::function<void(double)> dragHorizontalFunction;
    std::function<void(double)> dragVerticalFunction;
    // Receives px/ms on a watched release, whether or not the threshold was passed.
    std::function<void(double)> throwHorizontalFunction;
    std::function<void(double)> throwVerticelFunction;

    virtual ~TouchScrollHelper();

    void startScrollWatch(rt::Event& event);
    void stopScrollWatch();
    bool isDragging() const { return m_dragging; }
    bool isWatching() const { return m_installed; }

    virtual void mouseDownHandler(rt::Event& event);
    virtual void mouseMoveHandler(rt::Event& event);
    virtual void enterFrameHandler(rt::Event& event);
    virtual void mouseUpHandler(rt::Event& event);

    const std::vector<MousePointTime>& samples() const { return m_samples; }
    // Weighted velocity over the samples (px/ms), per axis.
    QPointF throwVelocity() const;

private:
    void addSample();
    void stageMoveHandler(rt::Event& event);
    void stageUpHandler(rt::Event& event);

    bool m_dragging = false;
    bool m_installed = false;
    QPointF m_press;
    QPointF m_latest;
    std::vector<MousePointTime> m_samples;
    std::weak_ptr<rt::EventDispatcher> m_stageNode;
};

// A clipped window onto one larger child, dragged with an elastic edge, thrown
// with deceleration and eased back to the nearest end.
class Scroller : public UIComponent, public ITweenTarget {
public:
    // Per millisecond; e to this power is about 0.998, so a throw loses about 0.2% of its speed
    // each millisecond.
    static constexpr double LOG_DECELERATION_RATE = -0.0020020026706730793;
    static constexpr double MIN_VELOCITY = 0.2;
    // The share of the distance past an edge that a drag takes away.
    static constexpr double ELASTICITY_RATIO = 0.7;
    static constexpr double ELASTICITY_DURATION = 500;

    Scroller();
    ~Scroller() override;

    bool horizontalScrollEnabled = true;
    bool verticalScrollEnabled = true;

    double minHorizontalScrollPosition() const { return m_minH; }
    // A value set here lasts until the next updateViewport(), which derives the limits from the
    // sizes again.
    void setMinHorizontalScrollPosition(double v) { m_minH = v; }
    double maxHorizontalScrollPosition() const { return m_maxH; }
    void setMaxHorizontalScrollPosition(double v) { m_maxH = v; }
    double minVerticalScrollPosition() const { return m_minV; }
    void setMinVerticalScrollPosition(double v) { m_minV = v; }
    double maxVerticalScrollPosition() const { return m_maxV; }
    void setMaxVerticalScrollPosition(double v) { m_maxV = v; }
    double horizontalScrollPosition() const { return m_posH; }
    // Rounds to a whole number but doesn't clamp, since elastic dragging needs positions outside
    // the limits.
    virtual void setHorizontalScrollPosition(double v);
    double verticalScrollPosition() const { return m_posV; }
    virtual void setVerticalScrollPosition(double v);

    std::shared_ptr<rt::DisplayObject> addChild(const std::shared_ptr<rt::DisplayObject>& child) override;
    std::shared_ptr<rt::DisplayObject> addChildAt(const std::shared_ptr<rt::DisplayObject>& child, int index) override;

    // Null until a UIComponent has been added.
    UIComponent* viewport() const { return m_viewport.get(); }
    TouchScrollHelper& touchScrollHelper() { return m_helper; }
    // A throw or snap-back is running on either axis.
    bool isAnimating() const;

    bool tweenGet(const QString& property, double& value) const override;
    bool tweenSet(const QString& property, double value) override;

    double calculateThrowDuration(double velocity) const;
    double calculateThrowDistance(double velocity) const;

protected:
    void measure() override;
    void updateDisplayList() override;
    virtual void updateViewportPosition();
    virtual void updateViewport();

    // Stops the gesture and the tweens where they stand, even beyond an edge.
    void finishScrollPosition();

private:
    // The values index the origin and tween arrays.
    enum Axis { H = 0, V = 1 };
    void mouseDown(rt::Event& e);
    void viewportResized(rt::Event& e);
    void requestViewportMove();
    void drag(Axis axis, double distance);
    void throwAxis(Axis axis, double velocity);
    void throwTo(Axis axis, double target, double duration);
    void snapBack(Axis axis);
    double appScale(Axis axis) const;
    double pos(Axis a) const { return a == H ? m_posH : m_posV; }
    double minPos(Axis a) const { return a == H ? m_minH : m_minV; }
    double maxPos(Axis a) const { return a == H ? m_maxH : m_maxV; }
    void setPos(Axis a, double v) { if (a == H) setHorizontalScrollPosition(v); else setVerticalScrollPosition(v); }

    double m_minH = 0, m_maxH = 0, m_posH = 0;
    double m_minV = 0, m_maxV = 0, m_posV = 0;
    std::shared_ptr<UIComponent> m_viewport;
    TouchScrollHelper m_helper;
    double m_origin[2] = {0, 0};
    // Finished tweens stay stored, so ask the Juggler, as isAnimating() does, rather than testing
    // for null.
    std::shared_ptr<Tween> m_throwTween[2];
    std::shared_ptr<Tween> m_snapTween[2];
    bool m_viewportMovePending = false;
    std::shared_ptr<EaseOut> m_ease;
};

} // namespace ruvo
