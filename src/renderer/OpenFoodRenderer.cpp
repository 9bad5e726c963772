/*
 * Defines the one column table that both the header and the rows of the open-dish history use,
 * which keeps titles above their values. The widths add up to 449, the width both classes set.
 */
#include "renderer/OpenFoodRenderer.h"

namespace widgets {

const TextColumns& openFoodColumns()
{
    static const TextColumns c = {
        {QStringLiteral("序号"), 50, [](const rt::Value&, int i) { return QString::number(i + 1); }, {}, {}},
        fieldColumn(QStringLiteral("名称"), 150, QStringLiteral("descript")),
        fieldColumn(QStringLiteral("单位"), 50, QStringLiteral("unit")),
        fieldColumn(QStringLiteral("价格"), 50, QStringLiteral("price")),
        fieldColumn(QStringLiteral("被点次数"), 50, QStringLiteral("number")),
        {QStringLiteral("最近一次时间"), 99,
         [](const rt::Value& row, int) {
             const rt::Value d = row.get(QStringLiteral("modifyDatetime"));
             // Anything that is not a date leaves the cell empty; a date is shown in local time,
             // for example "03-05 18:20:00".
             return d.isDate() ? d.asDate().toLocalTime().toString(QStringLiteral("MM-dd HH:mm:ss")) : QString();
         },
         {}, {}},
    };
    return c;
}

} // namespace widgets
