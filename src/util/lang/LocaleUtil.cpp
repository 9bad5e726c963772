/*
 * Translates texts by looking up their Chinese characters in a table held in memory. setLocale()
 * only records the locale; loadLocaleResource() then has to fill the table from the local database
 * before getString() and translateElement() can find translations. The locale recorded here is
 * separate from the chain in Language, which decides getDescriptName().
 */
#include "util/lang/LocaleUtil.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/Panel.h"
#include "ruvo/core/UIComponent.h"
#include "runtime/core/Trace.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "util/lang/Language.h"
#include "util/cache/LocalDBUtil.h"

std::shared_ptr<void> LocaleUtil::resourceManager;

namespace {
QString& current()
{
    static QString c = QString::fromLatin1(LocaleUtil::CHINESE_LOCALE);
    return c;
}
} // namespace

QHash<QString, QString>& LocaleUtil::table()
{
    static QHash<QString, QString> t;
    return t;
}

void LocaleUtil::setLocale(const QString& locale)
{
    current() = locale;
}

QString LocaleUtil::getLocale()
{
    return current();
}

QString LocaleUtil::chinesePart(const QString& key)
{
    if (key.isEmpty())
        return key;
    QString out;
    // Digits, Latin letters, spaces and punctuation fall away: "桌台 12:" gives "桌台", so one row
    // serves labels that differ only in those.
    for (QChar c : key)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5)
            out.append(c);
    return out;
}

QString LocaleUtil::getString(const QString& key, const QString& flag, const std::optional<QStringList>& params)
{
    const QString zh = chinesePart(key);
    const QHash<QString, QString>& t = table();
    // The key itself is the answer when no row matches. An entry under the flag wins over the
    // general one: flag "menu" with "桌台" tries "menu:桌台", then "桌台".
    QString result = key;
    if (!flag.trimmed().isEmpty() && t.contains(flag + QLatin1Char(':') + zh))
        result = t.value(flag + QLatin1Char(':') + zh);
    else if (t.contains(zh))
        result = t.value(zh);
    // In "zh_CN" the key already is the text to show; only a call with params goes on, to have its
    // placeholders filled.
    if (current() == QLatin1String(CHINESE_LOCALE) && !params)
        return key;
    // "共{0}桌" with the value "5" and no matching row gives "共5桌".
    return params ? Language::getMessage(result, *params) : result;
}

void LocaleUtil::loadLocaleResource(const std::function<void()>& callback)
{
    if (!resourceManager)
        return;
    const QString locale = current();
    // No table is needed for Chinese, so the callback runs at once and the table is left as it is.
    if (locale == QLatin1String(CHINESE_LOCALE)) {
        if (callback)
            callback();
        return;
    }
    // Emptied before the query, so texts of the previous locale cannot remain beside the new ones.
    table().clear();
    // The locale names a column: only letters, digits and "_" reach the statement.
    if (!Language::isSafeCode(locale)) {
        if (callback)
            callback();
        return;
    }
    LocalDBUtil::execute(
        QStringLiteral("select flag,zh_CN, ") + locale + QStringLiteral(" from locale"),
        [callback, locale](const QVector<rt::sql::Row>& rows) {
            for (const auto& r : rows) {
                const QString flag = r.value(QStringLiteral("flag")).toString();
                const QString zh = r.value(QStringLiteral("zh_CN")).toString();
                // Builds the same key form that getString() looks up; of two rows with the same
                // key, the later one stays.
                const QString key = flag.trimmed().isEmpty() ? zh : flag + QLatin1Char(':') + zh;
                table().insert(key, r.value(locale).toString());
            }
            if (callback)
                callback();
        },
        [callback](const QString& error) {
            rt::trace(QStringLiteral("translation table not read: ") + error);
            // A failed read leaves an empty table, and getString() then answers with the original
            // texts. The callback still runs, so the caller can go on.
            table().clear();
            if (callback)
                callback();
        });
}

QString LocaleUtil::getDescriptName()
{
    return Language::descriptField();
}

void LocaleUtil::translateElement(rt::DisplayObject* element)
{
    // An element that is not a UIComponent ends the descent, so its children are not visited
    // either.
    if (current() == QLatin1String(CHINESE_LOCALE) || !dynamic_cast<ruvo::UIComponent*>(element))
        return;
    const QString flag = element->name();
    if (auto* b = dynamic_cast<ruvo::Button*>(element))
        b->setLabel(getString(b->label(), flag));
    else if (auto* l = dynamic_cast<ruvo::Label*>(element))
        l->setText(getString(l->text(), flag));
    else if (auto* p = dynamic_cast<ruvo::Panel*>(element))
        p->setTitle(getString(p->title(), flag));
    // Tested apart from the chain above, so a panel gets its title translated and its children
    // visited as well.
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(element))
        for (int i = 0; i < c->numChildren(); ++i)
            translateElement(c->getChildAt(i).get());
}

void LocaleUtil::reset()
{
    current() = QString::fromLatin1(CHINESE_LOCALE);
    table().clear();
    resourceManager.reset();
}
