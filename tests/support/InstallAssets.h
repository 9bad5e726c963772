#pragma once
// Copies the bundled pictures into a program folder's "assets" and forgets
// the pictures looked up so far, so that the screens show them.

#include "shell/AssetImage.h"
#include "support/SourceDir.h"
#include "util/update/Assets.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace testsupport {

inline void installAssets(const QString& program)
{
    const QDir src(sourceDir() + QStringLiteral("/assets"));
    QDir().mkpath(program + QStringLiteral("/assets"));
    for (const QString& f : src.entryList({QStringLiteral("*.png")}, QDir::Files))
        QFile::copy(src.filePath(f), program + QStringLiteral("/assets/") + f);
    AssetImage::reset();
    Assets::reset();
}

} // namespace testsupport
