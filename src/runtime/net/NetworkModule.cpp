/*
 * Loads the network module's function table on demand and ends the process if it is absent or of
 * another version. network() triggers the load; networkIfLoaded() only looks.
 */
#include "runtime/net/NetworkModule.h"

#include "runtime/core/OwnModule.h"

#include <QtGlobal>

#include <atomic>

namespace rt {

namespace {
std::atomic<const NetworkModule*> g_loaded {nullptr};

const NetworkModule* load()
{
    QString why;
    const auto* table = static_cast<const NetworkModule*>(loadModuleTable(kNetworkModule, kNetworkEntry, why));
    if (!table && !why.isEmpty())
        qFatal("the network module cannot be loaded: %s", qPrintable(why));
    // A null table without a reason also ends here; it is tested first, so version is not read
    // through null.
    if (!table || table->version != NetworkModule::kVersion)
        qFatal("the network module is not this program's");
    return table;
}
} // namespace

const NetworkModule& network()
{
    // loaded once; the module stays for the life of the process
    static const NetworkModule* const table = [] {
        const NetworkModule* t = load();
        g_loaded.store(t);
        return t;
    }();
    return *table;
}

const NetworkModule* networkIfLoaded() { return g_loaded.load(); }

} // namespace rt
