/*
 * Moves named numeric properties of a target from their current values to end values as its time
 * is set from outside. Each setCurrentTime runs step, which turns time into an eased ratio and
 * writes every property, and then reports completion once. The target is either a display node,
 * reached through readProperty and writeProperty, or an ITweenTarget, called directly.
 */
#include "ruvo/animation/Tween.h"

#include "runtime/display/DisplayObject.h"

namespace ruvo {

// Only m_node is set here, and only m_object in the other constructor; get and set choose their
// path by that. A null ease falls back to the cubic in-out Ease.
Tween::Tween(std::shared_ptr<rt::DisplayObject> target, double durationMs, std::shared_ptr<IEase> ease)
    : m_node(std::move(target))
    , m_ease(ease ? std::move(ease) : std::make_shared<Ease>())
    , m_totalTime(durationMs)
{
}

Tween::Tween(std::shared_ptr<ITweenTarget> target, double durationMs, std::shared_ptr<IEase> ease)
    : m_object(std::move(target))
    , m_ease(ease ? std::move(ease) : std::make_shared<Ease>())
    , m_totalTime(durationMs)
{
}

void Tween::animate(const QString& property, double endValue)
{
    if (!hasTarget())
        return;
    // The start value is not read yet: step takes it at the first write, so changes to the
    // property before then are respected.
    m_properties.push_back(AnimationProperty{property, 0, false, endValue});
}

void Tween::setCurrentTime(double ms)
{
    // A tween of zero length reaches its end with its first write of 0: it steps to
    // the end values and completes once, instead of never finishing.
    const bool finishesNow = !m_completed && ms >= m_totalTime;
    // Repeating the same time writes nothing, unless that call is the one that completes the
    // tween.
    if (ms == m_currentTime && !finishesNow)
        return;
    m_currentTime = ms;
    // Properties are written before onComplete runs, so the callback sees the end values.
    // m_completed is not cleared here, so moving time back and forward again does not call it
    // twice.
    step();
    if (m_currentTime >= m_totalTime && !m_completed) {
        m_completed = true;
        if (onComplete) {
            auto fn = onComplete; // the callback may replace itself
            fn();
        }
    }
}

void Tween::step()
{
    if (!hasTarget() || m_properties.empty())
        return;
    const double p = m_totalTime > 0 ? m_currentTime / m_totalTime : 1.0;
    // With the default ease, 100 to 200 over 300 ms gives at 75 ms p = 0.25, ratio 0.0625 and
    // value 106.25. Past the end the ease is skipped and the ratio is exactly 1.
    const double ratio = p >= 1.0 ? 1.0 : m_ease->getRatio(p);
    for (auto& prop : m_properties) {
        // The start is read once; reading it on each step would take the tween's own last write as
        // the new start.
        if (!prop.hasFrom) {
            double v = 0;
            get(prop.name, v);
            prop.from = v;
            prop.hasFrom = true;
        }
        set(prop.name, prop.from + (prop.to - prop.from) * ratio);
    }
}

bool Tween::get(const QString& property, double& value) const
{
    // An ITweenTarget given directly has no fallback to the built-in names; one passed as a
    // display node does.
    if (m_object)
        return m_object->tweenGet(property, value);
    return readProperty(m_node.get(), property, value);
}

void Tween::set(const QString& property, double value)
{
    if (m_object)
        m_object->tweenSet(property, value);
    else
        writeProperty(m_node.get(), property, value);
}

bool Tween::readProperty(rt::DisplayObject* node, const QString& property, double& value)
{
    if (!node)
        return false;
    // The node's own properties come first, so a component can take over a name such as "x"; the
    // built-in names serve what it declines.
    if (auto* t = dynamic_cast<ITweenTarget*>(node); t && t->tweenGet(property, value))
        return true;
    if (property == QLatin1String("x")) value = node->x();
    else if (property == QLatin1String("y")) value = node->y();
    else if (property == QLatin1String("width")) value = node->width();
    else if (property == QLatin1String("height")) value = node->height();
    else if (property == QLatin1String("alpha")) value = node->alpha();
    else if (property == QLatin1String("scaleX")) value = node->scaleX();
    else if (property == QLatin1String("scaleY")) value = node->scaleY();
    else return false;
    return true;
}

bool Tween::writeProperty(rt::DisplayObject* node, const QString& property, double value)
{
    if (!node)
        return false;
    // Same order as in readProperty, so a name handled by both tweenGet and tweenSet is read and
    // written in the same place.
    if (auto* t = dynamic_cast<ITweenTarget*>(node); t && t->tweenSet(property, value))
        return true;
    if (property == QLatin1String("x")) node->setX(value);
    else if (property == QLatin1String("y")) node->setY(value);
    else if (property == QLatin1String("width")) node->setWidth(value);
    else if (property == QLatin1String("height")) node->setHeight(value);
    else if (property == QLatin1String("alpha")) node->setAlpha(value);
    else if (property == QLatin1String("scaleX")) node->setScaleX(value);
    else if (property == QLatin1String("scaleY")) node->setScaleY(value);
    else return false;
    return true;
}

} // namespace ruvo
