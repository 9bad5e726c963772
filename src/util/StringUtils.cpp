/*
 * Text helpers for testing, trimming, cutting, padding, comparing and rewriting strings. Most of
 * the scanning rests on two small tests, isWhite and isWordChar, so a change to either shifts the
 * results of trimming, truncating, capitalizing and word counting together. The arguments are left
 * untouched, and a null text usually yields an empty text, false or 0. Nothing is remembered
 * between calls except constant tables and compiled patterns; isIDCardNO also reads the current
 * year through DateUtils.
 */
#include "util/StringUtils.h"

#include "util/DateUtils.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

// Knows five ASCII characters only; a no-break space or a full-width space is not white here and
// survives trimming.
bool StringUtils::isWhite(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f';
}

// Covers ASCII letters, digits and the underscore. Chinese or accented letters are not word
// characters, which matters to each method that looks for word boundaries.
bool StringUtils::isWordChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

bool StringUtils::isEmpty(const QString& s)
{
    return s.isNull() || s.isEmpty();
}

// This is not the opposite of isEmpty. For "  " both return false, and the literal text "null"
// counts as empty here too.
bool StringUtils::isNotEmpty(const QString& s)
{
    return !s.isNull() && s != QLatin1String("null") && !trim(s).isEmpty();
}

QString StringUtils::trimLeft(const QString& s)
{
    // Null turns into a non-null empty text, so callers of the trim methods need no null test of
    // their own.
    if (s.isNull())
        return QStringLiteral("");
    int i = 0;
    while (i < s.size() && isWhite(s[i]))
        ++i;
    return s.mid(i);
}

QString StringUtils::trimRight(const QString& s)
{
    if (s.isNull())
        return QStringLiteral("");
    int n = s.size();
    while (n > 0 && isWhite(s[n - 1]))
        --n;
    return s.left(n);
}

QString StringUtils::trim(const QString& s)
{
    return trimRight(trimLeft(s));
}

bool StringUtils::contains(const QString& s, const QString& part)
{
    if (s.isNull())
        return false;
    // An empty part is found in any text that is not null.
    if (part.isEmpty())
        return true;
    return s.contains(part);
}

// For "a/b/c" and "/", the four cutting methods give: beforeFirst "a", afterFirst "b/c",
// beforeLast "a/b", afterLast "c". A mark that does not occur gives an empty text, not the whole
// one.
QString StringUtils::beforeFirst(const QString& s, const QString& mark)
{
    if (s.isNull())
        return QStringLiteral("");
    const int i = s.indexOf(mark);
    return i <= 0 ? QStringLiteral("") : s.left(i);
}

bool StringUtils::beginsWith(const QString& s, const QString& prefix)
{
    return !s.isNull() && s.startsWith(prefix);
}

bool StringUtils::isNumeric(const QString& s)
{
    if (isEmpty(s))
        return false;
    // Takes "12", "-.5" and "1.5e-3". It refuses "5.", which has no digit after the point, and
    // text with surrounding spaces, because the pattern must cover the whole text.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[-+]?(\\d*\\.\\d+|\\d+)([eE][-+]?\\d+)?")));
    return re.match(s).hasMatch();
}

bool StringUtils::isURL(const QString& s)
{
    return !isEmpty(s);
}

QString StringUtils::afterFirst(const QString& s, const QString& mark)
{
    if (s.isNull())
        return QStringLiteral("");
    const int i = s.indexOf(mark);
    return i < 0 ? QStringLiteral("") : s.mid(i + mark.size());
}

QString StringUtils::afterLast(const QString& s, const QString& mark)
{
    if (s.isNull())
        return QStringLiteral("");
    const int i = s.lastIndexOf(mark);
    return i < 0 ? QStringLiteral("") : s.mid(i + mark.size());
}

QString StringUtils::beforeLast(const QString& s, const QString& mark)
{
    if (s.isNull())
        return QStringLiteral("");
    const int i = s.lastIndexOf(mark);
    return i < 0 ? QStringLiteral("") : s.left(i);
}

QString StringUtils::between(const QString& s, const QString& start, const QString& end)
{
    if (s.isNull())
        return QStringLiteral("");
    const int a = s.indexOf(start);
    if (a < 0)
        return QStringLiteral("");
    // The search for the end mark starts behind the start mark, so equal marks work: "|x|y" with
    // "|" on both sides gives "x". A missing mark on either side gives an empty text.
    const int from = a + start.size();
    const int b = s.indexOf(end, from);
    if (b < 0)
        return QStringLiteral("");
    return s.mid(from, b - from);
}

