// Feeds arbitrary text to the reader of the POS server's version file. The
// installer address it gives is always an http(s) address; versions compare
// as an order.

#include "FuzzCheck.h"

#include "util/update/VersionFile.h"

#include <cstdint>

namespace {

const QString kUpdateUrl = QStringLiteral("http://pos.test/noltforpc/versionupdate.xml");

bool webAddress(const QString& url)
{
    const QString lower = url.toLower();
    return lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"));
}

// Takes any two texts, whether or not they are versions. An empty result means the pair has no
// order, and swapping the sides may not change that.
void checkOrder(const QString& a, const QString& b)
{
    const auto ab = VersionFile::compareVersions(a, b);
    const auto ba = VersionFile::compareVersions(b, a);
    fuzz::check(ab.has_value() == ba.has_value(), "version_file_fuzz", "versions compare one way only");
    if (ab)
        fuzz::check(*ab == -*ba, "version_file_fuzz", "version order not antisymmetric");
    if (const auto aa = VersionFile::compareVersions(a, a))
        fuzz::check(*aa == 0, "version_file_fuzz", "a version differs from itself");
    // A pair without an order counts as different, so versionsDiffer has to be true both for a
    // nonzero result and for an empty one.
    fuzz::check(VersionFile::versionsDiffer(a, b) == (!ab || *ab != 0), "version_file_fuzz",
                "versionsDiffer disagrees with the order");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto file = VersionFile::parse(text, kUpdateUrl, &error);
    if (!file) {
        fuzz::check(!error.isEmpty(), "version_file_fuzz", "a refused file names no error");
        // The text itself as two versions.
        const qsizetype mid = text.size() / 2;
        // Refused text is still of use to the comparison. The halves leave out no character:
        // "1.2.3" has mid 2 and gives "1." and "2.3".
        checkOrder(text.left(mid), text.mid(mid));
        return 0;
    }
    // An empty address is accepted here; only one that is present has to carry a web scheme.
    fuzz::check(file->airUrl.isEmpty() || webAddress(file->airUrl), "version_file_fuzz",
                "the installer address is not an http(s) address");
    checkOrder(file->versionNumber, QStringLiteral("1.2.10"));
    checkOrder(file->versionNumber, file->versionLabel);
    return 0;
}
