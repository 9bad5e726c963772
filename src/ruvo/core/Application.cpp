/*
 * Provides the root component, which keeps two layers, content and popups, and runs the queue of
 * deferred calls. Outside code that adds or looks up children is redirected to the content layer,
 * while direct_ lets the class reach its own child list. Queued calls wait for the next frame or
 * render event of the stage, then run together in flush(). Leaving the stage keeps the queue, and
 * the next placement arms it again.
 */
#include "ruvo/core/Application.h"

#include "ruvo/core/ApplicationContent.h"
#include "ruvo/core/Internal.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/popup/ApplicationPopUp.h"
#include "ruvo/manager/PopUpManager.h"
#include "ruvo/util/DPIUtil.h"
#include "ruvo/util/Platform.h"
#include "runtime/core/System.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"

#include <cmath>
#include <exception>

namespace ruvo {

namespace {
const QString kUnknownMethod = QStringLiteral("call unknowMethod()");

// Sets a flag for the life of the scope.
struct FlagScope {
    // Restores the former value rather than false, so nested scopes don't end the outer one early.
    explicit FlagScope(bool& f) : flag(f), old(f) { flag = true; }
    ~FlagScope() { flag = old; }
    bool& flag;
    bool old;
};
} // namespace

Application::Application()
{
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &Application::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &Application::onRemovedFromStage);
    PopUpManager::setApplication(this);
    topApplication_ = this;
}

Application::~Application()
{
    stopTriggers();
    if (auto s = resizeStage_.lock())
        s->removeEventListener(rt::Event::RESIZE, this, &Application::onStageResize);
    // A later application may have taken over these pointers, so they are cleared only if they
    // still name this one.
    if (PopUpManager::_application == this)
        PopUpManager::_application = nullptr;
    if (topApplication_ == this)
        topApplication_ = nullptr;
}

void Application::reset()
{
    topApplication_ = nullptr;
    PopUpManager::reset();
}

ApplicationContent& Application::applicationContent()
{
    // Created on first use, so callers needn't care which layer is asked for first.
    if (!_applicationContent) {
        _applicationContent = rt::make<ApplicationContent>();
        // The base method may call child methods overridden here; without the flag those would
        // land in the content layer instead of this object's own list.
        FlagScope direct(direct_);
        // Index 0 keeps the content beneath the popups even when the popup layer was created
        // first.
        UIComponent::addChildAt(_applicationContent, 0);
    }
    return *_applicationContent;
}

ApplicationPopUp& Application::applicationPopUp()
{
    if (!_applicationPopUp) {
        _applicationPopUp = rt::make<ApplicationPopUp>();
        FlagScope direct(direct_);
        UIComponent::addChild(_applicationPopUp);
    }
    return *_applicationPopUp;
}

void Application::measure()
{
    rt::Stage* s = stage();
    if (!s) {
        setMeasuredWidth(0);
        setMeasuredHeight(0);
        return;
    }
    if (Platform::isDesktop()) {
        setMeasuredWidth(s->stageWidth());
        setMeasuredHeight(s->stageHeight());
        return;
    }
    // The size is divided by the scale that is then applied to the whole component: a stage 640
    // wide at scale 2 measures 320 and still fills 640. Scroller divides pointer distances by this
    // same scale.
    const double scale = DPIUtil::getDPIScale(DPIUtil::getDPI(applicationDPI), DPIUtil::getRuntimeDPI(s));
    setMeasuredWidth(s->stageWidth() / scale);
    setMeasuredHeight(s->stageHeight() / scale);
    setScaleX(scale);
    setScaleY(scale);
}

void Application::updateDisplayList()
{
    ApplicationContent& content = applicationContent();
    content.setWidth(width());
    content.setHeight(height());
    ApplicationPopUp& popUps = applicationPopUp();
    popUps.setWidth(width());
    popUps.setHeight(height());
}

void Application::setChildrenApplication()
{
    Application* app = application();
    // The popup layer can't be reached through the child methods, which speak for the content
    // layer, so both layers are given the application by name.
    applicationPopUp().setApplication(app);
    applicationContent().setApplication(app);
}

