/*
 * Defines the column tables of the four lists, each entry a caption, a width and the row field to
 * show. A table is built at the first call of its function and returned by reference from then on,
 * so the header and the row renderer of a list take their columns from one object and a change
 * here reaches both.
 */
#include "view/checkoutview/hotel/HotelColumns.h"

namespace views {

using widgets::fieldColumn;

// The widths add up to 520, which fits the HotelTransferView pop-up of 560.
const widgets::TextColumns& hotelTransferColumns()
{
    static const widgets::TextColumns c = {
        fieldColumn(QStringLiteral("酒店代码"), 110, QStringLiteral("transferHotelCode")),
        fieldColumn(QStringLiteral("酒店名称"), 170, QStringLiteral("transferHotelDescript")),
        fieldColumn(QStringLiteral("服务地址"), 240, QStringLiteral("transferServerIp")),
    };
    return c;
}

// The widths add up to 400 (80 + 60 + 90 + 80 + 45 + 45), the same total as in the AR list.
const widgets::TextColumns& foListColumns()
{
    static const widgets::TextColumns c = {
        fieldColumn(QStringLiteral("账号"), 80, QStringLiteral("accnt")),
        fieldColumn(QStringLiteral("房号"), 60, QStringLiteral("rmno")),
        fieldColumn(QStringLiteral("姓名"), 90, QStringLiteral("name")),
        fieldColumn(QStringLiteral("余额"), 80, QStringLiteral("amount")),
        fieldColumn(QStringLiteral("状态"), 45, QStringLiteral("sta")),
        fieldColumn(QStringLiteral("记账"), 45, QStringLiteral("postingFlag")),
    };
    return c;
}

const widgets::TextColumns& arListColumns()
{
    static const widgets::TextColumns c = {
        fieldColumn(QStringLiteral("账号"), 85, QStringLiteral("accnt")),
        fieldColumn(QStringLiteral("描述"), 145, QStringLiteral("name")),
        fieldColumn(QStringLiteral("余额"), 80, QStringLiteral("amount")),
        fieldColumn(QStringLiteral("状态"), 45, QStringLiteral("sta")),
        fieldColumn(QStringLiteral("记账"), 45, QStringLiteral("postingFlag")),
    };
    return c;
}

// The roles arrive in the fields tag1 to tag4, whose names say nothing of their content; the
// captions here tell which is which.
const widgets::TextColumns& signBillColumns()
{
    static const widgets::TextColumns c = {
        fieldColumn(QStringLiteral("关联对象ID"), 90, QStringLiteral("slaveId")),
        fieldColumn(QStringLiteral("关联对象名称"), 110, QStringLiteral("hostName")),
        fieldColumn(QStringLiteral("联系人"), 60, QStringLiteral("tag1")),
        fieldColumn(QStringLiteral("签单人"), 60, QStringLiteral("tag2")),
        fieldColumn(QStringLiteral("负责人"), 60, QStringLiteral("tag3")),
        fieldColumn(QStringLiteral("账单"), 50, QStringLiteral("tag4")),
        fieldColumn(QStringLiteral("是否停用"), 70, QStringLiteral("isHalt")),
    };
    return c;
}

} // namespace views
