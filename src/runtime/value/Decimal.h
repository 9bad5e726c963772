#pragma once
// Exact decimal numbers for money, rates and quantities.
// A Decimal is coefficient × 10^-scale with a 128-bit coefficient (up to 38
// significant digits), or the NaN state (invalid text, division by zero,
// overflow). Rounding is half away from zero everywhere.

#include <QString>
#include <compare>
#include <cstdint>

namespace rt {

class Value;

class Decimal {
public:
    Decimal() noexcept = default;               // 0
    Decimal(int v) noexcept : coef_(v) {}
    Decimal(long v) noexcept : coef_(v) {}
    Decimal(long long v) noexcept : coef_(v) {}
    Decimal(unsigned v) noexcept : coef_(v) {}
    Decimal(unsigned long v) noexcept : coef_(v) {}
    Decimal(unsigned long long v) noexcept : coef_(v) {}
    Decimal(double) = delete;                   // say fromDouble() when meant

    // Reads a number as the program reads numbers: surrounding white space,
    // an optional sign, digits with an optional point, an optional exponent.
    // Blank text is 0; anything else is the NaN state.
    static Decimal parse(const QString& text);
    // From the shortest text that reads back as `d` (0.1 -> 0.1).
    static Decimal fromDouble(double d);
    // Int and Number exactly as printed, String parsed, null/undefined/"" -> 0,
    // everything else NaN.
    static Decimal fromValue(const Value& v);
    // `units` × 10^-scale, e.g. fromScaled(8500, 2) = 85.00
    static Decimal fromScaled(long long units, int scale);
    static Decimal nan() noexcept;

    bool isNaN() const noexcept { return nan_; }
    bool isZero() const noexcept { return !nan_ && coef_ == 0; }
    bool isNegative() const noexcept { return !nan_ && coef_ < 0; }
    int sign() const noexcept { return nan_ || coef_ == 0 ? 0 : (coef_ < 0 ? -1 : 1); }
    int scale() const noexcept { return scale_; }  // digits after the point as held

    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    // Quotient rounded to `scale` decimals; NaN when dividing by zero.
    Decimal div(const Decimal& o, int scale) const;
    Decimal abs() const;

    // Rounded to `scale` decimals (half away from zero); scale may be negative
    // (round to tens, hundreds).
    Decimal round(int scale) const;
    // Cut (towards zero) to `scale` decimals.
    Decimal truncate(int scale) const;

    // NaN is unordered: every comparison with NaN is false (except !=).
    bool operator==(const Decimal& o) const noexcept;
    std::partial_ordering operator<=>(const Decimal& o) const noexcept;

    // Plain shortest text, no exponent: "85", "0.3", "-12.5"; "NaN".
    QString toString() const;
    // Rounded to n decimals with exactly n digits after the point: "85.00".
    QString toFixed(int n) const;
    double toDouble() const;                    // NaN for the NaN state
    // The integer part (towards zero), clamped to the int64 range.
    long long toLongLong() const noexcept;

    // Coefficient and scale (for tests and encoders).
    __int128 coefficient() const noexcept { return coef_; }

private:
    __int128 coef_ = 0;
    int scale_ = 0;
    bool nan_ = false;
};

} // namespace rt
