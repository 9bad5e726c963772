#pragma once
// The screens and pop-ups of the modules by class name. The views layer
// registers each one once at start-up; the home frame, the home screen and
// the pop-ups opened from the frame find them here. A screen that is not
// built yet is simply not registered: looking it up answers nothing and
// traces one line naming it, so the control that would open it does nothing.

#include "ruvo/component/ComponentClass.h"

#include <QString>

#include <functional>
#include <memory>

namespace rt {
class DisplayObject;
}
namespace ruvo {
class UIComponent;
}

class ScreenRegistry {
public:
    ScreenRegistry() = delete;
    using PopUpMaker = std::function<std::shared_ptr<ruvo::UIComponent>()>;

    // A screen class shown in a navigator, which makes its one instance at
    // the first show and keeps it.
    static void add(const QString& name, const ruvo::ComponentClass* viewClass);
    template <class T> static void add(const QString& name) { add(name, ruvo::ComponentClass::of<T>()); }
    // A pop-up: a new instance from each call of the maker; the opener keeps
    // it when it is made once.
    static void addPopUp(const QString& name, PopUpMaker make);
    template <class T> static void addPopUp(const QString& name)
    {
        addPopUp(name, [] { return std::static_pointer_cast<ruvo::UIComponent>(rt::make<T>()); });
    }

    static bool has(const QString& name);
    // The registered class; nullptr, traced, when the name is not registered.
    static const ruvo::ComponentClass* find(const QString& name);
    // A new pop-up; nullptr, traced, when the name is not registered.
    static std::shared_ptr<ruvo::UIComponent> makePopUp(const QString& name);
    // Whether the node is an instance of the class registered under the name
    // (false, without trace, when nothing is registered there).
    static bool isA(const rt::DisplayObject* node, const QString& name);

    // Forgets every registration (tests register again after it).
    static void reset();
};
