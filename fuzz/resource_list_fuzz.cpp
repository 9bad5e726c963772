// Feeds arbitrary text to the reading of the published resource list and of
// the local one (the input split at its first NUL: published, then local).
// Every file it would store lies inside the storage folder; a file is left
// alone only when the local list has it at the same version.

#include "FuzzCheck.h"

#include "util/update/ResourceList.h"

#include <cstdint>

namespace {

const QString kStorage = QStringLiteral("/fuzz/storage");
const QString kFolder = QStringLiteral("http://pos.test/res/");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype cut = in.indexOf('\0');
    const auto published = XmlNode::parse(QString::fromUtf8(cut < 0 ? in : in.left(cut)));
    const auto local = cut < 0 ? nullptr : XmlNode::parse(QString::fromUtf8(in.mid(cut + 1)));
    if (!published)
        return 0;
    for (const SF& sf : ResourceList::files(*published, local.get(), kFolder)) {
        fuzz::check(sf.url.startsWith(kFolder) || sf.url.contains(QLatin1String("http://")) ||
                        sf.url.contains(QLatin1String("https://")),
                    "resource_list_fuzz", "a file address is neither beside the list nor a web address");
        if (const auto path = ResourceList::target(kStorage, sf.dirname, sf.name)) {
            fuzz::check(path->startsWith(kStorage + QLatin1Char('/')) && !path->contains(QChar(0)),
                        "resource_list_fuzz", "a file is stored outside the storage folder");
            for (const QString& part : path->mid(kStorage.size() + 1).split(QLatin1Char('/')))
                fuzz::check(part != QLatin1String(".."), "resource_list_fuzz", "a stored path climbs");
        }
        if (!sf.needSync) {
            const XmlNode* old = ResourceList::fileEntry(local.get(), sf.name);
            fuzz::check(old && old->childText(QStringLiteral("version")) == sf.version, "resource_list_fuzz",
                        "a changed file is left alone");
        }
    }
    return 0;
}
