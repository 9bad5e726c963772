/*
 * Does decimal arithmetic on a signed 128-bit coefficient and a scale, the value being coefficient
 * / 10^scale. The coefficient stays below 10^38 in magnitude and the scale within 0 to 38; code
 * that builds a result must keep both. Results beyond these limits lose fractional digits, rounded
 * half away from zero, or become NaN, which then passes through further arithmetic. Doubles and
 * text both enter through parse, and addition and comparison first bring their operands to one
 * scale with align.
 */
#include "runtime/value/Decimal.h"

#include "runtime/value/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace rt {

namespace {
using i128 = __int128;
constexpr int kMaxDigits = 38;   // |coefficient| < 10^38
constexpr int kMaxScale = 38;

struct Pow10 {
    i128 v[kMaxDigits + 1];
    constexpr Pow10() : v()
    {
        v[0] = 1;
        for (int i = 1; i <= kMaxDigits; ++i) v[i] = v[i - 1] * 10;
    }
};
constexpr Pow10 kPow10;
// 10^38 is below 2^127, so a coefficient fits in i128, but the sum of two may not; hence the
// overflow checks.
constexpr i128 kLimit = kPow10.v[kMaxDigits];

i128 absOf(i128 x) { return x < 0 ? -x : x; }

bool fits(i128 x) { return x < kLimit && x > -kLimit; }

// x * 10^n when it stays below the limit.
bool scaleUp(i128 x, int n, i128* out)
{
    if (n < 0) return false;
    if (x == 0) { *out = 0; return true; }
    if (n > kMaxDigits) return false;
    // A local result leaves *out untouched on failure. align passes one variable as both input and
    // output and still needs its old value then.
    i128 r;
    if (__builtin_mul_overflow(x, kPow10.v[n], &r) || !fits(r)) return false;
    *out = r;
    return true;
}

// x / 10^n rounded half away from zero (n >= 0).
i128 scaleDownRound(i128 x, int n)
{
    if (n <= 0) return x;
    // With |x| below 10^38, dividing by 10^39 or more gives less than 0.1, which rounds to 0; the
    // table also ends at 10^38.
    if (n > kMaxDigits) return 0;
    const i128 p = kPow10.v[n];
    i128 q = x / p;
    const i128 r = absOf(x % p);
    // Same test as 2r >= p, without a doubling that could overflow. For 25 and n = 1, q is 2 and r
    // is 5, so q becomes 3; -25 gives -3. The sign comes from x because q may be 0.
    if (r >= p - r) q += x < 0 ? -1 : 1;
    return q;
}

i128 scaleDownTrunc(i128 x, int n)
{
    if (n <= 0) return x;
    if (n > kMaxDigits) return 0;
    return x / kPow10.v[n];
}

// Drops trailing zero digits while the scale allows.
void stripZeros(i128& c, int& s)
{
    if (c == 0) { s = 0; return; }
    // Scale 0 ends the loop, so whole numbers keep their zeros: 1200 at scale 3 becomes 12 at
    // scale 1, but 1200 at scale 0 stays.
    while (s > 0 && c % 10 == 0) { c /= 10; --s; }
}

std::string digitsOf(i128 x)   // x >= 0
{
    if (x == 0) return "0";
    std::string s;
    while (x > 0) {
        s.push_back(static_cast<char>('0' + static_cast<int>(x % 10)));
        x /= 10;
    }
    return std::string(s.rbegin(), s.rend());
}

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x09 || u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x20 || u == 0xA0
        || u == 0xFEFF || c.category() == QChar::Separator_Space;
}
} // namespace

Decimal Decimal::nan() noexcept
{
    Decimal d;
    d.nan_ = true;
    return d;
}

Decimal Decimal::fromScaled(long long units, int scale)
{
    Decimal d;
    // scale_ must not be negative, so the power goes into the coefficient: 5 with scale -2 is
    // stored as 500.
    if (scale < 0) {
        i128 c;
        if (!scaleUp(units, -scale, &c)) return nan();
        d.coef_ = c;
        return d;
    }
    // Digits past the scale limit are rounded off: 15 at scale 39 becomes 2 at scale 38.
    if (scale > kMaxScale) {
        d.coef_ = scaleDownRound(units, scale - kMaxScale);
        d.scale_ = kMaxScale;
        return d;
    }
    d.coef_ = units;
    d.scale_ = scale;
    return d;
}

