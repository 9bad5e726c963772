#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ruvo/animation/Ease.h"
#include "ruvo/animation/IAnimatable.h"
#include "runtime/events/EventDispatcher.h"

namespace rt { class DisplayObject; }

namespace ruvo {

// An object whose numeric properties a tween can read and write by name.
// Components with properties of their own (the scroller's positions) implement it;
// display nodes and components are served without it for x, y, width, height,
// alpha, scaleX and scaleY.
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    // Returns false when the object has no such property.
    virtual bool tweenGet(const QString& property, double& value) const = 0;
    virtual bool tweenSet(const QString& property, double value) = 0;
};

struct AnimationProperty {
    QString name;
    double from = 0;
    bool hasFrom = false;
    double to = 0;
};

// Moves numeric properties of a target to end values over totalTime ms along an ease.
class Tween : public rt::EventDispatcher, public IAnimatable {
public:
    Tween(std::shared_ptr<rt::DisplayObject> target, double durationMs,
          std::shared_ptr<IEase> ease = nullptr);
    Tween(std::shared_ptr<ITweenTarget> target, double durationMs,
          std::shared_ptr<IEase> ease = nullptr);

    void animate(const QString& property, double endValue);

    std::function<void()> onComplete;

    double totalTime() const override { return m_totalTime; }
    void setTotalTime(double ms) override { m_totalTime = ms; }
    double currentTime() const override { return m_currentTime; }
    void setCurrentTime(double ms) override;

    bool isComplete() const { return m_completed; }
    const std::vector<AnimationProperty>& properties() const { return m_properties; }

    // Reads and writes a property of a display node or component by name.
    static bool readProperty(rt::DisplayObject* node, const QString& property, double& value);
    static bool writeProperty(rt::DisplayObject* node, const QString& property, double value);

private:
    bool hasTarget() const { return m_node || m_object; }
    bool get(const QString& property, double& value) const;
    void set(const QString& property, double value);
    void step();

    std::shared_ptr<rt::DisplayObject> m_node;
    std::shared_ptr<ITweenTarget> m_object;
    std::shared_ptr<IEase> m_ease;
    double m_totalTime = 0;
    double m_currentTime = 0;
    bool m_completed = false;
    std::vector<AnimationProperty> m_properties;
};

} // namespace ruvo
