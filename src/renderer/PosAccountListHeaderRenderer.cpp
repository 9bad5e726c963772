/*
 * Builds the payment columns once, on the first call. Header and rows read the same table, so a
 * changed width or order moves both together.
 */
#include "renderer/PosAccountListHeaderRenderer.h"

#include "renderer/KitchenMsgInfoHeaderRenderer.h"

namespace widgets {

const TextColumns& posAccountListColumns()
{
    // The widths add up to 760. The last column formats its date with kitchenMsgTime, while the
    // others name the row key they show.
    static const TextColumns c = {
        fieldColumn(QStringLiteral("单号"), 120, QStringLiteral("accnt")),
        fieldColumn(QStringLiteral("代码"), 60, QStringLiteral("paycode")),
        fieldColumn(QStringLiteral("付款方式"), 110, QStringLiteral("descript")),
        fieldColumn(QStringLiteral("金额"), 80, QStringLiteral("credit")),
        fieldColumn(QStringLiteral("状态"), 50, QStringLiteral("sta")),
        fieldColumn(QStringLiteral("信息"), 140, QStringLiteral("info2")),
        fieldColumn(QStringLiteral("操作员"), 80, QStringLiteral("createUser")),
        {QStringLiteral("入账时间"), 120,
         [](const rt::Value& row, int) { return kitchenMsgTime(row.get(QStringLiteral("createDatetime"))); }, {}, {}},
    };
    return c;
}

} // namespace widgets
