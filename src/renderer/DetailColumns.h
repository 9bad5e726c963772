#pragma once
// The columns of the price and payment detail lists: a title, the field a
// row shows and the width at the design width of the list; headers and rows
// lay their cells out with the same proportions.

#include <QString>
#include <vector>

namespace rt { class Value; }
namespace ruvo { class UIComponent; }

namespace widgets {

struct DetailColumn {
    enum Format { Plain, DayAndTime };
    QString title;
    QString field;      // "" for the cancel icon's column
    double width = 0;
    Format format = Plain;
};
using DetailColumns = std::vector<DetailColumn>;

// The price breakdown: 账号, 桌号, 菜名, 数量, 金额, 折扣, 服务费, 税费, 实收.
const DetailColumns& priceDetailColumns();
// The payment lines: 账号, 代码, 付款方式, 金额, 状态, 信息, 操作员, 入账时间, the icon.
const DetailColumns& payDetailColumns();

// The text a column shows for a row ("" for an empty place).
QString detailColumnText(const DetailColumn& column, const rt::Value& row);

// The cells laid out side by side over the width, in proportion.
void layoutDetailColumns(const DetailColumns& columns, const std::vector<ruvo::UIComponent*>& cells, double width,
                         double height);

} // namespace widgets
