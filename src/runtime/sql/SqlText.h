#pragma once
#include <QString>

// Literals and numbers for statement texts that travel to the server
// (getDataBySql), where values cannot be bound. Every value goes through
// one of these two.
class SqlText {
public:
    // 'text' with single quotes doubled and backslashes escaped. Throws
    // std::invalid_argument for a text holding NUL.
    static QString literal(const QString& text);
    // The number text itself when it is a plain decimal number (optional
    // sign, digits, optional fraction); throws std::invalid_argument
    // otherwise.
    static QString number(const QString& text);
    static QString number(qint64 n) { return QString::number(n); }
};
