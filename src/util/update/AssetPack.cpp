/*
 * Maps an archive entry's name to its target path under the assets folder.
 */
#include "util/update/AssetPack.h"

#include "runtime/files/Files.h"

std::optional<QString> AssetPack::entryTarget(const QString& assetsDir, const QString& entryName)
{
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!name.startsWith(QLatin1String("assets/")))
        return std::nullopt;
    // The 7 is the length of "assets/": "assets\img\a.png" is joined as "img/a.png".
    return rt::files::safeJoin(assetsDir, name.mid(7));
}
