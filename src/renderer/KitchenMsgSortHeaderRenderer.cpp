/*
 * Builds two column tables for the kitchen pop-up's lists, each a function-local static made on
 * the first call and shared by reference afterwards.
 */
#include "renderer/KitchenMsgSortHeaderRenderer.h"

namespace widgets {

const TextColumns& kitchenMsgSortColumns()
{
    // The number column ignores the row: index 0 shows "1".
    static const TextColumns c = {
        {QStringLiteral("序号"), 50, [](const rt::Value&, int i) { return QString::number(i + 1); }, {}, {}},
        fieldColumn(QStringLiteral("菜类"), 150, QStringLiteral("sortDescript")),
    };
    return c;
}

const TextColumns& kitchenMsgTypeColumns()
{
    static const TextColumns c = {fieldColumn(QStringLiteral("补打类型"), 200, QStringLiteral("text"))};
    return c;
}

} // namespace widgets
