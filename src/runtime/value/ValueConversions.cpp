/*
 * Turns a dynamic value into a boolean, a number or a text by switching on its kind, with the
 * number and text rules kept in static helpers. Text becomes a number through stringToNumber(),
 * and the integer conversions then wrap that double through toUint32(). Going the other way,
 * toString() hands doubles to numberToString() and containers to their own printing. That printing
 * can come back here for nested values, so a per-thread set of the containers being printed stops
 * endless recursion.
 */
#include "runtime/value/Value.h"

#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Object.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

// A value's conversions: numbers to and from text, and every value to a
// boolean, a number and a text.

namespace rt {

// ---------------------------------------------------------------- numbers

qint32 Value::toInt32(double d) noexcept { return static_cast<qint32>(toUint32(d)); }

// Wraps modulo 2^32 instead of clamping; NaN and the infinities give 0. For -1 the remainder is
// -1, and adding 4294967296 gives 4294967295, which toInt32() casts back to -1.
quint32 Value::toUint32(double d) noexcept
{
    if (!std::isfinite(d)) return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its first operand, and casting a negative double to an unsigned type
    // is undefined, so the remainder is first moved into 0..2^32-1.
    if (m < 0) m += 4294967296.0;
    return static_cast<quint32>(m);
}

// Takes the shortest round-trip digits from to_chars and places the decimal point itself. Both
// zeros print as "0", so the sign of -0 is lost in text.
QString Value::numberToString(double d)
{
    if (std::isnan(d)) return QStringLiteral("NaN");
    if (d == 0) return QStringLiteral("0");
    if (std::isinf(d)) return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    QString sign;
    if (d < 0) {
        sign = QStringLiteral("-");
        d = -d;
    }
    char buf[64];
    // Without a precision argument to_chars gives the fewest digits that read back as the same
    // double. That is far shorter than the buffer, so the terminator on the next line fits.
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    *res.ptr = 0;
    // buf: d[.ddd]e(+|-)xx
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') digits.push_back(*p);
    int e = std::atoi(p + 1);
    const int k = static_cast<int>(digits.size());
    // n is where the decimal point falls, counted from the first digit, and k is how many digits
    // there are. 1500 is "1.5e+03": digits "15", k = 2, n = 4, so two zeros are appended. 12.5
    // gives "125" with n = 2, so the point goes inside.
    const int n = e + 1;
    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, n) + "." + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        // Small fractions: 0.05 has digits "5" and n = -1, so one zero goes between the point and
        // the digit. The smallest power of ten written this way is 0.000001, where n = -5.
        out = "0." + std::string(-n, '0') + digits;
    } else {
        // Outside those ranges the text is exponential, with no padding in the exponent: 1e21 has
        // n = 22 and prints "1e+21", 1e-7 has n = -6 and prints "1e-7".
        const int exp = n - 1;
        out = digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += exp >= 0 ? "e+" : "e-";
        out += std::to_string(exp >= 0 ? exp : -exp);
    }
    return sign + QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

namespace {
bool isAsSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x09 || u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x20 || u == 0xA0
        || u == 0xFEFF || u == 0x2028 || u == 0x2029 || c.category() == QChar::Separator_Space;
}
} // namespace

