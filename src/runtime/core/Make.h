#pragma once
// Creation of display nodes and other shared runtime objects.
#include <QString>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace rt {

// Demangled class name of a type, without namespace ("rt::Sprite" -> "Sprite",
// "ruvo::Button" -> "Button"). Template arguments are kept as they demangle.
QString classNameOf(const std::type_info& type);

// Dynamic class name of an object (through its most derived type).
// With a pointer, the class of the object pointed to ("" for nullptr).
template <class T>
QString className(const T& object)
{
    if constexpr (std::is_pointer_v<T>)
        return object ? classNameOf(typeid(*object)) : QString();
    else
        return classNameOf(typeid(object));
}

// std::make_shared, then the object's virtual constructed() hook, so a base
// class can act with the dynamic class known.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args)
{
    auto p = std::make_shared<T>(std::forward<Args>(args)...);
    p->constructed();
    return p;
}

// Shared pointer to an object that is held by a shared_ptr already
// (every EventDispatcher made with make / make_shared). Empty when the
// object is not shared (for example, during its own constructor).
template <class T>
std::shared_ptr<T> ptr(T* object)
{
    if (!object)
        return nullptr;
    return std::dynamic_pointer_cast<T>(object->weak_from_this().lock());
}

} // namespace rt
