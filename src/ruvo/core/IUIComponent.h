/*
 * Joins the deferred phases inherited from IInvalidating with the accessors for position, size,
 * visibility, mouse handling and root attachment, all of them pure virtual. It keeps no state, so
 * storing the values and deciding which setter triggers which phase is left to the implementing
 * class. Application and the display node are only declared by name, so users of the interface
 * that call into either must include its header themselves.
 */
#pragma once
// What every toolkit component offers. The implementing class is a display
// node (an rt::EventDispatcher); displayObject() reaches it.
#include "ruvo/core/IInvalidating.h"

#include <QString>

namespace rt {
class DisplayObject;
}

namespace ruvo {

class Application;

class IUIComponent : public IInvalidating {
public:
    ~IUIComponent() override = default;

    virtual QString name() const = 0;
    virtual void setName(const QString& v) = 0;
    virtual double x() const = 0;
    virtual void setX(double v) = 0;
    virtual double y() const = 0;
    virtual void setY(double v) = 0;
    virtual double width() const = 0;
    virtual void setWidth(double v) = 0;
    // Kept apart from width() so that a measured result never overwrites a size set explicitly.
    virtual double measuredWidth() const = 0;
    virtual void setMeasuredWidth(double v) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double v) = 0;
    virtual double measuredHeight() const = 0;
    virtual void setMeasuredHeight(double v) = 0;
    virtual Application* application() const = 0;
    virtual void setApplication(Application* v) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool v) = 0;
    virtual bool isPopUp() const = 0;
    virtual void setIsPopUp(bool v) = 0;
    virtual bool mouseChildren() const = 0;
    virtual void setMouseChildren(bool v) = 0;
    virtual bool mouseEnabled() const = 0;
    virtual void setMouseEnabled(bool v) = 0;
    virtual void initialize() = 0;

    // The display node (and event dispatcher) behind the interface.
    virtual rt::DisplayObject* displayObject() = 0;
    virtual const rt::DisplayObject* displayObject() const = 0;
};

} // namespace ruvo
