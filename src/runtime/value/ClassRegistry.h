#pragma once
// Process-wide table of wire aliases: alias -> factory of the typed object.
// The decoder builds registered classes by alias; an unknown alias decodes
// to a generic rt::Object keeping the alias and members.

#include "runtime/value/Object.h"

#include <functional>

namespace rt {

class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    // Binds `alias` to `factory` (a later registration of the same alias wins).
    static void registerClassAlias(const QString& alias, Factory factory);
    template <class T>
    static void registerClass(const QString& alias)
    {
        registerClassAlias(alias, [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
    }
    // A new object of the class registered for `alias`, nullptr when unknown.
    static std::shared_ptr<Object> create(const QString& alias);
    // The factory registered for `alias` (empty when unknown); lets a decoder
    // look an alias up once per traits.
    static Factory factory(const QString& alias);
    static bool isRegistered(const QString& alias);
    static QStringList aliases();

    // Back to the built-in aliases only (the flex collection and proxy
    // classes); for tests.
    static void reset();
};

} // namespace rt
