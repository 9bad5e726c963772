/*
 * Turns server statements into SQLite text in one left-to-right pass and supplies, in C++,
 * functions that text calls. The pass copies what needs no change, decodes each string literal and
 * writes it anew, and renames a few calls to mysql_ names, which registerFunctions must have put
 * on the connection before such text runs there. It does not check the grammar, so most syntax
 * errors surface only when SQLite prepares the result. Translation, unquote and skeleton share one
 * literal reader and so agree on where a literal ends.
 */
#include "posserver/SqlDialect.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace fake {

namespace {

// Words are read whole by this test, so a name such as limit_no is never mistaken for the keyword
// LIMIT.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// SQLite literals know no backslash escapes, so a quote is doubled instead: it's becomes 'it''s'.
// The value a, NUL, b becomes ('a'||char(0)||'b'), where the parentheses keep the joined pieces
// one operand beside other operators.
QString quoteLiteral(const QString& value)
{
    // a NUL cannot stand inside SQLite statement text: joined in as char(0)
    QStringList parts = value.split(QChar(0));
    for (QString& p : parts) p = QLatin1Char('\'') + QString(p).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    return parts.size() == 1 ? parts[0] : QLatin1Char('(') + parts.join(QLatin1String("||char(0)||")) + QLatin1Char(')');
}

// Reads a string literal starting at s[i] (a quote); returns its value and
// moves i past the closing quote.
QString readLiteral(const QString& s, qsizetype& i)
{
    // The opening quote, single or double, is the only character that can close the literal; the
    // other kind is plain text inside it.
    const QChar q = s[i];
    QString out;
    ++i;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end has nothing to escape, so the loop ends and the text
            // faults as unterminated.
            if (i + 1 >= s.size()) break;
            const QChar e = s[i + 1];
            switch (e.unicode()) {
            case '0': out += QChar(0); break;
            case 'b': out += QChar(8); break;
            case 'n': out += QLatin1Char('\n'); break;
            case 'r': out += QLatin1Char('\r'); break;
            case 't': out += QLatin1Char('\t'); break;
            case 'Z': out += QChar(26); break;
            // kept with their backslash: LIKE reads them as the characters themselves
            case '%': out += QLatin1String("\\%"); break;
            case '_': out += QLatin1String("\\_"); break;
            default: out += e; break;
            }
            i += 2;
            continue;
        }
        if (c == q) {
            // A doubled quote stands for one quote and must be tested before the quote is taken as
            // the end: 'it''s' reads as it's.
            if (i + 1 < s.size() && s[i + 1] == q) {
                out += q;
                i += 2;
                continue;
            }
            ++i;
            return out;
        }
        out += c;
        ++i;
    }
    throw std::runtime_error("You have an error in your SQL syntax: unterminated string literal");
}

qsizetype skipSpace(const QString& s, qsizetype i)
{
    while (i < s.size() && s[i].isSpace()) ++i;
    return i;
}

QString readWord(const QString& s, qsizetype& i)
{
    const qsizetype b = i;
    while (i < s.size() && isWordChar(s[i])) ++i;
    return s.mid(b, i - b);
}

