#pragma once
// The POS server's version file ("versionupdate.xml"): the published
// version and where its installer lies, and how versions compare.

#include <QString>

#include <optional>

struct VersionFile {
    QString versionNumber;
    QString versionLabel;
    QString airUrl;      // absolute; a plain name is taken beside the version file
    QString airName;
    QString description;
    QString navigateURL;

    // Reads the file fetched from `updateUrl`; nothing (error set) when it is
    // not well-formed XML. Missing entries read as "".
    static std::optional<VersionFile> parse(const QString& text, const QString& updateUrl, QString* error = nullptr);

    // Compares dot-separated versions part by part as whole numbers
    // ("1.2.10" is newer than "1.2.9"; missing parts count as 0). Nothing
    // when a part is not a whole number.
    static std::optional<int> compareVersions(const QString& a, const QString& b);
    // Whether the published version differs from the running one.
    static bool versionsDiffer(const QString& running, const QString& published);
};
