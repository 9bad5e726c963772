/*
 * Turns property changes on a component into deferred calls and runs the matching phase when the
 * queue reaches them. A setter stores its value and queues work through enqueue(), which picks the
 * root's queue when an application is attached and the component's own list otherwise. Adding a
 * child initialises it, then hands it the application, which moves its waiting calls to the root
 * and repeats the hand-over for its children. One flag per phase keeps repeated invalidations down
 * to a single pending call.
 */
#include "ruvo/core/UIComponent.h"

#include "ruvo/core/Application.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/util/NameUtil.h"
#include "runtime/display/Stage.h"

#include <cmath>
#include <vector>

namespace ruvo {

namespace {
// The two sets of labels let a trace tell the first pass set up by initialize() from later
// invalidations.
const QString kValidateProperties = QStringLiteral("validateProperties()");
const QString kValidateSize = QStringLiteral("validateSize()");
const QString kValidateDisplayList = QStringLiteral("validateDisplayList()");
const QString kLifeProperties = QStringLiteral("[LifeCycle] validateProperties()");
const QString kLifeSize = QStringLiteral("[LifeCycle] validateSize()");
const QString kLifeDisplayList = QStringLiteral("[LifeCycle] validateDisplayList()");
const QString kResizeEvent = QStringLiteral("validateResizeEvent()");
const QString kFocusLater = QStringLiteral("setFocusLater()");
} // namespace

UIComponent::UIComponent()
{
    setTabEnabled(false);
    setFocusRect(false);
}

UIComponent::~UIComponent() = default;

// Runs after construction because the dynamic type seen inside the base constructor would still be
// UIComponent, not the derived class. A failure here only costs the generated name.
void UIComponent::constructed()
{
    try {
        const QString unique = NameUtil::createUniqueName(this);
        if (!unique.isNull())
            setName(unique);
    } catch (...) {
        // keeps the default name
    }
}

void UIComponent::setX(double v)
{
    if (v == _x)
        return;
    _x = v;
    rt::Sprite::setX(v);
}

void UIComponent::setY(double v)
{
    if (v == _y)
        return;
    _y = v;
    rt::Sprite::setY(v);
}

double UIComponent::width() const
{
    // NaN marks "not set", which leaves 0 usable as a real explicit width.
    return std::isnan(_width) ? _measuredWidth : _width;
}

void UIComponent::setWidth(double v)
{
    // NaN never equals itself, so setting UNSET on an already unset width passes this test and
    // invalidates again.
    if (v == _width)
        return;
    _width = v;
    invalidateSize();
    invalidateDisplayList();
    invalidateResizeEvent();
}

void UIComponent::setMeasuredWidth(double v)
{
    // Only the resize event follows from a measured change. Invalidating the size here would make
    // measure() queue itself again.
    if (v == _measuredWidth)
        return;
    _measuredWidth = v;
    invalidateResizeEvent();
}

double UIComponent::height() const
{
    return std::isnan(_height) ? _measuredHeight : _height;
}

void UIComponent::setHeight(double v)
{
    if (v == _height)
        return;
    _height = v;
    invalidateSize();
    invalidateDisplayList();
    invalidateResizeEvent();
}

void UIComponent::setMeasuredHeight(double v)
{
    if (v == _measuredHeight)
        return;
    _measuredHeight = v;
    invalidateResizeEvent();
}

Application* UIComponent::application() const
{
    // The weak pointer tells whether the root still exists, so a destroyed root reads as null
    // instead of leaving a dangling pointer.
    return _applicationAlive.expired() ? nullptr : _application;
}

void UIComponent::setApplication(Application* app)
{
    if (application() == app)
        return;
    _application = app;
    _applicationAlive = app ? app->weak_from_this() : std::weak_ptr<rt::EventDispatcher>();
    if (app && _applicationAlive.expired())
        _application = nullptr;   // a root that is not shared is never attached to
    // The component's own calls move before those of its children, so a parent's waiting work runs
    // ahead of theirs. With a null application nothing moves, but the children are still detached.
    pushCallLaterMethodsToApplicationCallLaterMethods();
    setChildrenApplication();
}

void UIComponent::initialize()
{
    if (_initialized)
        return;
    {
        UIEvent e(UIEvent::PREINITIALIZE);
        dispatchEvent(e);
    }
    // The component does not count as initialised yet, so invalidations of its three phases made
    // in here queue nothing; the entries built below cover them.
    createChildren();

    std::vector<CallLaterMethod> lifecycle;
    lifecycle.reserve(3);
    auto entry = [&](bool& flag, const QString& descript, void (UIComponent::*validate)()) {
        if (flag)
            return;
        flag = true;
        lifecycle.push_back(CallLaterMethod{[this, validate] { (this->*validate)(); }, descript, name(), {}});
    };
    entry(invalidatePropertiesFlag, kLifeProperties, &UIComponent::validateProperties);
    entry(invalidateSizeFlag, kLifeSize, &UIComponent::validateSize);
    entry(invalidateDisplayListFlag, kLifeDisplayList, &UIComponent::validateDisplayList);
    // The first pass goes ahead of calls made earlier, such as from a constructor: a list holding
    // A becomes properties, size, display list, A.
    callLaterMethods.prepend(std::move(lifecycle));

    _initialized = true;
    {
        UIEvent e(UIEvent::CREATION_COMPLETE);
        dispatchEvent(e);
    }
}

void UIComponent::invalidateProperties()
{
    if (!_initialized || invalidatePropertiesFlag)
        return;
    invalidatePropertiesFlag = true;
    queueCall(kValidateProperties, [this] { validateProperties(); });
}

void UIComponent::validateProperties()
{
    if (!invalidatePropertiesFlag)
        return;
    // Cleared before the work, so an invalidation made inside commitProperties() queues a further
    // pass instead of being lost.
    invalidatePropertiesFlag = false;
    commitProperties();
}

void UIComponent::invalidateSize()
{
    if (!_initialized || invalidateSizeFlag)
        return;
    invalidateSizeFlag = true;
    queueCall(kValidateSize, [this] { validateSize(); });
}

void UIComponent::validateSize()
{
    if (!invalidateSizeFlag)
        return;
    invalidateSizeFlag = false;
    // One missing dimension is enough to measure: with width 100 and no height, measure() runs and
    // width() still returns 100.
    if (std::isnan(_width) || std::isnan(_height))
        measure();
}

void UIComponent::invalidateDisplayList()
{
    if (!_initialized || invalidateDisplayListFlag)
        return;
    invalidateDisplayListFlag = true;
    queueCall(kValidateDisplayList, [this] { validateDisplayList(); });
}

void UIComponent::validateDisplayList()
{
    if (!invalidateDisplayListFlag)
        return;
    invalidateDisplayListFlag = false;
    updateDisplayList();
}

// The order matters: a size invalidated while properties are committed is handled in this same
// call. Entries still queued later find their flag cleared and do nothing.
void UIComponent::validateNow()
{
    validateProperties();
    validateSize();
    validateDisplayList();
}

void UIComponent::measure()
{
    setMeasuredWidth(0);
    setMeasuredHeight(0);
}

void UIComponent::setFocus()
{
    if (!_focusEnabled)
        return;
    // Deferred, so the component may reach the stage first; setFocusLater() checks the focus
    // setting again because it can change in between.
    queueCall(kFocusLater, [this] { setFocusLater(); });
}

void UIComponent::setFocusLater()
{
    if (!_focusEnabled)
        return;
    if (rt::Stage* s = stage())
        s->setFocus(this);
}

void UIComponent::invalidateResizeEvent()
{
    // Without a listener nothing is queued, so one added after the change hears nothing of it.
    // Several changes before the call runs give a single event.
    if (invalidateResizeEventFlag || !hasEventListener(UIEvent::RESIZE))
        return;
    invalidateResizeEventFlag = true;
    queueCall(kResizeEvent, [this] { validateResizeEvent(); });
}

void UIComponent::validateResizeEvent()
{
    invalidateResizeEventFlag = false;
    if (hasEventListener(UIEvent::RESIZE))
        dispatchReszieEvent();
}

void UIComponent::dispatchReszieEvent()
{
    UIEvent e(UIEvent::RESIZE);
    dispatchEvent(e);
}

void UIComponent::setChildrenApplication()
{
    Application* app = application();
    const auto& list = children();
    // The size is read again on each pass, and setApplication() on a child carries the change on
    // down its subtree.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto* c = dynamic_cast<UIComponent*>(list[i].get()))
            c->setApplication(app);
    }
}