QString translateText(const QString& s)
{
    QString out;
    out.reserve(s.size() + 16);
    // Tells a literal whether it directly follows LIKE. Spaces and comments leave it unchanged,
    // while a literal, a quoted name, a number or an operator clears it. In LIKE CONCAT('a', x) it
    // holds CONCAT by the time the literal comes.
    QString lastWord;   // upper case, the last keyword or name
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const QString value = readLiteral(s, i);
            out += quoteLiteral(value);
            // SQLite's LIKE has no escape character unless one is named, so LIKE 'a\_b' gains
            // ESCAPE '\' to keep the underscore literal. The look ahead works on copies of the
            // position, and a statement that already names its own ESCAPE gets no second one.
            if (lastWord == QLatin1String("LIKE") && value.contains(QLatin1Char('\\'))) {
                qsizetype j = skipSpace(s, i);
                qsizetype k = j;
                if (readWord(s, k).toUpper() != QLatin1String("ESCAPE")) out += QLatin1String(" ESCAPE '\\'");
            }
            lastWord.clear();
            continue;
        }
        if (c == QLatin1Char('`')) {
            const qsizetype end = s.indexOf(QLatin1Char('`'), i + 1);
            if (end < 0) throw std::runtime_error("You have an error in your SQL syntax: unterminated name");
            out += QLatin1Char('"') + s.mid(i + 1, end - i - 1).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
                   QLatin1Char('"');
            i = end + 1;
            lastWord.clear();
            continue;
        }
        // Two dashes open a comment only before white space or at the end of the text.
        if (c == QLatin1Char('#') || (c == QLatin1Char('-') && s.mid(i, 2) == QLatin1String("--") &&
                                      (i + 2 >= s.size() || s[i + 2].isSpace()))) {
            // a comment to the end of the line
            const qsizetype end = s.indexOf(QLatin1Char('\n'), i);
            // Stops on the line feed itself, which the next round copies. The space written for
            // the comment keeps the words on both sides apart.
            i = end < 0 ? s.size() : end;
            out += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('/') && s.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0) throw std::runtime_error("You have an error in your SQL syntax: unterminated comment");
            i = end + 2;
            out += QLatin1Char(' ');
            continue;
        }
        if (isWordChar(c) && !c.isDigit()) {
            const QString word = readWord(s, i);
            const QString up = word.toUpper();
            // Looks past spaces without consuming them, so LEFT (x, 2) counts as a call while LEFT
            // JOIN stays a join.
            const qsizetype next = skipSpace(s, i);
            const bool call = next < s.size() && s[next] == QLatin1Char('(');
            // These three are keywords in SQLite's own grammar, so the calls go to registered
            // functions under other names.
            if (call && (up == QLatin1String("LEFT") || up == QLatin1String("RIGHT") || up == QLatin1String("IF"))) {
                out += QLatin1String("mysql_") + up.toLower();
            } else if (call && up == QLatin1String("GROUP_CONCAT")) {
                qsizetype k = skipSpace(s, next + 1);
                // SQLite allows DISTINCT in an aggregate only with a single argument, which rules
                // out a separator. GROUP_CONCAT(DISTINCT x SEPARATOR ';') therefore becomes a call
                // of the registered aggregate with x and ';', and both the bracket and DISTINCT
                // are consumed here.
                if (readWord(s, k).toUpper() == QLatin1String("DISTINCT")) {
                    out += QLatin1String("mysql_group_concat_distinct(");
                    i = k;
                } else {
                    out += word;
                }
            } else if (up == QLatin1String("SEPARATOR")) {
                // Makes the separator the second argument: GROUP_CONCAT(x SEPARATOR ';') becomes
                // GROUP_CONCAT(x , ';').
                out += QLatin1Char(',');
            } else if (up == QLatin1String("LIMIT")) {
                // LIMIT offset, count -> LIMIT count OFFSET offset
                qsizetype k = skipSpace(s, i);
                const qsizetype b1 = k;
                while (k < s.size() && s[k].isDigit()) ++k;
                const QString first = s.mid(b1, k - b1);
                qsizetype k2 = skipSpace(s, k);
                // LIMIT 20, 10 becomes LIMIT 10 OFFSET 20. Without digits followed by a comma, as
                // in LIMIT 10, only the word is copied here and the main loop copies the rest.
                if (!first.isEmpty() && k2 < s.size() && s[k2] == QLatin1Char(',')) {
                    k2 = skipSpace(s, k2 + 1);
                    const qsizetype b2 = k2;
                    while (k2 < s.size() && s[k2].isDigit()) ++k2;
                    const QString second = s.mid(b2, k2 - b2);
                    if (second.isEmpty()) throw std::runtime_error("You have an error in your SQL syntax near LIMIT");
                    out += QStringLiteral("LIMIT %1 OFFSET %2").arg(second, first);
                    i = k2;
                } else {
                    out += word;
                }
            } else {
                out += word;
            }
            lastWord = up;
            continue;
        }
        // Letters and dots are taken along with the digits, so the e of 1.5e3 is not read as a
        // word of its own.
        if (isWordChar(c)) {   // a number
            while (i < s.size() && (isWordChar(s[i]) || s[i] == QLatin1Char('.'))) out += s[i++];
            lastWord.clear();
            continue;
        }
        if (!c.isSpace()) lastWord.clear();
        out += c;
        ++i;
    }
    return out;
}

// ---- functions

QString argText(sqlite3_value* v)
{
    // The text must be fetched before its byte count, because fetching it may convert the value,
    // and the count then belongs to the converted text.
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(t ? t : "", sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because the byte array ends
    // with this function.
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

bool anyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

void concatFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // One NULL argument makes the whole result NULL, unlike CONCAT_WS below, which leaves NULL
    // parts out.
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    QString out;
    for (int i = 0; i < argc; ++i) out += argText(argv[i]);
    resultText(ctx, out);
}

void concatWsFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // Only a NULL separator gives NULL. CONCAT_WS('-', 'a', NULL, 'b') gives a-b, with no empty
    // place for the NULL.
    if (argc < 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    QStringList parts;
    for (int i = 1; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) != SQLITE_NULL) parts << argText(argv[i]);
    resultText(ctx, parts.join(argText(argv[0])));
}