// --- child operations: the content layer ---

std::shared_ptr<rt::DisplayObject> Application::addChild(const std::shared_ptr<rt::DisplayObject>& child)
{
    // Set only while a layer is being attached; otherwise the call is about content children. The
    // child methods below follow the same pattern.
    if (direct_)
        return UIComponent::addChild(child);
    return applicationContent().addChild(child);
}

std::shared_ptr<rt::DisplayObject> Application::addChildAt(const std::shared_ptr<rt::DisplayObject>& child,
                                                           int index)
{
    if (direct_)
        return UIComponent::addChildAt(child, index);
    return applicationContent().addChildAt(child, index);
}

std::shared_ptr<rt::DisplayObject> Application::removeChild(rt::DisplayObject* child)
{
    if (direct_)
        return UIComponent::removeChild(child);
    return applicationContent().removeChild(child);
}

std::shared_ptr<rt::DisplayObject> Application::removeChildAt(int index)
{
    if (direct_)
        return UIComponent::removeChildAt(index);
    return applicationContent().removeChildAt(index);
}

void Application::removeAllChild()
{
    // Popups stay, as they live in the other layer.
    applicationContent().removeAllChild();
}

int Application::numChildren() const
{
    if (direct_)
        return UIComponent::numChildren();
    // Even a count may have to create the content layer first, hence the cast in the const
    // methods.
    return const_cast<Application*>(this)->applicationContent().numChildren();
}

std::shared_ptr<rt::DisplayObject> Application::getChildAt(int index) const
{
    if (direct_)
        return UIComponent::getChildAt(index);
    return const_cast<Application*>(this)->applicationContent().getChildAt(index);
}

std::shared_ptr<rt::DisplayObject> Application::getChildByName(const QString& name) const
{
    if (direct_)
        return UIComponent::getChildByName(name);
    return const_cast<Application*>(this)->applicationContent().getChildByName(name);
}

int Application::getChildIndex(const rt::DisplayObject* child) const
{
    if (direct_)
        return UIComponent::getChildIndex(child);
    return const_cast<Application*>(this)->applicationContent().getChildIndex(child);
}

void Application::setChildIndex(rt::DisplayObject* child, int index)
{
    if (direct_) {
        UIComponent::setChildIndex(child, index);
        return;
    }
    applicationContent().setChildIndex(child, index);
}

// --- the application queue ---

CallLaterMethod& Application::enqueue(CallLaterMethod&& m)
{
    return appendToQueue(std::move(m));
}

void Application::pushCallLaterMethodToApplicationCallLaterMethods(CallLaterMethod&& m)
{
    appendToQueue(std::move(m));
}

CallLaterMethod& Application::appendToQueue(CallLaterMethod&& m)
{
    // The returned reference is to the entry in the queue, so the caller can still fill in fields
    // such as descript. Don't keep it, since flush() takes the entry out.
    CallLaterMethod& added = callLaterMethods.push_back(std::move(m));
    invalidateCallLater();
    return added;
}

void Application::invalidateCallLater()
{
    // Stays set during a flush, so calls queued by a running method add no new listeners; the loop
    // in flush() picks them up.
    if (invalidateCallLaterFlag)
        return;
    rt::Stage* s = stage();
    // Without a stage the entry simply waits; onAddedToStage() arms the queue later.
    if (!s)
        return;
    invalidateCallLaterFlag = true;
    triggerStage_ = s->weak_from_this();
    // Whichever of the two events comes first runs the queue; invalidate() asks the stage for a
    // render event, so the wait needn't last until the next frame.
    s->addEventListener(rt::Event::ENTER_FRAME, this, &Application::onFlushTrigger);
    s->addEventListener(rt::Event::RENDER, this, &Application::onFlushTrigger);
    s->invalidate();
}

void Application::stopTriggers()
{
    // Held weakly, so a stage that no longer exists is skipped.
    if (auto s = triggerStage_.lock()) {
        s->removeEventListener(rt::Event::ENTER_FRAME, this, &Application::onFlushTrigger);
        s->removeEventListener(rt::Event::RENDER, this, &Application::onFlushTrigger);
    }
    triggerStage_.reset();
}