QStringList StringUtils::block(const QString& s, int length, const QString& delimiter)
{
    QStringList out;
    // A length of 0 or an empty delimiter would leave the position standing still and the loop
    // without an end.
    if (s.isNull() || !contains(s, delimiter) || length < 1 || delimiter.isEmpty())
        return out;
    int at = 0;
    while (at < s.size()) {
        QString piece = s.mid(at, length);
        if (!piece.contains(delimiter)) {
            out << truncate(piece, piece.size());
            at += piece.size();
        }
        // Cut the piece back to its last delimiter.
        const int last = piece.lastIndexOf(delimiter);
        // The delimiter stays with the piece before it, and the next piece starts right behind it.
        // With length 4, "ab cd" first yields the window "ab c", which is cut to "ab ", and the
        // next window starts at "cd".
        piece = last < 0 ? QString(QLatin1String("")) : piece.left(last + delimiter.size());
        out << piece;
        at += piece.size();
    }
    return out;
}

QString StringUtils::capitalize(const QString& s, bool everyWord)
{
    // Leading white space is dropped so that the first character is the one to raise; trailing
    // white space stays.
    QString t = trimLeft(s);
    if (t.isEmpty())
        return t;
    if (everyWord) {
        for (int i = 0; i < t.size(); ++i) {
            // A boundary is any change between word and non-word characters, so "foo-bar baz"
            // becomes "Foo-Bar Baz".
            const bool boundary = i == 0 || isWordChar(t[i - 1]) != isWordChar(t[i]);
            if (boundary)
                t[i] = t[i].toUpper();
        }
        return t;
    }
    if (isWordChar(t[0]))
        t[0] = t[0].toUpper();
    return t;
}

int StringUtils::countOf(const QString& s, const QString& part, bool caseSensitive)
{
    // An empty part would match without moving forward, so it is answered before the loop.
    if (s.isNull() || part.isEmpty())
        return 0;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int n = 0;
    // The search resumes behind each match, so matches do not overlap: "aa" occurs twice in
    // "aaaa".
    for (qsizetype at = s.indexOf(part, 0, cs); at >= 0; at = s.indexOf(part, at + part.size(), cs))
        ++n;
    return n;
}

// Counts the fewest single-character insertions, deletions and replacements that turn one text
// into the other. Only two rows of the distance table are held, so memory grows with the length of
// b alone. Null counts as empty.
int StringUtils::editDistance(const QString& a0, const QString& b0)
{
    const QString a = a0.isNull() ? QString(QLatin1String("")) : a0;
    const QString b = b0.isNull() ? QString(QLatin1String("")) : b0;
    if (a == b)
        return 0;
    const int n = a.size(), m = b.size();
    if (n == 0)
        return m;
    if (m == 0)
        return n;
    // prev[j] is the distance between the part of a handled so far and the first j characters of
    // b. For "ab" and "b" the rows run 0 1, then 1 1, then 2 1, and the answer is the last 1.
    std::vector<int> prev(size_t(m) + 1), cur(size_t(m) + 1);
    for (int j = 0; j <= m; ++j)
        prev[size_t(j)] = j;
    for (int i = 1; i <= n; ++i) {
        cur[0] = i;
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            // The three choices are dropping a character of a, inserting one of b, and matching or
            // replacing.
            cur[size_t(j)] = std::min({prev[size_t(j)] + 1, cur[size_t(j - 1)] + 1, prev[size_t(j - 1)] + cost});
        }
        std::swap(prev, cur);
    }
    // The swap has just moved the finished row into prev, so the result is read there and not from
    // cur.
    return prev[size_t(m)];
}

bool StringUtils::endsWith(const QString& s, const QString& suffix)
{
    return !s.isNull() && suffix.size() <= s.size() && s.endsWith(suffix);
}

// Unlike isNotEmpty, this accepts the literal text "null".
bool StringUtils::hasText(const QString& s)
{
    if (s.isNull())
        return false;
    for (QChar c : s)
        if (!isWhite(c))
            return true;
    return false;
}

bool StringUtils::isEmailAddress(const QString& s)
{
    if (isEmpty(s))
        return false;
    // The part after the last dot must be two to four ASCII letters.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}")));
    return re.match(s).hasMatch();
}

bool StringUtils::isMobileNO(const QString& s)
{
    if (isEmpty(s))
        return false;
    static const QRegularExpression re(QStringLiteral("^\\(\\+*[0-9]{3}\\)\\+|1[3458][0-9]{9}$"));
    return re.match(s).hasMatch();
}

