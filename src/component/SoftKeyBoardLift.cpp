#include "component/SoftKeyBoardLift.h"

#include <QPointF>
#include <utility>

#include "component/SoftKeyBoard.h"
#include "component/SoftKeyBoardController.h"
#include "event/SoftKeyBoardEvent.h"
#include "ruvo/core/popup/PopUp.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace widgets {

using model::SoftKeyBoardEvent;

namespace {
struct LiftState {
    std::weak_ptr<rt::DisplayObject> content;
    SoftKeyBoardLift::Place place;
    double amount = 0;
    rt::ListenerId open = 0, close = 0;
    std::weak_ptr<rt::EventDispatcher> controller;
};
LiftState& lift()
{
    static LiftState s;
    return s;
}

void applyLift(double amount)
{
    auto& s = lift();
    auto node = s.content.lock();
    if (!node)
        return;
    s.amount = amount;
    if (s.place)
        s.place(amount);
    else
        node->setY(-amount);
    // A keyboard inside the lifted content goes down by as much, so that it
    // stays at the bottom of the window.
    // (An ancestor walk: a root's child operations may reach only its content layer.)
    if (amount <= 0 || !SoftKeyBoard::instance)
        return;
    for (auto* p = SoftKeyBoard::instance->parent(); p; p = p->parent())
        if (p == node.get()) {
            // its pop-up wrapper places it at its offset on every layout
            const double y = SoftKeyBoard::TOP + amount;
            if (auto* wrapper = dynamic_cast<ruvo::PopUp*>(SoftKeyBoard::instance->parent()))
                wrapper->op = QPointF(SoftKeyBoard::instance->x(), y);
            SoftKeyBoard::instance->setY(y);
            return;
        }
}
} // namespace

void SoftKeyBoardLift::install(const std::shared_ptr<rt::DisplayObject>& content, Place place)
{
    reset();
    auto* c = SoftKeyBoardController::getInstance();
    auto& s = lift();
    s.content = content;
    s.place = std::move(place);
    s.controller = c->sharedFromThis();
    s.open = c->addEventListener(SoftKeyBoardEvent::OPEN, [](rt::Event& e) {
        const double moveY = static_cast<SoftKeyBoardEvent&>(e).moveY;
        if (moveY > 0)
            applyLift(moveY);
    });
    s.close = c->addEventListener(SoftKeyBoardEvent::CLOSE, [](rt::Event&) { applyLift(0); });
}

double SoftKeyBoardLift::amount()
{
    return lift().content.expired() ? 0 : lift().amount;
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