// LEFT and RIGHT count characters (code points), as the server does.
void sideFn(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left)
{
    if (argc != 2 || anyNull(argc, argv)) return sqlite3_result_null(ctx);
    // Code points keep a character that takes two QChars whole. The count is clamped to the text:
    // LEFT('abc', 5) gives abc, RIGHT('abc', 2) gives bc, and a negative count gives empty text.
    const QList<uint> cps = argText(argv[0]).toUcs4();
    const qsizetype n = std::clamp<qsizetype>(sqlite3_value_int64(argv[1]), 0, cps.size());
    const QList<uint> part = left ? cps.mid(0, n) : cps.mid(cps.size() - n);
    resultText(ctx, QString::fromUcs4(reinterpret_cast<const char32_t*>(part.constData()), part.size()));
}
void leftFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) { sideFn(ctx, argc, argv, true); }
void rightFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) { sideFn(ctx, argc, argv, false); }

void findInSetFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 2 || anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const QString needle = argText(argv[0]);
    const QString list = argText(argv[1]);
    // Splitting an empty text yields one empty item, so without this line an empty needle would be
    // found at position 1.
    if (list.isEmpty()) return sqlite3_result_int(ctx, 0);
    const QStringList items = list.split(QLatin1Char(','));
    const int at = int(items.indexOf(needle));
    // Positions count from 1 and 0 means not found: 'b' in 'a,b,c' gives 2.
    sqlite3_result_int(ctx, at < 0 || needle.contains(QLatin1Char(',')) ? 0 : at + 1);
}

void ifFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 3) return sqlite3_result_null(ctx);
    // NULL counts as false, and text goes by its leading number: 'abc' is 0 and false, '2x' is 2
    // and true.
    const bool yes = sqlite3_value_type(argv[0]) != SQLITE_NULL && sqlite3_value_double(argv[0]) != 0.0;
    sqlite3_result_value(ctx, argv[yes ? 1 : 2]);
}

// A fixed offset of eight hours from UTC keeps the result independent of the machine's time zone:
// 16:30 UTC is 00:30 of the next day here.
QDateTime hotelNow() { return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(8 * 3600)); }

