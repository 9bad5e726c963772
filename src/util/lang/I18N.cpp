/*
 * Turns a locale code into a file path, parses that file and hands the document to LangResource.
 * Each check comes before the table is touched, so a false answer means the previous texts are
 * still in place.
 */
#include "util/lang/I18N.h"

#include "runtime/storage/Folders.h"
#include "util/lang/LangResource.h"
#include "util/XmlNode.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QRegularExpression>

bool I18N::init(const QString& locale)
{
    QString code = locale.isEmpty() ? QStringLiteral("zh_CN") : locale;
    // A locale code is letters, digits and "_" only: it names a file in one folder.
    static const QRegularExpression safe(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+")));
    // A code such as "../x" fails here, before it becomes part of a path.
    if (!safe.match(code).hasMatch())
        return false;
    QFile f(rt::Folders::programDir() + QStringLiteral("/assets/i18n/") + code + QStringLiteral(".xml"));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return false;
    QString error;
    auto doc = XmlNode::parse(QString::fromUtf8(f.readAll()), &error);
    if (!doc)
        return false;
    // This also drops the custom layer, which belonged to the previous document.
    LangResource::init(doc);
    return true;
}

QList<QPair<QString, QString>> I18N::offeredLocales()
{
    return {{QStringLiteral("简体中文"), QStringLiteral("zh_CN")},
            {QStringLiteral("繁体中文"), QStringLiteral("zh_TW")},
            {QStringLiteral("English"), QStringLiteral("en_US")}};
}
