#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "runtime/core/Make.h"

namespace rt { class DisplayObject; }

namespace ruvo {

class UIComponent;

// A component class as a value: makes new instances without arguments and tells
// whether a node is an instance of it (or of a class derived from it). One
// object per class, so classes compare by identity.
class ComponentClass {
public:
    template <class T>
    static const ComponentClass* of()
    {
        static const ComponentClass c(
            [] { return std::static_pointer_cast<UIComponent>(rt::make<T>()); },
            [](const rt::DisplayObject* node) { return dynamic_cast<const T*>(node) != nullptr; });
        return &c;
    }

    std::shared_ptr<UIComponent> create() const { return m_create(); }
    bool isInstance(const rt::DisplayObject* node) const { return node && m_isInstance(node); }

private:
    ComponentClass(std::function<std::shared_ptr<UIComponent>()> create,
                   std::function<bool(const rt::DisplayObject*)> isInstance)
        : m_create(std::move(create)), m_isInstance(std::move(isInstance))
    {
    }
    std::function<std::shared_ptr<UIComponent>()> m_create;
    std::function<bool(const rt::DisplayObject*)> m_isInstance;
};

} // namespace ruvo