void nowFn(sqlite3_context* ctx, int, sqlite3_value**)
{
    resultText(ctx, hotelNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void curdateFn(sqlite3_context* ctx, int, sqlite3_value**)
{
    resultText(ctx, hotelNow().toString(QStringLiteral("yyyy-MM-dd")));
}

// GROUP_CONCAT(DISTINCT x SEPARATOR s)
struct DistinctConcat {
    // SQLite provides this struct as zero-filled memory and runs no constructor or destructor on
    // it, so it holds plain pointers that the first step allocates and the final call deletes.
    std::vector<std::string>* seen;
    std::set<std::string>* set;
    std::string* separator;
};

void distinctStep(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* st = static_cast<DistinctConcat*>(sqlite3_aggregate_context(ctx, sizeof(DistinctConcat)));
    if (!st) return sqlite3_result_error_nomem(ctx);
    if (!st->seen) {
        st->seen = new std::vector<std::string>;
        st->set = new std::set<std::string>;
        st->separator = new std::string(",");
    }
    // Read again on each row, before the NULL test of the value; a NULL separator leaves the
    // previous one, at first a comma, in place.
    if (argc >= 2 && sqlite3_value_type(argv[1]) != SQLITE_NULL)
        *st->separator = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    if (argc < 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
    std::string v(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), size_t(sqlite3_value_bytes(argv[0])));
    // The set decides whether a value is new and the vector keeps the order of first sight: b, a,
    // b gives b,a. Values compare byte by byte, so A and a both stay.
    if (st->set->insert(v).second) st->seen->push_back(v);
}

void distinctFinal(sqlite3_context* ctx)
{
    auto* st = static_cast<DistinctConcat*>(sqlite3_aggregate_context(ctx, 0));
    // Asking for 0 bytes allocates nothing, so a group without rows yields a null pointer here.
    // Such a group, like one holding only NULLs, gives NULL.
    if (!st || !st->seen || st->seen->empty()) {
        sqlite3_result_null(ctx);
    } else {
        std::string out;
        for (size_t i = 0; i < st->seen->size(); ++i) out += (i ? *st->separator : std::string()) + (*st->seen)[i];
        sqlite3_result_text(ctx, out.data(), int(out.size()), SQLITE_TRANSIENT);
    }
    // Stands outside the branches above because a group of NULLs alone has allocated its
    // containers too.
    if (st && st->seen) {
        delete st->seen;
        delete st->set;
        delete st->separator;
        st->seen = nullptr;
    }
}

} // namespace

TranslatedSql SqlDialect::translate(const QString& serverSql)
{
    TranslatedSql t;
    qsizetype i = skipSpace(serverSql, 0);
    qsizetype k = i;
    if (readWord(serverSql, k).toUpper() == QLatin1String("CALL")) {
        k = skipSpace(serverSql, k);
        t.procedure = readWord(serverSql, k);
        if (t.procedure.isEmpty()) throw std::runtime_error("You have an error in your SQL syntax near CALL");
        qsizetype open = skipSpace(serverSql, k);
        QString args;
        if (open < serverSql.size() && serverSql[open] == QLatin1Char('(')) {
            // The last bracket closes the argument list, so nested calls stay inside it; after it
            // only white space or a single semicolon may follow.
            const qsizetype close = serverSql.lastIndexOf(QLatin1Char(')'));
            if (close < open) throw std::runtime_error("You have an error in your SQL syntax near CALL");
            const QString rest = serverSql.mid(close + 1).trimmed();
            if (!rest.isEmpty() && rest != QLatin1String(";"))
                throw std::runtime_error("You have an error in your SQL syntax near '" + rest.left(40).toStdString() + "'");
            args = serverSql.mid(open + 1, close - open - 1);
        }
        // CALL p(1, 'a') leaves p as the procedure and SELECT 1, 'a' as the text, so SQLite can
        // evaluate the arguments. With no arguments the text stays empty and must not be run.
        t.sql = args.trimmed().isEmpty() ? QString() : QStringLiteral("SELECT ") + translateText(args);
        return t;
    }
    t.sql = translateText(serverSql);
    return t;
}

QString SqlDialect::unquote(const QString& literal)
{
    // The literal must not be empty and must begin with its quote, since the reader takes the
    // first character as the closing mark. Text after the closing quote is ignored.
    qsizetype i = 0;
    return readLiteral(literal, i);
}

QString SqlDialect::skeleton(const QString& s)
{
    QString out;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Called only to move past the literal. Numbers are not replaced: a = 'x' AND n = 5
            // becomes a = ? AND n = 5.
            readLiteral(s, i);
            out += QLatin1Char('?');
        } else if (c == QLatin1Char('#') || s.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = s.indexOf(QLatin1Char('\n'), i);
            // Copying a line comment whole keeps an apostrophe in it from being read as the start
            // of a literal.
            out += s.mid(i, end < 0 ? -1 : end - i);
            i = end < 0 ? s.size() : end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

void SqlDialect::registerFunctions(sqlite3* db)
{
    // Deterministic functions give equal results for equal arguments, which lets SQLite reuse a
    // result. NOW and CURDATE are registered without that flag because their results change with
    // the clock.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "concat", -1, flags, nullptr, concatFn, nullptr, nullptr);
    sqlite3_create_function(db, "concat_ws", -1, flags, nullptr, concatWsFn, nullptr, nullptr);
    sqlite3_create_function(db, "mysql_left", 2, flags, nullptr, leftFn, nullptr, nullptr);
    sqlite3_create_function(db, "mysql_right", 2, flags, nullptr, rightFn, nullptr, nullptr);
    sqlite3_create_function(db, "find_in_set", 2, flags, nullptr, findInSetFn, nullptr, nullptr);
    sqlite3_create_function(db, "mysql_if", 3, flags, nullptr, ifFn, nullptr, nullptr);
    sqlite3_create_function(db, "now", 0, SQLITE_UTF8, nullptr, nowFn, nullptr, nullptr);
    sqlite3_create_function(db, "curdate", 0, SQLITE_UTF8, nullptr, curdateFn, nullptr, nullptr);
    // An aggregate passes no plain function, only a step and a final one. The count of -1 admits
    // calls with or without a separator.
    sqlite3_create_function(db, "mysql_group_concat_distinct", -1, SQLITE_UTF8, nullptr, nullptr, distinctStep,
                            distinctFinal);
}

} // namespace fake