// Checks the whole text against the accepted grammar before parsing, so trailing characters give
// NaN rather than a partial number. Blank text is 0, and a sign may precede each form, including
// hexadecimal.
double Value::stringToNumber(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isAsSpace(s[b])) ++b;
    while (e > b && isAsSpace(s[e - 1])) --e;
    if (b == e) return 0.0;
    const qsizetype len = e - b;
    // The length limit also bounds how far the mantissa's digits can shift the magnitude, which
    // the exponent cap further down relies on.
    if (len > 4096) return std::numeric_limits<double>::quiet_NaN();
    std::string t;
    t.reserve(static_cast<size_t>(len));
    for (qsizetype i = b; i < e; ++i) {
        const char16_t u = s[i].unicode();
        if (u > 0x7F) return std::numeric_limits<double>::quiet_NaN();
        t.push_back(static_cast<char>(u));
    }
    bool neg = false;
    size_t i = 0;
    if (t[0] == '+' || t[0] == '-') {
        neg = t[0] == '-';
        i = 1;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The match is exact and case-sensitive: "-Infinity" is accepted, while "inf" and "infinity"
    // fail the digit check below and give NaN.
    if (t.compare(i, std::string::npos, "Infinity") == 0)
        return neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // Hexadecimal integer
    if (t.size() > i + 2 && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        // Accumulates in a double, so long hexadecimal texts lose low digits instead of wrapping.
        // A bare "0x" never gets here; it fails as a decimal with a trailing "x".
        double v = 0;
        for (size_t j = i + 2; j < t.size(); ++j) {
            const char c = t[j];
            int dgt;
            if (c >= '0' && c <= '9') dgt = c - '0';
            else if (c >= 'a' && c <= 'f') dgt = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') dgt = c - 'A' + 10;
            else return nan;
            v = v * 16 + dgt;
        }
        return neg ? -v : v;
    }
    // Decimal literal: digits [. digits] | . digits, then [e [sign] digits]
    size_t j = i;
    size_t intDigits = 0, fracDigits = 0;
    while (j < t.size() && t[j] >= '0' && t[j] <= '9') { ++j; ++intDigits; }
    if (j < t.size() && t[j] == '.') {
        ++j;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') { ++j; ++fracDigits; }
    }
    // A digit is needed on at least one side of the point: "5." and ".5" pass, "." and "e5" do
    // not.
    if (intDigits + fracDigits == 0) return nan;
    if (j < t.size() && (t[j] == 'e' || t[j] == 'E')) {
        size_t k = j + 1;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
        size_t expDigits = 0;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') { ++k; ++expDigits; }
        if (expDigits == 0) return nan;
        j = k;
    }
    if (j != t.size()) return nan;
    // The sign was skipped because from_chars rejects a leading plus; it is put back at the end,
    // which makes "-0" a negative zero.
    double v = 0;
    const char* first = t.data() + i;
    const char* last = t.data() + t.size();
    auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow or underflow: decide from the decimal exponent.
        long long intPart = 0;
        // Leading zeros do not add to the magnitude, so "0001e400" counts one integer digit, not
        // four.
        bool leading = true;
        const char* q = first;
        for (; q < last && *q >= '0' && *q <= '9'; ++q) {
            if (leading && *q == '0') continue;
            leading = false;
            ++intPart;
        }
        while (q < last && *q != 'e' && *q != 'E') ++q;
        long long exp10 = 0;
        if (q < last) {
            const char* x = q + 1;
            const bool eneg = *x == '-';
            if (*x == '+' || *x == '-') ++x;
            // Stopping once the value reaches 100000 prevents integer overflow, and an exponent
            // that large already outweighs any mantissa of at most 4096 characters.
            for (; x < last && exp10 < 100000; ++x) exp10 = exp10 * 10 + (*x - '0');
            if (eneg) exp10 = -exp10;
        }
        // "1e400" sums to 401 and becomes infinity; "1e-400" sums to -399 and becomes 0.
        v = exp10 + intPart > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (r.ec != std::errc()) {
        return nan;
    }
    return neg ? -v : v;
}

// ---------------------------------------------------------------- conversions

bool Value::toBool() const
{
    switch (kind()) {
    case Kind::Undefined:
    case Kind::Null: return false;
    case Kind::Bool: return std::get<bool>(v_);
    case Kind::Int: return std::get<qint32>(v_) != 0;
    case Kind::Number: {
        const double d = std::get<double>(v_);
        return !(d == 0 || std::isnan(d));
    }
    // Only the length counts: "0" and "false" are both true.
    case Kind::String: return !std::get<QString>(v_).isEmpty();
    case Kind::Xml: return true;
    default: return true;
    }
}