void Application::onFlushTrigger(rt::Event&)
{
    // Both listeners go before the queue runs, or the second event would trigger another flush.
    stopTriggers();
    flush();
}

void Application::flush()
{
    // The pending mark is cleared however the flush ends.
    struct ClearPending {
        bool& flag;
        ~ClearPending() { flag = false; }
    } clear{invalidateCallLaterFlag};

    const std::int64_t start = rt::Clock::nowMs();
    if (callLaterMethods.empty())
        return;

    // Runs until the queue is empty, including calls added meanwhile, so a method must not queue
    // itself again without an end condition.
    while (!callLaterMethods.empty()) {
        // Moved out before it runs, so the method is free to add to the queue.
        CallLaterMethod m = callLaterMethods.takeFront();
        if (RuvoUI::useDebug)
            debug(QLatin1Char('[') + m.caller + QStringLiteral("] ") +
                  (m.descript.isNull() ? kUnknownMethod : m.descript));
        if (!m.method)
            continue;
        // A failing call is traced and the rest still run, since layout work of other components
        // may be waiting behind it.
        try {
            m.method();
        } catch (const std::exception& ex) {
            rt::trace(QStringLiteral("[Application] deferred call failed: [") + m.caller + QStringLiteral("] ") +
                      (m.descript.isNull() ? kUnknownMethod : m.descript) + QStringLiteral(": ") +
                      QString::fromUtf8(ex.what()));
        } catch (...) {
            rt::trace(QStringLiteral("[Application] deferred call failed: [") + m.caller + QStringLiteral("] ") +
                      (m.descript.isNull() ? kUnknownMethod : m.descript));
        }
    }

    const std::int64_t duration = rt::Clock::nowMs() - start;
    // Adds up the milliseconds spent in flushes that had work; the monitor line shows it beside
    // the current one.
    rendererTotalTime_ += static_cast<std::int32_t>(duration);
    if (RuvoUI::useMonitor)
        internal::montior(QStringLiteral("[RendererTime:%1ms] [TotalRendererTime:%2ms] [TotalInstanceNum:%3] "
                                         "[TotalMemory:%4KB] [FreeMemory:%5KB]")
                              .arg(duration)
                              .arg(rendererTotalTime_)
                              .arg(RuvoUI::instanceCounter())
                              .arg(std::llround(static_cast<double>(rt::System::totalMemory()) / 1024.0))
                              .arg(std::llround(static_cast<double>(rt::System::freeMemory()) / 1024.0)));
}

// --- stage ---

void Application::onAddedToStage(rt::Event& e)
{
    // Reacts to its own placement only, not to that of another node whose event arrives here.
    if (e.target() != this)
        return;
    rt::Stage* s = stage();
    if (!s)
        return;
    s->setScaleMode(QStringLiteral("noScale"));
    s->setAlign(QStringLiteral("TL"));
    s->setFrameRate(applicationFPS);
    initialize();
    setApplication(this);
    // Remembered so that the resize listener comes off this same stage later, without relying on
    // stage() at that time.
    resizeStage_ = s->weak_from_this();
    s->addEventListener(rt::Event::RESIZE, this, &Application::onStageResize);
    // Calls queued before there was a stage had no trigger yet.
    if (!callLaterMethods.empty())
        invalidateCallLater();
}

void Application::onRemovedFromStage(rt::Event& e)
{
    if (e.target() != this)
        return;
    setApplication(nullptr);
    if (auto s = resizeStage_.lock())
        s->removeEventListener(rt::Event::RESIZE, this, &Application::onStageResize);
    resizeStage_.reset();
    // A pending flush waits for the next placement (the stage may go away).
    if (invalidateCallLaterFlag) {
        stopTriggers();
        // If it stayed set, invalidateCallLater() would return early after the next placement and
        // the kept queue would not be armed.
        invalidateCallLaterFlag = false;
    }
}

void Application::onStageResize(rt::Event&)
{
    // measure() reads the stage size, so a new stage size means measuring again and then resizing
    // both layers.
    invalidateSize();
    invalidateDisplayList();
}

} // namespace ruvo