CallLaterMethod& UIComponent::callLater(std::function<void()> method)
{
    return enqueue(CallLaterMethod{std::move(method), QString(), name(), {}});
}

CallLaterMethod& UIComponent::queueCall(const QString& descript, std::function<void()> method)
{
    return enqueue(CallLaterMethod{std::move(method), descript, name(), {}});
}

CallLaterMethod& UIComponent::enqueue(CallLaterMethod&& m)
{
    if (Application* app = application()) {
        // Set only for entries bound for the root. In the component's own list such a pointer
        // would make the component own itself and never be freed.
        if (!m.keepAlive)
            m.keepAlive = weak_from_this().lock();
        return app->appendToQueue(std::move(m));
    }
    return callLaterMethods.push_back(std::move(m));
}

void UIComponent::pushCallLaterMethodsToApplicationCallLaterMethods()
{
    Application* app = application();
    if (!app)
        return;
    std::shared_ptr<void> self = weak_from_this().lock();
    while (!callLaterMethods.empty()) {
        CallLaterMethod m = callLaterMethods.takeFront();
        if (!m.keepAlive)
            m.keepAlive = self;
        app->pushCallLaterMethodToApplicationCallLaterMethods(std::move(m));
    }
}

std::shared_ptr<rt::DisplayObject> UIComponent::addChild(const std::shared_ptr<rt::DisplayObject>& child)
{
    auto result = rt::Sprite::addChild(child);
    if (auto* c = dynamic_cast<UIComponent*>(child.get())) {
        // Initialising comes first, so that the first-pass entries are already in the child's list
        // when setApplication() moves it to the root. If this component has no application, the
        // child's calls stay with the child.
        c->initialize();
        c->setApplication(application());
    }
    return result;
}

