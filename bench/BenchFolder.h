#pragma once
// The folder a benchmark keeps its databases in. Its data outlive every
// benchmark and are never freed; the folder itself is removed at exit, so no
// run leaves anything behind.

#include <QTemporaryDir>

namespace benchfolder {

inline QTemporaryDir& dir()
{
    static QTemporaryDir d;
    return d;
}

} // namespace benchfolder
