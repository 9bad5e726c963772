#pragma once
// The font scales every text stays readable at.

namespace ruvo {

constexpr double kMinFontScale = 0.5, kMaxFontScale = 2;

inline bool usableFontScale(double v) { return v >= kMinFontScale && v <= kMaxFontScale; }

} // namespace ruvo
