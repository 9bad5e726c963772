/*
 * Builds ready-styled caption, input and remark rows for payment forms, and offers the helpers
 * that format an amount and empty a row. The functions keep no state: each builder returns a new
 * row, which the caller must size in width, place and add to its form.
 */
#include "view/checkoutview/ModeFormRows.h"

#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "runtime/core/Make.h"
#include "runtime/value/Decimal.h"

namespace views::modeform {

namespace {

constexpr unsigned kCaptionGrey = 0x8A8A8A;

} // namespace

std::shared_ptr<widgets::ModeTitleLabel> captionRow(const QString& placeholder)
{
    auto row = rt::make<widgets::ModeTitleLabel>();
    row->setLabel(QStringLiteral("付款方式:"));
    row->setTitleColor(kCaptionGrey);
    row->setContentFontSize(15);
    row->setText(placeholder);
    row->setHeight(kRowHeight);
    return row;
}

std::shared_ptr<widgets::ModeTitleTextInput> inputRow(const QString& label)
{
    auto row = rt::make<widgets::ModeTitleTextInput>();
    row->setLabel(label);
    row->setBlod(true);
    row->setContentBlod(true);
    row->setContentTextAlign(QStringLiteral("right"));
    row->setHeight(kRowHeight);
    return row;
}

std::shared_ptr<widgets::ModeTitleTextArea> remarkRow(double height)
{
    auto row = rt::make<widgets::ModeTitleTextArea>();
    row->setLabel(QStringLiteral("备注:"));
    row->setBlod(true);
    row->setHeight(height);
    return row;
}

QString twoDecimals(const QString& amount)
{
    const rt::Decimal d = rt::Decimal::parse(amount);
    // "7" becomes "7.00"; text that is no number, such as "abc", is returned unchanged, and so is
    // blank text, which the trimmed test catches.
    return d.isNaN() || amount.trimmed().isEmpty() ? amount : d.toFixed(2);
}

void clear(widgets::ModeTitleTextInput& row)
{
    row.setText(QString(""));
    // The inner input holds its own text, so it is emptied too when it exists.
    if (row.textinput)
        row.textinput->setText(QString(""));
}

void clear(widgets::ModeTitleTextArea& row)
{
    row.setText(QString(""));
    if (row.textinput)
        row.textinput->setText(QString(""));
}

} // namespace views::modeform
