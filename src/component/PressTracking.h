#pragma once
// Keeps a widget's pressed look in step with the mouse: down on press, up on
// release or when the pointer leaves.
#include "runtime/events/MouseEvent.h"

namespace widgets {

template <class T>
void trackPress(T* self)
{
    self->addEventListener(rt::MouseEvent::MOUSE_DOWN, [self](rt::Event&) { self->setIsDown(true); });
    self->addEventListener(rt::MouseEvent::MOUSE_UP, [self](rt::Event&) { self->setIsDown(false); });
    self->addEventListener(rt::MouseEvent::ROLL_OUT, [self](rt::Event&) { self->setIsDown(false); });
}

} // namespace widgets
