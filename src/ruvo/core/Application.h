#pragma once
// The root component of the window (one per process). It owns the single
// queue of deferred calls of the toolkit and flushes it on the stage's next
// "enterFrame" or "render", whichever comes first; it holds the content layer
// and, above it, the pop-up layer.
#include "ruvo/core/UIComponent.h"

#include <cstdint>

namespace rt {
class Event;
class Stage;
}

namespace ruvo {

class ApplicationContent;
class ApplicationPopUp;
class PopUpManager;

class Application : public UIComponent {
public:
    // Registers with PopUpManager; throws std::logic_error("PopUpManager must be
    // singleton") when a root exists already.
    Application();
    ~Application() override;

    // The root made last and still alive (pop-ups without a parent are placed against it).
    static Application* topApplication() { return topApplication_; }

    // Frame rate given to the stage on placement.
    std::int32_t applicationFPS = 24;
    // Density the layout is designed for (measuring on non-desktop platforms).
    double applicationDPI = 160;

    // Milliseconds spent in all flushes so far.
    std::int32_t rendererTotalTime() const { return rendererTotalTime_; }
    // A flush is requested and has not run yet.
    bool callLaterPending() const { return invalidateCallLaterFlag; }
    // Entries waiting in the application queue.
    int queuedCallCount() const { return static_cast<int>(callLaterMethods.size()); }

    // Requests a flush (when on the stage and none is pending).
    void invalidateCallLater();

    // Child operations go to the content layer.
    std::shared_ptr<rt::DisplayObject> addChild(const std::shared_ptr<rt::DisplayObject>& child) override;
    std::shared_ptr<rt::DisplayObject> addChildAt(const std::shared_ptr<rt::DisplayObject>& child,
                                                  int index) override;
    std::shared_ptr<rt::DisplayObject> removeChild(rt::DisplayObject* child) override;
    std::shared_ptr<rt::DisplayObject> removeChildAt(int index) override;
    void removeAllChild() override;
    int numChildren() const override;
    std::shared_ptr<rt::DisplayObject> getChildAt(int index) const override;
    std::shared_ptr<rt::DisplayObject> getChildByName(const QString& name) const override;
    int getChildIndex(const rt::DisplayObject* child) const override;
    void setChildIndex(rt::DisplayObject* child, int index) override;

    // Clears the class-wide root (tests; the destructor does it too).
    static void reset();

protected:
    void measure() override;
    void updateDisplayList() override;
    void setChildrenApplication() override;
    void pushCallLaterMethodsToApplicationCallLaterMethods() override {}
    // callLater of the root: the record goes to the application queue, attached or not.
    CallLaterMethod& enqueue(CallLaterMethod&& m) override;

private:
    friend struct internal;
    friend class UIComponent;
    friend class PopUpManager;

    ApplicationContent& applicationContent();
    ApplicationPopUp& applicationPopUp();
    void pushCallLaterMethodToApplicationCallLaterMethods(CallLaterMethod&& m);
    CallLaterMethod& appendToQueue(CallLaterMethod&& m);

    void onAddedToStage(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void onStageResize(rt::Event& e);
    void onFlushTrigger(rt::Event& e);
    void stopTriggers();
    void flush();

    static inline Application* topApplication_ = nullptr;

    std::shared_ptr<ApplicationContent> _applicationContent;
    std::shared_ptr<ApplicationPopUp> _applicationPopUp;
    bool invalidateCallLaterFlag = false;
    std::int32_t rendererTotalTime_ = 0;
    // The stage whose frame/render events trigger the pending flush, and whose resizes we follow.
    std::weak_ptr<rt::EventDispatcher> triggerStage_;
    std::weak_ptr<rt::EventDispatcher> resizeStage_;
    // Set while the root adds its own layers (child operations then act on the root itself).
    bool direct_ = false;
};

} // namespace ruvo
