/*
 * Defines the columns of the query page's lists: title, width and a function that draws the cell
 * text from a row. Plain fields use fieldColumn, while textOnly and codedColumn cover cells with
 * their own display rule. Each set is a static built at its first call and returned by reference,
 * so header and row cells work from the same columns in the same order.
 */
#include "view/pmsview/PmsQueryColumns.h"

#include "renderer/ListCellSupport.h"

namespace views::pmsquery {

using widgets::TextColumn;
using widgets::TextColumns;
using widgets::fieldColumn;

namespace {

// A field shown only when the server sent it as text (a date or a number
// the server sends there shows nothing).
TextColumn textOnly(const QString& title, double width, const QString& field)
{
    // The field name is captured by value because the column outlives this call.
    return {title, width,
            [field](const rt::Value& row, int) {
                // The type is tested before converting: the text "1" is shown, the number 1 leaves
                // the cell empty.
                const rt::Value v = row.get(field);
                return v.isString() ? v.toString() : QString();
            },
            {}, {}};
}

TextColumn codedColumn(const QString& title, double width, const QString& code, const QString& descript)
{
    return {title, width, [code, descript](const rt::Value& row, int) { return coded(row, code, descript); }, {}, {}};
}

} // namespace

// Puts the code in brackets before its description: code "D1" with description "VIP" gives
// "[D1]VIP". Without a code nothing is shown, even if a description exists. An empty descript
// means that no such field is wanted, and the code stands alone.
QString coded(const rt::Value& row, const QString& code, const QString& descript)
{
    const QString c = widgets::fieldText(row, code);
    if (c.isEmpty())
        return QString();
    return QLatin1Char('[') + c + QLatin1Char(']') + (descript.isEmpty() ? QString() : widgets::fieldText(row, descript));
}

const TextColumns& accountColumns()
{
    // The widths add up to 790, as they do in the guest and card sets, so widening one column
    // means narrowing another to keep that total.
    static const TextColumns c = {
        fieldColumn(QStringLiteral("账号"), 100, QStringLiteral("accnt")),
        fieldColumn(QStringLiteral("房号"), 70, QStringLiteral("rmno")),
        fieldColumn(QStringLiteral("姓名"), 130, QStringLiteral("name")),
        fieldColumn(QStringLiteral("余额"), 90, QStringLiteral("amount")),
        fieldColumn(QStringLiteral("状态"), 50, QStringLiteral("sta")),
        textOnly(QStringLiteral("记账"), 50, QStringLiteral("postingFlag")),
        textOnly(QStringLiteral("到店时间"), 150, QStringLiteral("arr")),
        textOnly(QStringLiteral("离店时间"), 150, QStringLiteral("dep")),
    };
    return c;
}

const TextColumns& guestColumns()
{
    static const TextColumns c = {
        fieldColumn(QStringLiteral("账号"), 100, QStringLiteral("accnt")),
        fieldColumn(QStringLiteral("姓名"), 130, QStringLiteral("name")),
        fieldColumn(QStringLiteral("称呼"), 70, QStringLiteral("title")),
        fieldColumn(QStringLiteral("状态"), 50, QStringLiteral("sta")),
        fieldColumn(QStringLiteral("卡号"), 120, QStringLiteral("cardno")),
        codedColumn(QStringLiteral("折扣模式"), 160, QStringLiteral("posMode"), QStringLiteral("posModeDescript")),
        codedColumn(QStringLiteral("销售员"), 160, QStringLiteral("saldid"), QStringLiteral("salesdescript")),
    };
    return c;
}

const TextColumns& cardColumns()
{
    // The discount column passes no description field, so it shows just the bracketed code.
    static const TextColumns c = {
        fieldColumn(QStringLiteral("账号"), 90, QStringLiteral("memberId")),
        fieldColumn(QStringLiteral("姓名"), 110, QStringLiteral("cardDescript")),
        fieldColumn(QStringLiteral("卡号"), 120, QStringLiteral("cardNo")),
        fieldColumn(QStringLiteral("状态"), 50, QStringLiteral("sta")),
        fieldColumn(QStringLiteral("积分余额"), 90, QStringLiteral("pointBalance")),
        fieldColumn(QStringLiteral("余额"), 90, QStringLiteral("amount")),
        codedColumn(QStringLiteral("折扣模式"), 90, QStringLiteral("posMode"), QString()),
        codedColumn(QStringLiteral("销售员"), 150, QStringLiteral("saldid"), QStringLiteral("salesdescript")),
    };
    return c;
}

// The relation must stay the first column: FoRelationQuearyRenderer sets the front cell bold,
// whatever it holds.
const TextColumns& relationColumns()
{
    // The room column is written out in full to supply the fourth entry, a test per row that is
    // true throughout and marks the room on every line.
    static const TextColumns c = {
        fieldColumn(QStringLiteral("关系"), 70, QStringLiteral("relation")),
        {QStringLiteral("房号"), 60, [](const rt::Value& row, int) { return widgets::fieldText(row, QStringLiteral("rmno")); },
         [](const rt::Value&) { return true; }, {}},
        fieldColumn(QStringLiteral("姓名"), 100, QStringLiteral("name")),
        fieldColumn(QStringLiteral("余额"), 80, QStringLiteral("amount")),
        fieldColumn(QStringLiteral("状态"), 50, QStringLiteral("sta")),
    };
    return c;
}

// Plain fields only, 340 wide in all.
const TextColumns& signColumns()
{
    static const TextColumns c = {
        fieldColumn(QStringLiteral("名称"), 110, QStringLiteral("hostName")),
        fieldColumn(QStringLiteral("联系人"), 60, QStringLiteral("tag1")),
        fieldColumn(QStringLiteral("签单人"), 60, QStringLiteral("tag2")),
        fieldColumn(QStringLiteral("负责人"), 60, QStringLiteral("tag3")),
        fieldColumn(QStringLiteral("停用"), 50, QStringLiteral("isHalt")),
    };
    return c;
}

} // namespace views::pmsquery
