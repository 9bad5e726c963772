/*
 * Passes key presses from the stage to a single target. setApplication() keeps a weak reference to
 * the application and adds one KEY_DOWN listener when it reaches a stage. Each press then goes
 * through route(), which drops it unless routing is enabled and a target is set.
 */
#include "shell/KeyboardManager.h"

#include "component/IKeyboardOpertaionTarget.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"

#include <stdexcept>

// A plain pointer without ownership: whoever sets it must clear it before the target is destroyed,
// or the next key press calls a dead object.
widgets::IKeyboardOpertaionTarget* KeyboardManager::operationTarget = nullptr;
bool KeyboardManager::operationEnabled = true;

namespace {
std::weak_ptr<rt::DisplayObject> g_keyApp;
bool g_keyAttached = false;
std::weak_ptr<rt::EventDispatcher> g_keyStage;
rt::ListenerId g_keyId = 0;
} // namespace

void KeyboardManager::setApplication(const std::shared_ptr<rt::DisplayObject>& app)
{
    if (g_keyAttached)
        throw std::logic_error("KeyboardManager must be singleton");
    g_keyAttached = true;
    g_keyApp = app;
    auto hook = [](rt::Event&) {
        auto a = g_keyApp.lock();
        // Stops a second listener when the application is added to the stage again, which would
        // deliver each key twice.
        if (!a || !a->stage() || g_keyStage.lock())
            return;
        auto st = a->stage()->sharedFromThis();
        g_keyStage = st;
        g_keyId = st->addEventListener(rt::KeyboardEvent::KEY_DOWN, [](rt::Event& e) {
            KeyboardManager::route(static_cast<rt::KeyboardEvent&>(e).keyCode);
        });
    };
    app->addEventListener(rt::Event::ADDED_TO_STAGE, hook);
    // An application that is already on the stage would not trigger the listener above, so the
    // hook is called directly.
    if (app->stage()) {
        rt::Event e(rt::Event::ADDED_TO_STAGE);
        hook(e);
    }
}

void KeyboardManager::route(unsigned keyCode)
{
    if (operationEnabled && operationTarget)
        operationTarget->keyDown(keyCode);
}

std::shared_ptr<rt::DisplayObject> KeyboardManager::application() { return g_keyApp.lock(); }

void KeyboardManager::reset()
{
    // The stage may be gone already, and then there is no listener left to remove.
    if (auto st = g_keyStage.lock())
        st->removeEventListener(rt::KeyboardEvent::KEY_DOWN, g_keyId);
    g_keyStage.reset();
    g_keyApp.reset();
    g_keyAttached = false;
    // Target and switch go back to their starting values, so a later setApplication() does not
    // route keys to an old target.
    operationTarget = nullptr;
    operationEnabled = true;
}
