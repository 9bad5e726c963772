/*
 * Turns a published resource list into download records by comparing its entries with the local
 * list, and works out where a file may be stored.
 */
#include "util/update/ResourceList.h"

#include "runtime/files/Files.h"

const XmlNode* ResourceList::fileEntry(const XmlNode* list, const QString& name)
{
    if (!list)
        return nullptr;
    // With duplicate names the first entry in the list decides.
    for (const auto& c : list->children)
        if (c && c->name == QLatin1String("file") && c->childText(QStringLiteral("name")) == name)
            return c.get();
    return nullptr;
}

std::optional<QString> ResourceList::target(const QString& folder, const QString& dirname, const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    // An empty dirname must not add its slash, or the relative path would start with "/".
    const QString rel = dirname.isEmpty() ? name : dirname + QLatin1Char('/') + name;
    return rt::files::safeJoin(folder, rel);
}

QVector<SF> ResourceList::files(const XmlNode& published, const XmlNode* local, const QString& folderUrl)
{
    QVector<SF> out;
    for (const auto& c : published.children) {
        if (!c || c->name != QLatin1String("file"))
            continue;
        SF sf;
        sf.name = c->childText(QStringLiteral("name"));
        sf.version = c->childText(QStringLiteral("version"));
        sf.dirname = c->childText(QStringLiteral("dirname"));
        sf.url = c->childText(QStringLiteral("url"));
        if (!sf.url.contains(QLatin1String("http://")) && !sf.url.contains(QLatin1String("https://")))
            sf.url = folderUrl + sf.url;
        const XmlNode* old = fileEntry(local, sf.name);
        // Versions are compared as text: local "3" against published "2" needs a download too. The
        // !local test is covered by old being null.
        sf.needSync = !local || !old || old->childText(QStringLiteral("version")) != sf.version;
        out.push_back(sf);
    }
    return out;
}