bool StringUtils::isIDCardNO(const QString& s0)
{
    if (isEmpty(s0))
        return false;
    // Upper case first, so that a final "x" passes as the check character X.
    const QString s = s0.toUpper();
    if (s.endsWith(QLatin1Char('*')))
        return true;
    if (s.size() > 18 || s.size() < 2)
        return false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // X is allowed in the last place only. That keeps the characters summed below to plain
        // digits, where subtracting '0' gives their value.
        const bool lastX = i == s.size() - 1 && c == QLatin1Char('X');
        if (!lastX && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    }
    if (s.size() < 15)
        return false;
    bool ok = false;
    const int year = s.mid(6, 4).toInt(&ok);
    if (!ok || year < 1900 || year > DateUtils::now().date().year())
        return false;
    const int month = s.mid(10, 2).toInt(&ok);
    if (!ok || month < 1 || month > 12)
        return false;
    const int day = s.mid(12, 2).toInt(&ok);
    if (!ok || day < 1 || day > 31)
        return false;
    static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static const char checks[11] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};
    // Each leading digit is multiplied by its weight, and the remainder of the sum by 11 picks the
    // expected last character. A sum of 167 leaves 2, so the text must end in X.
    int sum = 0;
    for (int i = 0; i < s.size() - 1 && i < 17; ++i)
        sum += (s[i].unicode() - '0') * weights[i];
    return s[s.size() - 1] == QLatin1Char(checks[sum % 11]);
}

bool StringUtils::isSQLIllegalWrod(const QString& s)
{
    if (isEmpty(s))
        return false;
    static const QStringList words = {QStringLiteral("'"),      QStringLiteral("&quot"),   QStringLiteral("and"),
                                      QStringLiteral("exec"),   QStringLiteral("insert"),  QStringLiteral("select"),
                                      QStringLiteral("delete"), QStringLiteral("update"),  QStringLiteral("count"),
                                      QStringLiteral("*"),      QStringLiteral("%"),       QStringLiteral("chr"),
                                      QStringLiteral("mid"),    QStringLiteral("master"),  QStringLiteral("truncate"),
                                      QStringLiteral("char"),   QStringLiteral("declare"), QStringLiteral("''"),
                                      QStringLiteral("--"),     QStringLiteral(";"),       QString(QChar(0xFF1B)),
                                      QStringLiteral("or")};
    const QString t = trim(s);
    for (const QString& w : words)
        if (t.contains(w))
            return true;
    return false;
}

// The whole pad is added each time, so a pad of several characters can overshoot: "7" padded with
// "ab" to 4 becomes "abab7". Text already long enough is returned as it is, and an empty pad is
// refused since it would never reach the length.
QString StringUtils::padLeft(const QString& s, const QString& pad, int length)
{
    QString t = s;
    if (pad.isEmpty())
        return t;
    while (t.size() < length)
        t.prepend(pad);
    return t;
}

QString StringUtils::padRight(const QString& s, const QString& pad, int length)
{
    QString t = s;
    if (pad.isEmpty())
        return t;
    while (t.size() < length)
        t.append(pad);
    return t;
}

QString StringUtils::properCase(const QString& s)
{
    if (s.isNull())
        return QStringLiteral("");
    // Everything is lowered first, then only the first word character is raised.
    QString t = s.toLower();
    for (int i = 0; i < t.size(); ++i) {
        if (isWordChar(t[i])) {
            t[i] = t[i].toUpper();
            break;
        }
    }
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('i') && (i == 0 || !isWordChar(t[i - 1])) &&
            (i + 1 >= t.size() || !isWordChar(t[i + 1]))) {
            t[i] = QLatin1Char('I');
            break;
        }
    }
    return t;
}

