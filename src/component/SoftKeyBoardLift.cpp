#include "component/SoftKeyBoardLift.h"

#include "component/SoftKeyBoardController.h"
#include "event/SoftKeyBoardEvent.h"
#include "runtime/display/DisplayObject.h"

namespace widgets {

using model::SoftKeyBoardEvent;

namespace {
struct LiftState {
    std::weak_ptr<rt::DisplayObject> content;
    rt::ListenerId open = 0, close = 0;
    std::weak_ptr<rt::EventDispatcher> controller;
};
LiftState& lift()
{
    static LiftState s;
    return s;
}
} // namespace

void SoftKeyBoardLift::install(const std::shared_ptr<rt::DisplayObject>& content)
{
    reset();
    auto* c = SoftKeyBoardController::getInstance();
    auto& s = lift();
    s.content = content;
    s.controller = c->sharedFromThis();
    s.open = c->addEventListener(SoftKeyBoardEvent::OPEN, [](rt::Event& e) {
        const double moveY = static_cast<SoftKeyBoardEvent&>(e).moveY;
        if (auto node = lift().content.lock(); node && moveY > 0)
            node->setY(-moveY);
    });
    s.close = c->addEventListener(SoftKeyBoardEvent::CLOSE, [](rt::Event&) {
        if (auto node = lift().content.lock())
            node->setY(0);
    });
}

void SoftKeyBoardLift::reset()
{
    auto& s = lift();
    if (auto c = s.controller.lock()) {
        c->removeEventListener(SoftKeyBoardEvent::OPEN, s.open);
        c->removeEventListener(SoftKeyBoardEvent::CLOSE, s.close);
    }
    s = LiftState{};
}

} // namespace widgets