Decimal Decimal::parse(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    // Blank text counts as 0, while a lone sign or point is NaN.
    if (b == e) return Decimal();
    qsizetype i = b;
    bool neg = false;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        neg = text[i] == QLatin1Char('-');
        ++i;
    }
    std::string digits;          // significant digits, leading zeros dropped
    long long fracDigits = 0;    // digits after the point that went into `digits` (or were zeros)
    bool anyDigit = false, point = false;
    for (; i < e; ++i) {
        const char16_t u = text[i].unicode();
        if (u >= '0' && u <= '9') {
            anyDigit = true;
            if (point) ++fracDigits;
            // A zero after the point has been counted already, so skipping it keeps the value:
            // "0.05" gives digits 5 and fracDigits 2.
            if (digits.empty() && u == '0') continue;
            digits.push_back(static_cast<char>(u));
        } else if (u == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return nan();
    long long exp = 0;
    if (i < e && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool eneg = false;
        if (i < e && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            eneg = text[i] == QLatin1Char('-');
            ++i;
        }
        bool expDigit = false;
        for (; i < e && text[i].unicode() >= '0' && text[i].unicode() <= '9'; ++i) {
            expDigit = true;
            // The cap keeps a long run of exponent digits from overflowing exp.
            if (exp < 100000) exp = exp * 10 + (text[i].unicode() - '0');
        }
        if (!expDigit) return nan();
        if (eneg) exp = -exp;
    }
    if (i != e) return nan();
    if (digits.empty()) return Decimal();

    // value = digits × 10^(exp - fracDigits), where fracDigits counts every
    // digit after the point; the dropped leading zeros do not matter.
    long long scale = fracDigits - exp;
    // Too many digits: round away fractional digits until they fit.
    long long excess = static_cast<long long>(digits.size()) - kMaxDigits;
    // The scale limit can demand a larger cut: "1.5e-38" has digits 15 and scale 39, so one digit
    // goes, the 5 rounds up, and the result is 2 at scale 38.
    if (scale > kMaxScale) excess = std::max(excess, scale - kMaxScale);
    bool roundUp = false;
    if (excess > 0) {
        if (excess > scale) return nan();   // integer digits beyond the range
        // Here even the first digit lies past the rounding position, so the value is under half a
        // unit. When excess equals the size, the first digit still decides: "5e-39" becomes 1 at
        // scale 38.
        if (excess > static_cast<long long>(digits.size())) return Decimal();
        roundUp = digits[digits.size() - static_cast<size_t>(excess)] >= '5';
        digits.resize(digits.size() - static_cast<size_t>(excess));
        scale -= excess;
    }
    i128 c = 0;
    for (char ch : digits) c = c * 10 + (ch - '0');
    if (roundUp) c += 1;
    if (!fits(c)) return nan();
    if (scale < 0) {
        i128 up;
        if (!scaleUp(c, static_cast<int>(std::min<long long>(-scale, 1000)), &up)) return nan();
        c = up;
        scale = 0;
    }
    Decimal d;
    d.coef_ = neg ? -c : c;
    d.scale_ = static_cast<int>(scale);
    return d;
}

Decimal Decimal::fromDouble(double d)
{
    if (!std::isfinite(d)) return nan();
    // Going through text takes the digits numberToString prints rather than the double's binary
    // expansion.
    return parse(Value::numberToString(d));
}

// Null and undefined count as 0 and a bool as 1 or 0. Strings follow parse, so a blank one is 0
// too; kinds not listed give NaN.
Decimal Decimal::fromValue(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null: return Decimal();
    case Value::Kind::Bool: return Decimal(v.asBool() ? 1 : 0);
    case Value::Kind::Int: return Decimal(v.asInt());
    case Value::Kind::Number: return fromDouble(v.asNumber());
    case Value::Kind::String: return parse(v.asString());
    default: return nan();
    }
}

namespace {
// Brings a and b to one scale; false on overflow.
bool align(i128 ca, int sa, i128 cb, int sb, i128* outA, i128* outB, int* outS)
{
    // Swapping operands and outputs together leaves a with the smaller scale, so the rest handles
    // one case.
    if (sa > sb) return align(cb, sb, ca, sa, outB, outA, outS);
    // Scaling 5 × 10^37 by 100 to match 1.00 fails, but 1.00 strips to 1 at scale 0, where both
    // fit.
    if (sa < sb && !scaleUp(ca, sb - sa, &ca)) {
        // Try the other way: drop b's trailing zeros down to a's scale.
        stripZeros(cb, sb);
        if (sb > sa) return false;
        if (!scaleUp(cb, sa - sb, &cb)) return false;
        sb = sa;
    }
    *outA = ca;
    *outB = cb;
    *outS = sb;
    return true;
}
} // namespace