// Wraps the text in double quotes and escapes backslash, quote, carriage return and line feed.
// Other characters, tabs included, pass unchanged; null gives just the two quotes.
QString StringUtils::quote(const QString& s)
{
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\n': out += QLatin1String("\\n"); break;
        default: out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString StringUtils::remove(const QString& s, const QString& part, bool caseSensitive)
{
    if (s.isNull())
        return QStringLiteral("");
    if (part.isEmpty())
        return s;
    QString t = s;
    t.remove(part, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return t;
}

QString StringUtils::removeExtraWhitespace(const QString& s)
{
    // Trimming first means that the loop meets only inner runs, each of which shrinks to one
    // space, whatever white characters it held.
    const QString t = trim(s);
    QString out;
    out.reserve(t.size());
    bool inWhite = false;
    for (QChar c : t) {
        if (isWhite(c)) {
            if (!inWhite)
                out += QLatin1Char(' ');
            inWhite = true;
        } else {
            out += c;
            inWhite = false;
        }
    }
    return out;
}

QString StringUtils::replaceTemplateAllByLinkBreak(const QString& source, const QString& find,
                                                   const QString& replacement)
{
    // Blank text and the literal "null" come back unchanged, even when they contain the text to
    // find.
    if (!isNotEmpty(source) || find.isEmpty())
        return source;
    QString t = source;
    // The find text is taken literally, not as a pattern.
    return t.replace(find, replacement);
}

QString StringUtils::replaceTemplateAllByTabSign(const QString& source, const QString& find,
                                                 const QString& replacement)
{
    return replaceTemplateAllByLinkBreak(source, find, replacement);
}

QString StringUtils::reverse(const QString& s)
{
    if (s.isNull())
        return QStringLiteral("");
    QString t = s;
    std::reverse(t.begin(), t.end());
    return t;
}

QString StringUtils::reverseWords(const QString& s)
{
    if (s.isNull())
        return QStringLiteral("");
    QStringList words;
    QString cur;
    bool inWhite = false;
    for (QChar c : s) {
        if (isWhite(c)) {
            if (!inWhite) {
                words << cur;
                cur.clear();
            }
            inWhite = true;
        } else {
            cur += c;
            inWhite = false;
        }
    }
    words << cur;
    std::reverse(words.begin(), words.end());
    return words.join(QString());
}

// Gives a percentage: the edit distance set against the longer length. "ab" and "b" differ by 1
// over a length of 2, which makes 50. Two empty texts count as equal, which also avoids dividing
// by zero.
double StringUtils::similarity(const QString& a, const QString& b)
{
    const int longer = std::max(a.size(), b.size());
    if (longer == 0)
        return 100.0;
    return (1.0 - double(editDistance(a, b)) / double(longer)) * 100.0;
}

QString StringUtils::stripTags(const QString& s)
{
    if (s.isNull())
        return QStringLiteral("");
    // Needs at least one character between the angle brackets, so "<>" is left in place.
    static const QRegularExpression re(QStringLiteral("<\\/?[^>]+>"));
    QString t = s;
    return t.remove(re);
}

QString StringUtils::swapCase(const QString& s)
{
    if (s.isNull())
        return QStringLiteral("");
    QString t = s;
    for (int i = 0; i < t.size(); ++i) {
        if (isWordChar(t[i])) {
            // The loop ends after the first word character, so "hELLO" becomes "HELLO" and the
            // rest keeps its case. A leading digit or underscore also ends it, with nothing
            // changed.
            t[i] = t[i].isUpper() ? t[i].toLower() : t[i].toUpper();
            break;
        }
    }
    return t;
}

// The length includes the suffix. With "hello big world", length 11 and "...", 8 characters
// remain: "hello bi" ends inside a word, so the partial word goes and the result is "hello...".
// With length 12 the cut falls on the space after "big" and gives "hello big...".
QString StringUtils::truncate(const QString& s, int length, const QString& suffix)
{
    if (s.isNull())
        return QStringLiteral("");
    const int len = length - suffix.size();
    if (len < 0)
        return s; // shorter than the suffix: unchanged
    if (s.size() <= len)
        return s;
    QString t = s.left(len);
    // The first character left out decides: if it is white, the kept text already ends with a
    // whole word.
    if (len < s.size() && !isWhite(s[len])) {
        // Drop the trailing partial word, or trailing white space.
        int n = t.size();
        if (n > 0 && isWordChar(t[n - 1])) {
            while (n > 0 && isWordChar(t[n - 1]))
                --n;
        } else {
            while (n > 0 && isWhite(t[n - 1]))
                --n;
        }
        t = trimRight(t.left(n));
    }
    return t + suffix;
}

// Counts the starts of runs of word characters, so "room 12-b" has three words and purely Chinese
// text has none.
int StringUtils::wordCount(const QString& s)
{
    if (s.isNull())
        return 0;
    int n = 0;
    bool in = false;
    for (QChar c : s) {
        const bool w = isWordChar(c);
        if (w && !in)
            ++n;
        in = w;
    }
    return n;
}

// Shortens text to a display width in which characters above code 255 count as two. "ab中" weighs
// 4, so a limit of 3 cuts it to "ab", which weighs 2; the result can thus fall short of the limit.
QString StringUtils::getLimitString(const QString& s, int limit)
{
    if (s.isNull() || limit < 0)
        return QStringLiteral("");
    auto weight = [](const QString& t) {
        int w = 0;
        for (QChar c : t)
            w += c.unicode() > 255 ? 2 : 1;
        return w;
    };
    QString t = s;
    // Drops one character from the end and weighs again; the empty test ends the loop at limit 0.
    while (!t.isEmpty() && weight(t) > limit)
        t.chop(1);
    return t;
}
