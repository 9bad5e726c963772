#pragma once
// The rows the scan and terminal payment forms share: the grey "付款方式:"
// caption, the bold right-aligned "金额:" input and the bold "备注:" area,
// and the amount written with two decimals.

#include <QString>

#include <memory>

namespace widgets {
class ModeTitleLabel;
class ModeTitleTextArea;
class ModeTitleTextInput;
}

namespace views::modeform {

inline constexpr double kPadding = 10;
inline constexpr double kGap = 10;
inline constexpr double kRowHeight = 40;

std::shared_ptr<widgets::ModeTitleLabel> captionRow(const QString& placeholder);
std::shared_ptr<widgets::ModeTitleTextInput> inputRow(const QString& label);
std::shared_ptr<widgets::ModeTitleTextArea> remarkRow(double height);
// The amount with two decimals; the text itself when it is no number.
QString twoDecimals(const QString& amount);
// Empties a row's text at once (its inner input too).
void clear(widgets::ModeTitleTextInput& row);
void clear(widgets::ModeTitleTextArea& row);

} // namespace views::modeform