std::shared_ptr<rt::DisplayObject> UIComponent::addChildAt(const std::shared_ptr<rt::DisplayObject>& child,
                                                           int index)
{
    auto result = rt::Sprite::addChildAt(child, index);
    if (auto* c = dynamic_cast<UIComponent*>(child.get())) {
        c->initialize();
        c->setApplication(application());
    }
    return result;
}

std::shared_ptr<rt::DisplayObject> UIComponent::removeChild(rt::DisplayObject* child)
{
    auto result = rt::Sprite::removeChild(child);
    // Works on the returned pointer, which also keeps the child alive while it is detached; a null
    // result fails the cast and is skipped.
    if (auto* c = dynamic_cast<UIComponent*>(result.get()))
        c->setApplication(nullptr);
    return result;
}

std::shared_ptr<rt::DisplayObject> UIComponent::removeChildAt(int index)
{
    auto result = rt::Sprite::removeChildAt(index);
    if (auto* c = dynamic_cast<UIComponent*>(result.get()))
        c->setApplication(nullptr);
    return result;
}

void UIComponent::fillArea(quint32 rgb, double alpha)
{
    auto& g = graphics();
    g.clear();
    g.beginFill(rgb, alpha);
    // Uses the size at the time of the call, so a later resize needs another call to cover the new
    // area.
    g.drawRect(0, 0, width(), height());
    g.endFill();
}

void UIComponent::removeChildren(int beginIndex, int endIndex)
{
    const int n = numChildren();
    if (endIndex < 0 || endIndex >= n)
        endIndex = n - 1;
    // Going downwards keeps the remaining indices valid: with five children, removeChildren(1, 3)
    // removes 3, 2 and 1, leaving the first and last.
    for (int i = endIndex; i >= beginIndex && i >= 0; --i)
        removeChildAt(i);
}

void UIComponent::removeAllChild()
{
    for (int i = numChildren() - 1; i >= 0; --i)
        removeChildAt(i);
}

QString UIComponent::toString() const
{
    return NameUtil::displayObjectToString(this);
}

} // namespace ruvo
