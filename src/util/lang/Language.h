#pragma once
// The list of locales ("Language.xml") and their text files: loads one of them
// into the text table with its custom layer, and saves edited texts back.

#include "util/XmlNode.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

struct Locale {
    QString label;
    QString code;
    QString path;
};

struct LocaleXml {
    std::shared_ptr<Locale> locale;
    std::shared_ptr<XmlNode> xml;
};

struct LocaleKeyValue {
    QString key;
    QString keyvalue;
};

class Language {
public:
    Language() = delete;
    static constexpr const char* DESCRIPT = "descript";
    static constexpr const char* DESCRIPT_EN = "descriptEn";

    static void initload() {}
    // The first entry of the locale chain ("zh_CN" unless set).
    static QString currentLocale();
    static void setLocaleChain(const QStringList& chain);

    static bool load(const QString& localeCode = QString());
    static std::shared_ptr<XmlNode> getLanguageXml();
    static std::shared_ptr<QVector<std::shared_ptr<Locale>>> getLocales();
    static std::shared_ptr<Locale> getLocale(const QString& code);
    static std::shared_ptr<LocaleXml> getLocaleXml(const std::shared_ptr<Locale>& locale);
    static QVector<std::shared_ptr<LocaleXml>> getLocaleXmls();
    static std::shared_ptr<LocaleXml> getCurrentLocaleXml();
    static QString getCurrentLocaleValue(const QString& name);

    static bool saveLocale(const QString& code, const QString& key, const QString& keyValue);
    static bool saveLocales(const QString& code, const QVector<LocaleKeyValue>& keyValues);

    static bool isChinese();
    // "{0}", "{1}"... replaced by the values of those positions (all occurrences).
    static QString getMessage(const QString& msg, const QStringList& values);
    // obj is a record (or any object with named properties); "" for null.
    template <class Obj>
    static QString getDescript(const std::shared_ptr<Obj>& obj)
    {
        if (!obj)
            return QStringLiteral("");
        const QString name = descriptField();
        if (!obj->has(name))
            return QStringLiteral("descript property not found");
        return obj->get(name).toString();
    }
    static QString descriptField();

    // A file name taken from a list: letters, digits, "_", "-" and "." (no "..").
    static bool isSafeFileName(const QString& name);
    // Locale codes: letters, digits and "_" only.
    static bool isSafeCode(const QString& code);
    // The document as XML text (no declaration).
    static QString toXmlText(const XmlNode& node);
    static void reset();
};
