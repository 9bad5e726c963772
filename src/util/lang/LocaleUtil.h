#pragma once
// Translation by the Chinese text: a table read from table `locale` of the
// local cache database maps a Chinese text (optionally under a flag) to the
// text of the current locale; placeholders "{0}", "{1}"... are filled.

namespace rt { class DisplayObject; }

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class LocaleUtil {
public:
    LocaleUtil() = delete;
    static constexpr const char* CHINESE_LOCALE = "zh_CN";
    static constexpr const char* ENGLISH_LOCALE = "en_US";

    // The platform resource manager: handed in from outside (nothing by default).
    static std::shared_ptr<void> resourceManager;

    static void setLocale(const QString& locale);
    static QString getLocale();
    // Fills the translation table for the current locale, then calls back.
    static void loadLocaleResource(const std::function<void()>& callback = {});
    static QString getString(const QString& key, const QString& flag = QString(),
                             const std::optional<QStringList>& params = std::nullopt);
    static QString getDescriptName();
    // Outside "zh_CN": passes the texts of a component tree through getString,
    // with each element's name as the flag (button labels, label texts, panel
    // titles), children in order, recursively.
    static void translateElement(rt::DisplayObject* element);

    // The table, for tests and for callers that fill it otherwise.
    static QHash<QString, QString>& table();
    // Characters U+4E00..U+9FA5 of the text, in order.
    static QString chinesePart(const QString& key);
    static void reset();
};
