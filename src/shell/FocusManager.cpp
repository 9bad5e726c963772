/*
 * Filters mouse focus changes on the stage and remembers the last accepted one. setApplication()
 * waits for the application to reach a stage, then attaches listeners that hand every change to
 * mouseFocusChange(). A refused change is cancelled and stopped, and an accepted one updates
 * currentFocus. When the window is activated, activate() gives focus back to that object if it is
 * still on a stage.
 */
#include "shell/FocusManager.h"

#include "component/SoftKeyBoard.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/FocusEvent.h"
#include "ruvo/core/UIComponent.h"

#include <stdexcept>

// Held weakly, so remembering an object does not keep it alive; activate() finds nothing once it
// is gone.
std::weak_ptr<rt::DisplayObject> FocusManager::currentFocus;
bool FocusManager::textFieldMode = false;

namespace {
std::weak_ptr<rt::DisplayObject> g_focusApp;
bool g_focusAttached = false;
std::weak_ptr<rt::EventDispatcher> g_focusStage;
rt::ListenerId g_activateId = 0, g_focusCaptureId = 0, g_focusTargetId = 0;

// Ahead of everything on the path: a refused change goes no further.
void keepFocus(rt::Event& e)
{
    auto* change = dynamic_cast<rt::FocusEvent*>(&e);
    if (!change)
        return;
    // Null while no on-screen keyboard exists; the keyboard test in mouseFocusChange() is then
    // skipped.
    auto* keyboard = widgets::SoftKeyBoard::instance.get();
    // This call also records the target in currentFocus when it accepts, so it must run just once
    // for each change.
    if (!FocusManager::mouseFocusChange(change->relatedObject, keyboard)) {
        e.preventDefault();
        e.stopImmediatePropagation();
    }
}

bool contains(rt::DisplayObject* outer, rt::DisplayObject* inner)
{
    // Walks up from inner through its parents. An object counts as containing itself, so a tap on
    // the keyboard's own background is also matched.
    for (auto* p = inner; p; p = p->parent())
        if (p == outer)
            return true;
    return false;
}
} // namespace

void FocusManager::setApplication(const std::shared_ptr<rt::DisplayObject>& app)
{
    // The flag stays set even after the application object is gone; only reset() allows another
    // attach.
    if (g_focusAttached)
        throw std::logic_error("FocusManager must be singleton");
    g_focusAttached = true;
    g_focusApp = app;
    auto hook = [](rt::Event&) {
        auto a = g_focusApp.lock();
        // The application can be added to a stage more than once. A live g_focusStage means the
        // listeners are already there, and a second set would handle each change twice.
        if (!a || !a->stage() || g_focusStage.lock())
            return;
        auto st = a->stage()->sharedFromThis();
        g_focusStage = st;
        g_activateId = st->addEventListener(rt::Event::ACTIVATE, [](rt::Event&) { FocusManager::activate(); });
        // a change sent from a focused object passes the stage in the capture
        // phase; one sent from the stage itself is caught at its target
        g_focusCaptureId = st->addEventListener(rt::FocusEvent::MOUSE_FOCUS_CHANGE, keepFocus, true, 1000);
        g_focusTargetId = st->addEventListener(rt::FocusEvent::MOUSE_FOCUS_CHANGE, [](rt::Event& e) {
            // This listener also hears changes that bubble up from below, which the capture
            // listener has already handled. The phase test keeps them from being judged twice.
            if (e.eventPhase() == rt::AT_TARGET)
                keepFocus(e);
        }, false, 1000);
    };
    app->addEventListener(rt::Event::ADDED_TO_STAGE, hook);
    // An application already on a stage sends no further ADDED_TO_STAGE for it, so the hook is run
    // by hand.
    if (app->stage()) {
        rt::Event e(rt::Event::ADDED_TO_STAGE);
        hook(e);
    }
}

bool FocusManager::mouseFocusChange(rt::DisplayObject* target, rt::DisplayObject* softKeyBoard)
{
    // Returns before currentFocus is touched, so the field being typed into stays remembered while
    // keys are tapped.
    if (softKeyBoard && target && contains(softKeyBoard, target))
        return false;
    // A null target fails the cast as well, so in this mode a click on nothing focusable does not
    // take focus from the text field.
    if (textFieldMode && !dynamic_cast<rt::TextField*>(target))
        return false;
    currentFocus = target ? std::static_pointer_cast<rt::DisplayObject>(target->sharedFromThis())
                          : std::shared_ptr<rt::DisplayObject>();
    return true;
}

void FocusManager::activate()
{
    // The shared pointer keeps the object alive while focus handlers run.
    auto held = currentFocus.lock();
    auto* f = held.get();
    if (!f || !f->stage())
        return;
    // A text field gets focus through the stage and a component through its own setFocus(). An
    // object of another type is left alone.
    if (auto* tf = dynamic_cast<rt::TextField*>(f))
        f->stage()->setFocus(tf);
    else if (auto* c = dynamic_cast<ruvo::UIComponent*>(f))
        c->setFocus();
}

std::shared_ptr<rt::DisplayObject> FocusManager::application() { return g_focusApp.lock(); }

void FocusManager::reset()
{
    if (auto st = g_focusStage.lock()) {
        st->removeEventListener(rt::Event::ACTIVATE, g_activateId);
        st->removeEventListener(rt::FocusEvent::MOUSE_FOCUS_CHANGE, g_focusCaptureId);
        st->removeEventListener(rt::FocusEvent::MOUSE_FOCUS_CHANGE, g_focusTargetId);
    }
    g_focusStage.reset();
    g_focusApp.reset();
    g_focusAttached = false;
    currentFocus.reset();
    textFieldMode = false;
}
