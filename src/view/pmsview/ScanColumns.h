#pragma once
// The columns of the scan-payment list, shared by its header and its rows:
// titles, fixed widths and what a row shows in each.

#include "runtime/value/Value.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ruvo { class UIComponent; }

namespace views::scan {

struct Column {
    QString title;
    double width;
};
const std::vector<Column>& columns();
// The columns of the two status pictures.
constexpr std::size_t PAY_COLUMN = 5, ACCOUNT_COLUMN = 6;

// The texts a row shows for a record at `position` (0-based) of the shown
// list; a row without a record shows only its number.
QStringList rowTexts(const rt::Value& record, int position);
// The amount's colour: green without a refund, red with one.
unsigned amountColour(const rt::Value& record);
// "成功" for "SUCCESS", "失败" for anything else.
QString statusLabel(const QString& status);

void layout(const std::vector<ruvo::UIComponent*>& cells, double width, double height);

} // namespace views::scan
