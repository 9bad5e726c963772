/*
 * Keeps the single bus in a function-local static; reset only removes its listeners, so references
 * from getInstance stay valid.
 */
#include "service/AppEventDispatcher.h"

#include <memory>

namespace {
std::shared_ptr<AppEventDispatcher>& instance()
{
    static std::shared_ptr<AppEventDispatcher> bus;
    return bus;
}
} // namespace

AppEventDispatcher& AppEventDispatcher::getInstance()
{
    auto& bus = instance();
    if (!bus) bus = std::make_shared<AppEventDispatcher>();
    return *bus;
}

void AppEventDispatcher::reset()
{
    if (auto& bus = instance()) bus->removeAllEventListeners();
}
