#pragma once
// The viewer's texts: a built-in Chinese table, replaced key by key from a
// localisation file laid out as the program's language files (the root
// element's children, each named after its key, holding the text).
//
// The file is outside input: at most kMaxLanguageBytes, elements at most two
// deep under the root, at most kMaxLanguageKeys keys, each text at most
// kMaxLanguageText characters; anything else is refused with a message.
#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace reportviewer {

inline constexpr qsizetype kMaxLanguageBytes = 256 * 1024;
inline constexpr int kMaxLanguageKeys = 1000;
inline constexpr qsizetype kMaxLanguageText = 1000;

class ViewerTexts {
public:
    ViewerTexts();
    QString text(const QString& key) const { return m_texts.value(key, key); }
    // The built-in table.
    static const QHash<QString, QString>& builtIn();
    // Reads a localisation file; nothing with the reason in `error`.
    static std::optional<QHash<QString, QString>> read(const QByteArray& bytes, QString& error);
    // The built-in table with the file's keys replacing their texts.
    void apply(const QHash<QString, QString>& texts);

private:
    QHash<QString, QString> m_texts;
};

} // namespace reportviewer
