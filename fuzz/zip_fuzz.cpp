// Feeds arbitrary bytes to the zip reader of the asset packs, with the
// check that places each entry. Every placed entry must lie inside the
// assets folder; every entry read must match its size and CRC; the entries
// read, written again into an archive, must read back the same.

#include "FuzzCheck.h"

#include "runtime/files/Zip.h"
#include "runtime/files/Zlib.h"
#include "util/update/AssetPack.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace {

const QString kAssets = QStringLiteral("/fuzz/storage/assets");

// A name that entryTarget refuses is a valid outcome, so only accepted names are examined.
void checkPlace(const QString& entryName)
{
    const auto target = AssetPack::entryTarget(kAssets, entryName);
    if (!target)
        return;
    const QString& p = *target;
    // The slash in the prefix keeps out a sibling such as "/fuzz/storage/assets2". The length rule
    // keeps out the folder itself: kAssets has 20 characters, so a path needs at least 22.
    fuzz::check(p.startsWith(kAssets + QLatin1Char('/')) && p.size() > kAssets.size() + 1, "zip_fuzz",
                "an entry is placed outside the assets folder");
    fuzz::check(!p.contains(QChar(0)), "zip_fuzz", "a placed path holds a NUL");
    // The split keeps empty parts, so "a//b" or a trailing slash yields an empty part and fails
    // the check below.
    const QStringList parts = p.mid(kAssets.size() + 1).split(QLatin1Char('/'));
    for (const QString& part : parts)
        fuzz::check(part != QLatin1String("..") && part != QLatin1String(".") && !part.isEmpty(), "zip_fuzz",
                    "a placed path is not clean");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray archive(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    rt::ZipReader zip;
    if (!zip.open(archive)) {
        // A failed open must leave no entries behind and must give a reason.
        fuzz::check(zip.entries().isEmpty() && !zip.error().isEmpty(), "zip_fuzz", "a refused archive keeps entries");
        return 0;
    }
    struct Read {
        QString name;
        QByteArray content;
    };
    std::vector<Read> read;
    for (const rt::ZipEntry& e : zip.entries()) {
        // The place is checked before the content is read, so entries that can't be read have
        // their names tested too.
        checkPlace(e.name);
        (void)e.isDir();
        const auto content = zip.read(e, 1 << 20);
        if (!content)
            continue;
        fuzz::check(content->size() == static_cast<qsizetype>(e.size), "zip_fuzz", "an entry reads at another size");
        fuzz::check(rt::zlib::crc32(*content) == e.crc, "zip_fuzz", "an entry reads with another CRC");
        // The zip format stores the name length in 16 bits, so the limit is 65535 bytes of UTF-8,
        // not characters. Names that are longer or hold a NUL are left out of the second archive.
        if (!e.name.contains(QChar(0)) && e.name.toUtf8().size() <= 0xffff)
            read.push_back({e.name, *content});
    }

    rt::ZipWriter w;
    // The last argument alternates, true for even positions and false for odd ones, so that both
    // settings are written within one archive.
    for (std::size_t i = 0; i < read.size(); ++i)
        w.add(read[i].name, read[i].content, i % 2 == 0);
    rt::ZipReader again;
    fuzz::check(again.open(w.finish()), "zip_fuzz", "a written archive does not open");
    // The loop below indexes read by the entry's position in the new archive, so the two counts
    // have to agree first.
    fuzz::check(again.entries().size() == static_cast<qsizetype>(read.size()), "zip_fuzz",
                "a written archive has another number of entries");
    // Entries are matched by position and not by name, which also works when several share a name.
    // The order of writing must therefore survive.
    for (qsizetype i = 0; i < again.entries().size(); ++i) {
        const rt::ZipEntry& e = again.entries()[i];
        fuzz::check(e.name == read[static_cast<std::size_t>(i)].name, "zip_fuzz", "an entry name changed");
        const auto content = again.read(e, 1 << 20);
        fuzz::check(content && *content == read[static_cast<std::size_t>(i)].content, "zip_fuzz",
                    "an entry's content changed");
    }
    return 0;
}
