#pragma once
// The published resource list ("resource.xml"): its <file> entries (name,
// version, dirname, url) and where each one may be stored.

#include "util/XmlNode.h"

#include <QString>
#include <QVector>

#include <optional>

struct SF {
    QString name;
    QString version;
    QString url;
    QString dirname;
    bool needSync = false;
};

class ResourceList {
public:
    ResourceList() = delete;
    // The <file> entry of that name, or nullptr.
    static const XmlNode* fileEntry(const XmlNode* list, const QString& name);
    // The path of dirname/name inside folder, or nothing when it would lie outside.
    static std::optional<QString> target(const QString& folder, const QString& dirname, const QString& name);
    // The files of the published list in its order. A full web address is
    // kept as it stands, a plain name lies in `folderUrl` (the list's
    // folder, ending in "/"). A file needs a download when there is no local
    // list, the local list lacks it, or its version differs.
    static QVector<SF> files(const XmlNode& published, const XmlNode* local, const QString& folderUrl);
};
