/*
 * Keeps one process-wide hash from alias to factory behind a reader-writer lock. Lookups take the
 * lock shared, while registration and reset take it exclusively. The table is built on first use
 * with the collection and proxy aliases already in it, and reset returns it to that state.
 */
#include "runtime/value/ClassRegistry.h"

#include "runtime/value/Collections.h"

#include <QHash>

#include <mutex>
#include <shared_mutex>

namespace rt {

namespace {
struct Registry {
    std::shared_mutex lock;
    QHash<QString, ClassRegistry::Factory> factories;

    Registry() { addBuiltIns(); }
    void addBuiltIns()
    {
        factories.insert(QString::fromLatin1(ArrayCollection::kAlias),
                         [] { return std::static_pointer_cast<Object>(std::make_shared<ArrayCollection>()); });
        factories.insert(QString::fromLatin1(ArrayList::kAlias),
                         [] { return std::static_pointer_cast<Object>(std::make_shared<ArrayList>()); });
        factories.insert(QString::fromLatin1(ObjectProxy::kAlias),
                         [] { return std::static_pointer_cast<Object>(std::make_shared<ObjectProxy>()); });
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}
} // namespace

void ClassRegistry::registerClassAlias(const QString& alias, Factory factory)
{
    // Empty factories are dropped silently here, which lets create call what it finds without a
    // check.
    if (alias.isEmpty() || !factory) return;
    Registry& r = registry();
    std::unique_lock g(r.lock);
    r.factories.insert(alias, std::move(factory));
}

std::shared_ptr<Object> ClassRegistry::create(const QString& alias)
{
    // The factory is copied out and runs after the lock is released, so it may itself use the
    // registry; the mutex is not recursive.
    Factory f;
    {
        Registry& r = registry();
        std::shared_lock g(r.lock);
        auto it = r.factories.constFind(alias);
        if (it == r.factories.constEnd()) return nullptr;
        f = it.value();
    }
    return f();
}

ClassRegistry::Factory ClassRegistry::factory(const QString& alias)
{
    Registry& r = registry();
    std::shared_lock g(r.lock);
    return r.factories.value(alias);
}

bool ClassRegistry::isRegistered(const QString& alias)
{
    Registry& r = registry();
    std::shared_lock g(r.lock);
    return r.factories.contains(alias);
}

QStringList ClassRegistry::aliases()
{
    Registry& r = registry();
    std::shared_lock g(r.lock);
    QStringList out = r.factories.keys();
    // QHash has no fixed order; sorting makes the list repeatable.
    out.sort();
    return out;
}

void ClassRegistry::reset()
{
    Registry& r = registry();
    // One exclusive lock spans both steps, so readers never see the table without its built-ins.
    std::unique_lock g(r.lock);
    r.factories.clear();
    r.addBuiltIns();
}

} // namespace rt
