#include "runtime/print/SystemPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace rt {

namespace {

struct Loaded {
    const SystemPrinters* table = nullptr;
    QString error;
};

// The folder of the object that holds this code: the program itself when
// the runtime is linked in, else the runtime's own shared library; links
// followed (a program is often started through a link to it).
QString ownFolder()
{
    Dl_info info {};
    if (!dladdr(reinterpret_cast<const void*>(&ownFolder), &info) || !info.dli_fname)
        return {};
    const QFileInfo file(QFile::decodeName(info.dli_fname));
    const QString real = file.canonicalFilePath();
    return real.isEmpty() ? file.absolutePath() : QFileInfo(real).absolutePath();
}

Loaded load()
{
    Loaded loaded;
    const QString name = QString::fromLatin1(kSystemPrintersModule);
    // beside this code (the modules' own copy of the runtime), in the
    // modules' folder beside it and beside the program (the name the loader
    // gives a program started from the search path is not a path), then the
    // run path's folders
    QStringList paths;
    if (const QString folder = ownFolder(); !folder.isEmpty())
        paths << folder + QLatin1Char('/') + name << folder + QStringLiteral("/assets/report/") + name;
    if (QCoreApplication::instance())
        paths << QCoreApplication::applicationDirPath() + QStringLiteral("/assets/report/") + name;
    paths << name;
    void* handle = nullptr;
    QString why;
    for (const QString& path : paths) {
        if (path.contains(QLatin1Char('/')) && !QFileInfo(path).isFile())
            continue;
        handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle)
            break;
        if (const char* e = dlerror())
            why = QString::fromLocal8Bit(e);
    }
    if (!handle) {
        loaded.error = QStringLiteral("the printing module cannot be loaded: ") + why;
        return loaded;
    }
    using Entry = const SystemPrinters* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kSystemPrintersEntry));
    const SystemPrinters* table = entry ? entry() : nullptr;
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
