#include "runtime/core/ModuleLoader.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace rt {

bool ModuleLoader::load(const QString& path)
{
    m_error.clear();
    m_path = path;
    m_handle = nullptr;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        m_error = QStringLiteral("no module at ") + path;
        return false;
    }
    // RTLD_LOCAL: the module's own symbols stay its own; what it shares with
    // the host (the runtime and the toolkit) it finds in the libraries both load.
    m_handle = dlopen(QFile::encodeName(info.absoluteFilePath()).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = dlerror();
        m_error = why ? QString::fromLocal8Bit(why) : QStringLiteral("the module cannot be loaded");
        return false;
    }
    return true;
}

void* ModuleLoader::resolve(const char* symbol)
{
    m_error.clear();
    if (!m_handle) {
        m_error = QStringLiteral("no module loaded");
        return nullptr;
    }
    dlerror();
    void* address = dlsym(m_handle, symbol);
    if (!address) {
        const char* why = dlerror();
        m_error = why ? QString::fromLocal8Bit(why)
                      : QStringLiteral("the module has no entry point ") + QString::fromLatin1(symbol);
    }
    return address;
}

} // namespace rt
