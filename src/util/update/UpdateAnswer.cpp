/*
 * Turns JSON bytes into version strings, either from a server answer or from a local version file.
 * Both functions keep no state, and report failure through an empty optional plus an error text
 * the caller may leave out.
 */
#include "util/update/UpdateAnswer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

std::optional<UpdateAnswer> UpdateAnswer::parse(const QByteArray& body, QString* error)
{
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = pe.error != QJsonParseError::NoError ? pe.errorString() : QStringLiteral("not an object");
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    // Going through QVariant lets a JSON number serve as text: 12 reads as "12". A missing or null
    // field reads as an empty string, which the check below treats as absent.
    auto field = [&](const char* n) { return o.value(QString::fromLatin1(n)).toVariant().toString(); };
    UpdateAnswer a;
    a.appVersion = field("appVersion");
    a.profileVersion = field("profileVersion");
    a.navigateURL = field("navigateURL");
    if (a.appVersion.isEmpty() || a.profileVersion.isEmpty() || a.navigateURL.isEmpty()) {
        if (error)
            *error = QString::fromUtf8(body);
        return std::nullopt;
    }
    // Read after the check, so an empty descript does not refuse the answer.
    a.descript = field("descript");
    return a;
}

std::optional<QString> UpdateAnswer::localProfileVersion(const QByteArray& file, QString* error)
{
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(file, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = pe.errorString();
        return std::nullopt;
    }
    return doc.object().value(QStringLiteral("profileVersion")).toVariant().toString();
}