double Value::toNumber() const
{
    switch (kind()) {
    case Kind::Undefined: return std::numeric_limits<double>::quiet_NaN();
    case Kind::Null: return 0;
    case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Kind::Int: return std::get<qint32>(v_);
    case Kind::Number: return std::get<double>(v_);
    case Kind::String: return stringToNumber(std::get<QString>(v_));
    case Kind::Date: return dateMs();
    case Kind::Xml: return stringToNumber(std::get<XmlText>(v_).text);
    // An array converts by way of its joined text, so blank text counts as 0. Objects and byte
    // arrays give NaN without being printed.
    case Kind::Array: return stringToNumber(toString());
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

qint32 Value::toInt() const
{
    if (isInt()) return std::get<qint32>(v_);
    // NaN ends up as 0 here, so undefined and unparsable text both convert to 0.
    return toInt32(toNumber());
}

quint32 Value::toUInt() const
{
    if (isInt()) return static_cast<quint32>(std::get<qint32>(v_));
    return toUint32(toNumber());
}

namespace {
QString asDateText(const QDateTime& utc)
{
    if (!utc.isValid()) return QStringLiteral("Invalid Date");
    static const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDateTime local = utc.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    // The offset is in whole minutes. The sign is split off before dividing: -90 becomes "-" with
    // 1 hour and 30 minutes, printed as GMT-0130.
    const int off = local.offsetFromUtc() / 60;
    const int aoff = off < 0 ? -off : off;
    // Each arg() fills the lowest-numbered marker left, so the calls must stay in this order. A
    // result looks like "Mon Jan 5 09:07:00 GMT+0130 2026", in local time with English names
    // whatever the locale.
    return QStringLiteral("%1 %2 %3 %4:%5:%6 GMT%7%8%9 %10")
        .arg(QLatin1String(days[d.dayOfWeek() - 1]), QLatin1String(months[d.month() - 1]))
        .arg(d.day())
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'))
        .arg(off < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(aoff / 60, 2, 10, QLatin1Char('0'))
        .arg(aoff % 60, 2, 10, QLatin1Char('0'))
        .arg(d.year());
}

// The containers being printed on this thread; null when no printing is under way.
thread_local QSet<const void*>* tPrinting = nullptr;

// Marks a container as being printed for the guard's lifetime. The outermost guard creates and
// deletes the set, so guards must end in reverse order, as locals do.
struct PrintGuard {
    bool outer;
    bool cycle = false;
    const void* p;
    explicit PrintGuard(const void* ptr) : outer(tPrinting == nullptr), p(ptr)
    {
        if (outer) tPrinting = new QSet<const void*>();
        if (tPrinting->contains(p)) cycle = true;
        else tPrinting->insert(p);
    }
    ~PrintGuard()
    {
        // A guard that found a cycle did not add the entry and must leave it for the guard that
        // did. Removal on normal exit lets a container shared by two siblings print in both
        // places.
        if (!cycle) tPrinting->remove(p);
        if (outer) {
            delete tPrinting;
            tPrinting = nullptr;
        }
    }
};
} // namespace

QString Value::toString() const
{
    switch (kind()) {
    case Kind::Undefined: return QStringLiteral("undefined");
    case Kind::Null: return QStringLiteral("null");
    case Kind::Bool: return std::get<bool>(v_) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Int: return QString::number(std::get<qint32>(v_));
    case Kind::Number: return numberToString(std::get<double>(v_));
    case Kind::String: return std::get<QString>(v_);
    case Kind::Date: return asDateText(std::get<QDateTime>(v_));
    case Kind::Bytes: return QString::fromUtf8(std::get<std::shared_ptr<ByteArray>>(v_)->data());
    case Kind::Array: {
        const auto& a = std::get<std::shared_ptr<Array>>(v_);
        PrintGuard g(a.get());
        // Already being printed further up the call chain, so this mention contributes an empty
        // text.
        if (g.cycle) return QString();
        return a->join();
    }
    case Kind::Object: {
        const auto& o = std::get<std::shared_ptr<Object>>(v_);
        PrintGuard g(o.get());
        if (g.cycle) return QString();
        return o->toString();
    }
    case Kind::Xml: return std::get<XmlText>(v_).text;
    }
    return QString();
}

} // namespace rt
