/*
 * Closes one box after a delay. When the timer fires, a box that is still up slides upwards and is
 * removed from the pop-ups once the slide is complete. The callback uses the slot itself, so the
 * slot must outlive a pending timer or cancel it.
 */
#include "component/AutoCloseSlot.h"

#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
#include "ruvo/core/UIComponent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/DisplayObject.h"

namespace widgets {

void AutoCloseSlot::cancel()
{
    if (timer)
        rt::clearTimeout(timer);
    timer = 0;
}

void AutoCloseSlot::startClose(const std::shared_ptr<rt::DisplayObject>& closeTarget, int closeTime)
{
    // The callback reads target when it fires, so an earlier timer left running would close the
    // new box too soon.
    cancel();
    target = closeTarget;
    timer = rt::setTimeout(
        [this] {
            // This timer has fired, so a later cancel must not clear its id.
            timer = 0;
            auto t = target.lock();
            if (!t)
                return;
            auto* c = dynamic_cast<ruvo::UIComponent*>(t.get());
            if (c && !c->isPopUp())
                return;
            const double endY = t->globalToLocal(QPointF(0, -t->height())).y();
            auto tween = std::make_shared<ruvo::Tween>(t, 400);
            tween->animate(QStringLiteral("y"), endY);
            // The tween owns this callback; a strong pointer to the tween inside it would form a
            // cycle and keep the tween alive.
            std::weak_ptr<rt::DisplayObject> weak = t;
            std::weak_ptr<ruvo::Tween> wt = tween;
            tween->onComplete = [weak, wt] {
                if (auto box = weak.lock())
                    ruvo::PopUpManager::removePopUp(box.get());
                if (auto tw = wt.lock())
                    ruvo::Juggler::remove(tw.get());
            };
            ruvo::Juggler::add(tween);
        },
        closeTime);
}

} // namespace widgets
