#pragma once
// Text helpers. An absent text is a null QString; absent and empty are
// different inputs where the operations say so. White space is the ASCII
// blank, tab, line feed, carriage return and form feed.

#include <QString>
#include <QStringList>

class StringUtils {
public:
    static bool isEmpty(const QString& s);
    static bool isNotEmpty(const QString& s);
    static QString trim(const QString& s);
    static bool contains(const QString& s, const QString& part);
    static QString beforeFirst(const QString& s, const QString& mark);
    static bool beginsWith(const QString& s, const QString& prefix);
    static bool isNumeric(const QString& s);
    static bool isURL(const QString& s);

    static QString afterFirst(const QString& s, const QString& mark);
    static QString afterLast(const QString& s, const QString& mark);
    static QString beforeLast(const QString& s, const QString& mark);
    static QString between(const QString& s, const QString& start, const QString& end);
    static QStringList block(const QString& s, int length, const QString& delimiter = QStringLiteral("."));
    static QString capitalize(const QString& s, bool everyWord = false);
    static int countOf(const QString& s, const QString& part, bool caseSensitive = true);
    static int editDistance(const QString& a, const QString& b);
    static bool endsWith(const QString& s, const QString& suffix);
    static bool hasText(const QString& s);
    static bool isEmailAddress(const QString& s);
    static bool isMobileNO(const QString& s);
    static bool isIDCardNO(const QString& s);
    static bool isSQLIllegalWrod(const QString& s);
    static QString padLeft(const QString& s, const QString& pad, int length);
    static QString padRight(const QString& s, const QString& pad, int length);
    static QString properCase(const QString& s);
    static QString quote(const QString& s);
    static QString remove(const QString& s, const QString& part, bool caseSensitive = true);
    static QString removeExtraWhitespace(const QString& s);
    static QString replaceTemplateAllByLinkBreak(const QString& source, const QString& find = QStringLiteral("#n"),
                                                 const QString& replacement = QStringLiteral("\n"));
    static QString replaceTemplateAllByTabSign(const QString& source, const QString& find = QStringLiteral("#t"),
                                               const QString& replacement = QStringLiteral("\t"));
    static QString reverse(const QString& s);
    static QString reverseWords(const QString& s);
    static double similarity(const QString& a, const QString& b);
    static QString stripTags(const QString& s);
    static QString swapCase(const QString& s);
    static QString trimLeft(const QString& s);
    static QString trimRight(const QString& s);
    static QString truncate(const QString& s, int length, const QString& suffix = QStringLiteral("..."));
    static int wordCount(const QString& s);
    static QString getLimitString(const QString& s, int limit);

    static bool isWhite(QChar c);
    static bool isWordChar(QChar c); // letters, digits, underscore (ASCII, as the regex \w)
};
