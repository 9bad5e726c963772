#pragma once
// Loads a locale's text file "assets/i18n/<locale>.xml" of the program
// folder into the text table.

#include <QString>

class I18N {
public:
    I18N() = delete;
    // Null or empty: "zh_CN". A missing file changes nothing; a file that is
    // not well-formed XML leaves the table unchanged and answers false.
    static bool init(const QString& locale = QString());
    // The offered locales of the login screen's picker: (label, code).
    static QList<QPair<QString, QString>> offeredLocales();
};
