/*
 * Reads the published version's XML into plain fields and compares dotted version numbers. Nothing
 * is kept between calls.
 */
#include "util/update/VersionFile.h"

#include "util/XmlNode.h"

#include <QStringList>

#include <algorithm>

std::optional<VersionFile> VersionFile::parse(const QString& text, const QString& updateUrl, QString* error)
{
    auto root = XmlNode::parse(text, error);
    if (!root)
        return std::nullopt;
    auto entry = [&](const char* n) {
        const XmlNode* c = root->childInOwnNamespace(QString::fromLatin1(n));
        return c ? c->text.trimmed() : QStringLiteral("");
    };
    VersionFile f;
    f.versionNumber = entry("versionNumber");
    f.versionLabel = entry("versionLabel");
    f.airUrl = entry("airUrl");
    f.airName = entry("airName");
    f.description = entry("description");
    f.navigateURL = entry("navigateurl");
    // The lower-case copy serves the scheme test alone. A name such as "setup.exe" replaces what
    // follows the last slash of updateUrl, so ".../pos/versionupdate.xml" leads to
    // ".../pos/setup.exe".
    const QString lower = f.airUrl.toLower();
    if (!f.airUrl.isEmpty() && !lower.startsWith(QLatin1String("http://")) &&
        !lower.startsWith(QLatin1String("https://")))
        f.airUrl = updateUrl.left(updateUrl.lastIndexOf(QLatin1Char('/')) + 1) + f.airUrl;
    return f;
}

std::optional<int> VersionFile::compareVersions(const QString& a, const QString& b)
{
    const QStringList pa = a.trimmed().split(QLatin1Char('.'));
    const QStringList pb = b.trimmed().split(QLatin1Char('.'));
    const auto n = std::max(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        auto part = [](const QStringList& p, qsizetype i, bool* ok) -> qulonglong {
            if (i >= p.size()) {
                *ok = true;
                return 0;
            }
            const QString s = p[i];
            // Checked by hand because toULongLong would also accept a sign or surrounding spaces.
            // An empty part passes this loop but fails the conversion, as does a number too large
            // for 64 bits.
            for (QChar c : s)
                if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                    *ok = false;
                    return 0;
                }
            return s.toULongLong(ok);
        };
        bool okA = false, okB = false;
        const qulonglong x = part(pa, i, &okA), y = part(pb, i, &okB);
        // Parts are judged from left to right, so "2.x" against "1.x" is already decided as 1
        // before the unreadable part is reached.
        if (!okA || !okB)
            return std::nullopt;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool VersionFile::versionsDiffer(const QString& running, const QString& published)
{
    // Versions that cannot be compared count as different.
    const auto c = compareVersions(running, published);
    return !c || *c != 0;
}
