#pragma once
// The application descriptor of the running build.
#include <QString>

namespace rt {

struct AppDescriptor {
    QString id;
    QString versionNumber;
    QString versionLabel;
    QString label;
    QString description;

    // The descriptor of "com.zarvelle.noltforpc" or "com.zarvelle.noltfortouch";
    // any other id gets the same version with that id as label.
    static AppDescriptor forId(const QString& id);
    // The descriptor of the running program (set by main; "com.zarvelle.noltforpc" by default).
    static const AppDescriptor& current();
    static void setCurrent(const QString& id);
    static void reset();
};

} // namespace rt
