#pragma once
// The base of every visible element: a Sprite with a logical position and
// size whose work is deferred into three phases (properties, size, display
// list), run by the application root's flush.
#include "ruvo/core/CallLaterMethod.h"
#include "ruvo/core/IFocusComponent.h"
#include "ruvo/core/IUIComponent.h"
#include "runtime/core/Make.h"
#include "runtime/display/Sprite.h"

#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

namespace ruvo {

class Application;
struct internal;

class UIComponent : public rt::Sprite, public IUIComponent, public IFocusComponent {
public:
    static inline const QString VERSION = QStringLiteral("3.0.6");
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    UIComponent();
    ~UIComponent() override;
    UIComponent(const UIComponent&) = delete;
    UIComponent& operator=(const UIComponent&) = delete;

    // Names the component after its class (rt::make calls it).
    void constructed() override;

    // --- IUIComponent ---
    QString name() const override { return rt::DisplayObject::name(); }
    void setName(const QString& v) override { rt::Sprite::setName(v); }
    double x() const override { return _x; }
    void setX(double v) override;
    double y() const override { return _y; }
    void setY(double v) override;
    // The explicit width, or the measured width while none is set.
    double width() const override;
    void setWidth(double v) override;
    double measuredWidth() const override { return _measuredWidth; }
    void setMeasuredWidth(double v) override;
    double height() const override;
    void setHeight(double v) override;
    double measuredHeight() const override { return _measuredHeight; }
    void setMeasuredHeight(double v) override;
    // The explicit values (NaN when unset).
    double explicitWidth() const { return _width; }
    double explicitHeight() const { return _height; }
    Application* application() const override;
    void setApplication(Application* app) override;
    bool visible() const override { return rt::Sprite::visible(); }
    void setVisible(bool v) override { rt::Sprite::setVisible(v); }
    bool isPopUp() const override { return _isPopUp; }
    void setIsPopUp(bool v) override { _isPopUp = v; }
    bool mouseChildren() const override { return rt::Sprite::mouseChildren(); }
    void setMouseChildren(bool v) override { rt::Sprite::setMouseChildren(v); }
    bool mouseEnabled() const override { return rt::Sprite::mouseEnabled(); }
    void setMouseEnabled(bool v) override { rt::Sprite::setMouseEnabled(v); }
    void initialize() override;
    rt::DisplayObject* displayObject() override { return this; }
    const rt::DisplayObject* displayObject() const override { return this; }

    bool initialized() const { return _initialized; }

    // --- IInvalidating ---
    void invalidateProperties() override;
    void validateProperties() override;
    void invalidateSize() override;
    void validateSize() override;
    void invalidateDisplayList() override;
    void validateDisplayList() override;
    void validateNow() override;

    // --- IFocusComponent ---
    bool focusEnabled() const override { return _focusEnabled; }
    void setFocusEnabled(bool v) override { _focusEnabled = v; }
    void setFocus() override;

    // Queues a call: at the root when attached, else in the own list until
    // the component is attached. The returned record may be given a descript.
    // The component is kept alive while the entry waits at the root; the call
    // itself should capture `this` (not a shared_ptr to it).
    virtual CallLaterMethod& callLater(std::function<void()> method);
    // callLater(f, args...): f called with the arguments (member pointers take the object first).
    template <class F, class A0, class... A>
    CallLaterMethod& callLater(F&& f, A0&& a0, A&&... args)
    {
        return callLater(std::function<void()>(
            [f = std::forward<F>(f),
             tup = std::make_tuple(std::forward<A0>(a0), std::forward<A>(args)...)]() mutable {
                std::apply(f, tup);
            }));
    }

    // Display children: toolkit children are initialised and take this
    // component's application when added, and lose it when removed.
    std::shared_ptr<rt::DisplayObject> addChild(const std::shared_ptr<rt::DisplayObject>& child) override;
    std::shared_ptr<rt::DisplayObject> addChildAt(const std::shared_ptr<rt::DisplayObject>& child,
                                                  int index) override;
    std::shared_ptr<rt::DisplayObject> removeChild(rt::DisplayObject* child) override;
    std::shared_ptr<rt::DisplayObject> removeChildAt(int index) override;
    void removeChildren(int beginIndex = 0, int endIndex = -1) override;
    // removeChildAt from the last index down to the first.
    virtual void removeAllChild();

    // Dotted path of names (NameUtil::displayObjectToString).
    virtual QString toString() const;

    // The visible text of the component, when it shows one (a label's text,
    // a button's label); the UI driver finds components by it.
    virtual QString debugText() const { return {}; }

protected:
    virtual void createChildren() {}
    virtual void commitProperties() {}
    // Sets measuredWidth and measuredHeight to 0.
    virtual void measure();
    virtual void updateDisplayList() {}
    // Clears the drawing and fills the component's own area (an alpha of 0
    // still takes the pointer there).
    void fillArea(quint32 rgb, double alpha = 1.0);
    // Becomes the stage focus while still focus-enabled and on the stage.
    virtual void setFocusLater();

    // --- toolkit-internal (also reachable through ruvo::internal) ---
    // Gives this component's application to every direct toolkit child.
    virtual void setChildrenApplication();
    // Moves the own list, in order, to the end of the root's queue.
    virtual void pushCallLaterMethodsToApplicationCallLaterMethods();
    // Where a new record goes: the root's queue or the own list.
    virtual CallLaterMethod& enqueue(CallLaterMethod&& m);
    // A call with its trace label.
    CallLaterMethod& queueCall(const QString& descript, std::function<void()> method);

    double _x = 0;
    double _y = 0;
    double _width = UNSET;
    double _measuredWidth = 0;
    double _height = UNSET;
    double _measuredHeight = 0;
    // Calls made while the component has no application.
    CallLaterQueue callLaterMethods;

private:
    friend struct internal;
    friend class Application;

    void invalidateResizeEvent();
    void validateResizeEvent();
    void dispatchReszieEvent();
    void lifecycleEntry(const QString& descript, bool& flag, void (UIComponent::*validate)());

    bool _isPopUp = false;
    Application* _application = nullptr;
    std::weak_ptr<rt::EventDispatcher> _applicationAlive;
    bool _focusEnabled = false;
    bool _initialized = false;
    bool invalidatePropertiesFlag = false;
    bool invalidateSizeFlag = false;
    bool invalidateDisplayListFlag = false;
    bool invalidateResizeEventFlag = false;
};

} // namespace ruvo
