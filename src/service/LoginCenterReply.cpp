#include "service/LoginCenterReply.h"

#include <QStringList>

namespace {
// The text fields of an error message a login-centre reply may name.
bool isErrorField(const QString& name)
{
    static const QStringList fields = {
        QStringLiteral("faultCode"), QStringLiteral("faultString"), QStringLiteral("faultDetail"),
        QStringLiteral("rootCause"), QStringLiteral("correlationId"), QStringLiteral("clientId"),
        QStringLiteral("destination"), QStringLiteral("messageId"), QStringLiteral("timestamp"),
        QStringLiteral("timeToLive"), QStringLiteral("body")};
    return fields.contains(name);
}
} // namespace

bool LoginCenterReply::parse(const QString& reply, std::shared_ptr<rt::ErrorMessage>* error)
{
    const QStringList pieces = reply.split(QLatin1Char(';'));
    if (pieces.size() < 2) return true;
    auto e = std::make_shared<rt::ErrorMessage>();
    for (const QString& piece : pieces) {
        if (!piece.contains(QLatin1Char('='))) continue;
        const QStringList parts = piece.split(QLatin1Char('='));
        const QString& name = parts.at(0);
        if (!isErrorField(name)) continue;
        e->set(name, rt::Value(parts.at(1)));
    }
    auto ext = rt::Object::make();
    ext->set(QStringLiteral("from"), QStringLiteral("ZV"));
    e->extendedData = rt::Value(ext);
    if (error) *error = e;
    return false;
}
