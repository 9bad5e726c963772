#pragma once
// The JSON the maker's update web server answers with ("version.json"), and
// the program folder's own version.json.

#include <QByteArray>
#include <QString>

#include <optional>

struct UpdateAnswer {
    QString appVersion;
    QString profileVersion;
    QString navigateURL;
    QString descript;

    // Nothing when the body is not a JSON object (error: the parser's
    // message, or "not an object") or lacks appVersion, profileVersion or
    // navigateURL (error: the body as text).
    static std::optional<UpdateAnswer> parse(const QByteArray& body, QString* error = nullptr);
    // profileVersion of the program's version.json (as text, "" when
    // absent); nothing (error: the parser's message) when the file is not a
    // JSON object.
    static std::optional<QString> localProfileVersion(const QByteArray& file, QString* error = nullptr);
};