Decimal Decimal::operator+(const Decimal& o) const
{
    if (nan_ || o.nan_) return nan();
    i128 a, b;
    int s;
    if (!align(coef_, scale_, o.coef_, o.scale_, &a, &b, &s)) return nan();
    Decimal r;
    r.scale_ = s;
    if (!__builtin_add_overflow(a, b, &r.coef_) && fits(r.coef_)) return r;
    // Too large for the scale: give up one decimal. Only operands of the
    // same sign get here, so the remainders share the sign.
    if (s == 0) return nan();
    // Splitting off the last digits before adding avoids the overflow of a + b. Last digits 7 and
    // 8 give rem 15: 1 is carried into q, and the 5 left rounds q up once more.
    const i128 rem = a % 10 + b % 10;
    i128 q = a / 10 + b / 10 + rem / 10;
    const i128 last = rem % 10;
    if (last >= 5) ++q;
    else if (last <= -5) --q;
    r.coef_ = q;
    r.scale_ = s - 1;
    if (!fits(q)) return nan();
    return r;
}

Decimal Decimal::operator-() const
{
    if (nan_) return nan();
    Decimal r = *this;
    r.coef_ = -coef_;
    return r;
}

Decimal Decimal::operator-(const Decimal& o) const { return *this + (-o); }

Decimal Decimal::operator*(const Decimal& o) const
{
    if (nan_ || o.nan_) return nan();
    i128 a = coef_, b = o.coef_;
    int sa = scale_, sb = o.scale_;
    i128 p;
    if (__builtin_mul_overflow(a, b, &p) || !fits(p)) {
        stripZeros(a, sa);
        stripZeros(b, sb);
        if (__builtin_mul_overflow(a, b, &p) || !fits(p)) {
            // Give up fractional digits of the longer operand until it fits.
            while (true) {
                // The digit comes off the operand with the larger scale, a on a tie. Each pass
                // lowers one scale, so the loop ends, at the latest with NaN when both are 0.
                if (sa >= sb && sa > 0) { a = scaleDownRound(a, 1); --sa; }
                else if (sb > 0) { b = scaleDownRound(b, 1); --sb; }
                else return nan();
                if (!__builtin_mul_overflow(a, b, &p) && fits(p)) break;
            }
        }
    }
    Decimal r;
    r.coef_ = p;
    r.scale_ = sa + sb;
    if (r.scale_ > kMaxScale) {
        r.coef_ = scaleDownRound(r.coef_, r.scale_ - kMaxScale);
        r.scale_ = kMaxScale;
    }
    return r;
}

Decimal Decimal::div(const Decimal& o, int scale) const
{
    if (nan_ || o.nan_ || o.coef_ == 0) return nan();
    scale = std::clamp(scale, -kMaxScale, kMaxScale);
    const int outScale = std::max(scale, 0);
    i128 a = coef_, b = o.coef_;
    int sa = scale_, sb = o.scale_;
    // Shorter coefficients make it less likely that scaling by 10^k overflows.
    stripZeros(a, sa);
    stripZeros(b, sb);
    // q = a × 10^(outScale + sb - sa) / b
    const int k = outScale + sb - sa;
    i128 num = a, den = b;
    // For 2 / 3 at scale 2, k is 2: 200 / 3 is 66 with remainder 2, which rounds to 67, that is
    // 0.67. A negative k scales the divisor instead, so no digit of a is lost before the rounding.
    if (k >= 0) {
        if (!scaleUp(a, k, &num)) return nan();
    } else if (!scaleUp(b, -k, &den)) {
        return Decimal();   // |quotient| far below one unit of the scale
    }
    i128 q = num / den;
    const i128 r = absOf(num % den);
    if (r >= absOf(den) - r) q += ((num < 0) != (den < 0)) ? -1 : 1;
    Decimal res;
    res.coef_ = q;
    res.scale_ = outScale;
    if (scale < 0) return res.round(scale);
    return res;
}

Decimal Decimal::abs() const
{
    if (nan_) return nan();
    Decimal r = *this;
    r.coef_ = absOf(coef_);
    return r;
}

Decimal Decimal::round(int scale) const
{
    if (nan_) return nan();
    // No zeros are added, so the result may have a smaller scale than asked for; toFixed pads when
    // formatting.
    if (scale >= scale_) return *this;
    Decimal r;
    if (scale >= 0) {
        r.coef_ = scaleDownRound(coef_, scale_ - scale);
        r.scale_ = scale;
        return r;
    }
    // Negative scale: round to tens, hundreds...
    const i128 c = scaleDownRound(coef_, scale_ - scale);
    // 1250 at scale -2 becomes 13 and then 1300. Rounding up can push the product to the limit,
    // which gives NaN.
    if (!scaleUp(c, -scale, &r.coef_)) return nan();
    r.scale_ = 0;
    return r;
}

