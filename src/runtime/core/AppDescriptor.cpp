/*
 * Builds application descriptors from an id and keeps one of them as the current descriptor for
 * the whole process, starting with a default.
 */
#include "runtime/core/AppDescriptor.h"

namespace rt {

namespace {
const QString kVersion = QStringLiteral("1.0.0");

AppDescriptor& currentDescriptor()
{
    // Built on first use. setCurrent() assigns into this same object, so a reference obtained from
    // current() stays valid and shows the new values afterwards.
    static AppDescriptor d = AppDescriptor::forId(QStringLiteral("com.zarvelle.noltforpc"));
    return d;
}
} // namespace

AppDescriptor AppDescriptor::forId(const QString& id)
{
    AppDescriptor d;
    d.id = id;
    d.versionNumber = kVersion;
    d.versionLabel = kVersion;
    if (id == QLatin1String("com.zarvelle.noltforpc")) {
        d.label = QStringLiteral("noltforpc");
        d.description = QStringLiteral("餐饮收银 (PC)");
    } else if (id == QLatin1String("com.zarvelle.noltfortouch")) {
        d.label = QStringLiteral("noltfortouch");
        d.description = QStringLiteral("餐饮收银 (触摸屏)");
    } else {
        // The description stays empty for an unlisted id.
        d.label = id;
    }
    return d;
}

const AppDescriptor& AppDescriptor::current() { return currentDescriptor(); }

void AppDescriptor::setCurrent(const QString& id) { currentDescriptor() = forId(id); }

void AppDescriptor::reset() { setCurrent(QStringLiteral("com.zarvelle.noltforpc")); }

} // namespace rt
