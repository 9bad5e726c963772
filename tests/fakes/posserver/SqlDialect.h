#pragma once
// The POS server's SQL dialect (the MySQL flavour its statements are written
// in) carried over to SQLite: string literals with backslash escapes, `LIMIT
// offset, count`, `GROUP_CONCAT(... SEPARATOR ...)`, backquoted names, and
// `CALL procedure(arguments)`. The functions SQLite lacks are registered on
// the connection by `registerFunctions`.

#include <QString>

struct sqlite3;

namespace fake {

struct TranslatedSql {
    QString sql;            // SQLite text; for a CALL: "SELECT <arguments>"
    QString procedure;      // the procedure a CALL names (empty otherwise)
    bool isCall() const { return !procedure.isEmpty(); }
};

class SqlDialect {
public:
    // Throws std::runtime_error (the server's message) for a text that cannot
    // be a statement: an unterminated literal or name.
    static TranslatedSql translate(const QString& serverSql);
    // The text of one string literal as the server reads it ("'a\\'b'" -> "a'b").
    static QString unquote(const QString& literal);
    // The shape of a statement: the text with each string literal replaced
    // by "?" (comments kept as they are). Two statements built from the same
    // pieces with different values have the same skeleton.
    static QString skeleton(const QString& serverSql);
    // CONCAT, CONCAT_WS, LEFT, RIGHT, FIND_IN_SET, IF, NOW, CURDATE on `db`.
    static void registerFunctions(sqlite3* db);
};

} // namespace fake