Decimal Decimal::truncate(int scale) const
{
    if (nan_) return nan();
    if (scale >= scale_) return *this;
    Decimal r;
    if (scale >= 0) {
        r.coef_ = scaleDownTrunc(coef_, scale_ - scale);
        r.scale_ = scale;
        return r;
    }
    // Cuts toward zero, so -1250 at scale -2 becomes -12 and then -1200.
    const i128 c = scaleDownTrunc(coef_, scale_ - scale);
    if (!scaleUp(c, -scale, &r.coef_)) return nan();
    r.scale_ = 0;
    return r;
}

std::partial_ordering Decimal::operator<=>(const Decimal& o) const noexcept
{
    if (nan_ || o.nan_) return std::partial_ordering::unordered;
    // Settles mixed signs and zero against nonzero, so a failed align below means two nonzero
    // values of the same sign.
    if (sign() != o.sign()) return sign() <=> o.sign();
    i128 a, b;
    int s;
    if (align(coef_, scale_, o.coef_, o.scale_, &a, &b, &s)) {
        if (a < b) return std::partial_ordering::less;
        if (a > b) return std::partial_ordering::greater;
        return std::partial_ordering::equivalent;
    }
    // The side that could not be scaled up has the larger magnitude.
    const bool thisLarger = scale_ < o.scale_;
    const bool positive = sign() > 0;
    return (thisLarger == positive) ? std::partial_ordering::greater : std::partial_ordering::less;
}

bool Decimal::operator==(const Decimal& o) const noexcept
{
    // Compares values, not representations: 1.50 equals 1.5. NaN is unordered, so it is unequal
    // even to itself.
    return (*this <=> o) == std::partial_ordering::equivalent;
}

namespace {
QString formatFixed(i128 c, int scale, int minFrac, bool stripTrailing)
{
    const bool neg = c < 0;
    std::string d = digitsOf(absOf(c));
    if (scale > 0) {
        // Pads so that one integer digit remains: 5 at scale 2 becomes "005" and then "0.05".
        if (static_cast<int>(d.size()) <= scale) d.insert(0, static_cast<size_t>(scale + 1) - d.size(), '0');
        std::string ip = d.substr(0, d.size() - static_cast<size_t>(scale));
        std::string fp = d.substr(d.size() - static_cast<size_t>(scale));
        if (stripTrailing) {
            while (!fp.empty() && fp.back() == '0') fp.pop_back();
        }
        while (static_cast<int>(fp.size()) < minFrac) fp.push_back('0');
        d = fp.empty() ? ip : ip + "." + fp;
    } else if (minFrac > 0) {
        d += "." + std::string(static_cast<size_t>(minFrac), '0');
    }
    if (neg && c != 0) d.insert(0, 1, '-');
    return QString::fromLatin1(d.data(), static_cast<qsizetype>(d.size()));
}
} // namespace

QString Decimal::toString() const
{
    if (nan_) return QStringLiteral("NaN");
    return formatFixed(coef_, scale_, 0, true);
}

QString Decimal::toFixed(int n) const
{
    if (nan_) return QStringLiteral("NaN");
    n = std::clamp(n, 0, kMaxScale);
    const Decimal r = round(n);
    // The sign comes from the rounded coefficient, so -0.001 with n = 2 gives "0.00" without a
    // minus.
    return formatFixed(r.coef_, r.scale_, n, false);
}

double Decimal::toDouble() const
{
    if (nan_) return std::numeric_limits<double>::quiet_NaN();
    // Whole numbers below 2^53 convert exactly. Others go through text such as "125e-2", so
    // from_chars rounds once, where converting and then dividing could round twice.
    if (scale_ == 0 && fits(coef_) && absOf(coef_) < (i128(1) << 53)) return static_cast<double>(coef_);
    std::string s = (coef_ < 0 ? "-" : "") + digitsOf(absOf(coef_)) + "e-" + std::to_string(scale_);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

long long Decimal::toLongLong() const noexcept
{
    if (nan_) return 0;
    // Drops the fraction toward zero, so -2.9 gives -2; values outside the range are clamped to
    // its ends.
    const i128 t = scaleDownTrunc(coef_, scale_);
    if (t > std::numeric_limits<long long>::max()) return std::numeric_limits<long long>::max();
    if (t < std::numeric_limits<long long>::min()) return std::numeric_limits<long long>::min();
    return static_cast<long long>(t);
}

} // namespace rt
