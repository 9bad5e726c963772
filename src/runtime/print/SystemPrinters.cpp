#include "runtime/print/SystemPrinters.h"

#include "runtime/core/OwnModule.h"

namespace rt {

namespace {

struct Loaded {
    const SystemPrinters* table = nullptr;
    QString error;
};

Loaded load()
{
    Loaded loaded;
    QString why;
    const auto* table =
        static_cast<const SystemPrinters*>(loadModuleTable(kSystemPrintersModule, kSystemPrintersEntry, why));
    if (!table && !why.isEmpty()) {
        loaded.error = QStringLiteral("the printing module cannot be loaded: ") + why;
        return loaded;
    }
    if (!table || table->version != SystemPrinters::kVersion) {
        loaded.error = QStringLiteral("the printing module is not this program's");
        return loaded;
    }
    loaded.table = table;
    return loaded;
}

} // namespace

const SystemPrinters* systemPrinters(QString* error)
{
    // loaded once; the module stays for the life of the process
    static const Loaded loaded = load();
    if (!loaded.table && error)
        *error = loaded.error;
    return loaded.table;
}

} // namespace rt
