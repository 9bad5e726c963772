#pragma once
// Where an entry of an asset pack (a zip archive) is written: only entries
// under "assets/" are taken, each inside the storage folder's "assets"
// folder.

#include <QString>

#include <optional>

class AssetPack {
public:
    AssetPack() = delete;
    // The path of the entry inside `assetsDir`; nothing for an entry outside
    // "assets/" ("\" counts as "/"), absolute, climbing with "..", or naming
    // the folder itself.
    static std::optional<QString> entryTarget(const QString& assetsDir, const QString& entryName);
};
