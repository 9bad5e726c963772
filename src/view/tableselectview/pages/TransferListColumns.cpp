#include "view/tableselectview/pages/TransferListColumns.h"

namespace views {

using widgets::fieldColumn;

const widgets::TextColumns& transferListColumns()
{
    // the last column takes the rest of the table's 640 pixels
    static const widgets::TextColumns c = {
        fieldColumn(QStringLiteral("营业点"), 100, QStringLiteral("pccode")),
        fieldColumn(QStringLiteral("班次/工号"), 100, QStringLiteral("shift")),
        fieldColumn(QStringLiteral("指标"), 100, QStringLiteral("descript")),
        fieldColumn(QStringLiteral("统计"), 340, QStringLiteral("amount")),
    };
    return c;
}

} // namespace views
