/*
 * Builds the columns of a closed bill's placed lines once, on the first call, for both the header
 * and the rows. A column added here therefore appears in both, and its title, width and row key
 * stay in one place.
 */
#include "renderer/PosDetailListHeaderRenderer.h"

#include "renderer/KitchenMsgInfoHeaderRenderer.h"

namespace widgets {

const TextColumns& posDetailListColumns()
{
    // The widths add up to 905. The number comes from the row's own tnumber and not from its
    // index, so it stays with the line wherever the row stands in the list.
    static const TextColumns c = {
        fieldColumn(QStringLiteral("序号"), 40, QStringLiteral("tnumber")),
        fieldColumn(QStringLiteral("桌号"), 50, QStringLiteral("tableno")),
        fieldColumn(QStringLiteral("菜名"), 110, QStringLiteral("descript")),
        fieldColumn(QStringLiteral("价格"), 60, QStringLiteral("price")),
        fieldColumn(QStringLiteral("数量"), 50, QStringLiteral("number")),
        fieldColumn(QStringLiteral("金额"), 60, QStringLiteral("amount")),
        fieldColumn(QStringLiteral("折扣"), 55, QStringLiteral("dsc")),
        fieldColumn(QStringLiteral("服务费"), 55, QStringLiteral("srv")),
        fieldColumn(QStringLiteral("税费"), 55, QStringLiteral("tax")),
        fieldColumn(QStringLiteral("实收"), 60, QStringLiteral("amount0")),
        fieldColumn(QStringLiteral("做法"), 70, QStringLiteral("cook")),
        fieldColumn(QStringLiteral("备注"), 70, QStringLiteral("info")),
        fieldColumn(QStringLiteral("操作员"), 60, QStringLiteral("createUser")),
        {QStringLiteral("下单时间"), 110,
         [](const rt::Value& row, int) { return kitchenMsgTime(row.get(QStringLiteral("createDatetime"))); }, {}, {}},
    };
    return c;
}

} // namespace widgets
