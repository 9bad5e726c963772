/*
 * Defines the guest list's columns, shared by header and rows, and the bar that marks a held-back
 * line. The small helpers each take a column by value, set one property and return it, so they can
 * be nested around a column's definition. The bar depends on the row's data and on the width of
 * its first cell.
 */
#include "renderer/OrderDetailRenderer.h"

#include "runtime/display/Graphics.h"

namespace widgets {

namespace {
// Compares text, so a number 1 matches as long as it converts to "1"; a missing type counts as
// sent.
bool unsent(const rt::Value& row) { return fieldText(row, QStringLiteral("type")) == QLatin1String("1"); }
TextColumn red(TextColumn c)
{
    c.red = unsent;
    return c;
}
// Gives the column the event name its header cell sends; columns not wrapped here keep the
// default.
TextColumn sorting(TextColumn c, const QString& event)
{
    c.clickEvent = event;
    return c;
}
} // namespace

const TextColumns& orderDetailColumns()
{
    // The order here is the order on screen, and drawMarks relies on the number column being
    // first.
    static const TextColumns c = {
        sorting({QStringLiteral("序号"), 40, [](const rt::Value&, int i) { return QString::number(i); }, {}, {}},
                OrderDetailHeaderRenderer::SORT_ID),
        sorting(red(fieldColumn(QStringLiteral("代码"), 70, QStringLiteral("code"))), OrderDetailHeaderRenderer::SORT_CODE),
        sorting(red(fieldColumn(QStringLiteral("描述"), 150, QStringLiteral("descript"))),
                OrderDetailHeaderRenderer::SORT_DESC),
        {QStringLiteral("价格"), 90,
         [](const rt::Value& row, int) {
             // the total row has neither
             const QString p = fieldText(row, QStringLiteral("price")), n = fieldText(row, QStringLiteral("number"));
             // Price 28 and number 2 give "28/2"; with only one of them present the slash still
             // stands.
             return p.isEmpty() && n.isEmpty() ? QString() : p + QStringLiteral("/") + n;
         },
         {}, {}},
        fieldColumn(QStringLiteral("金额"), 65, QStringLiteral("amount")),
        fieldColumn(QStringLiteral("服务费"), 60, QStringLiteral("srv")),
        fieldColumn(QStringLiteral("税费"), 55, QStringLiteral("tax")),
        fieldColumn(QStringLiteral("折扣"), 55, QStringLiteral("dsc")),
        fieldColumn(QStringLiteral("状态"), 40, QStringLiteral("sta")),
        fieldColumn(QStringLiteral("做法"), 95, QStringLiteral("cook")),
        fieldColumn(QStringLiteral("备注"), 75, QStringLiteral("info")),
        fieldColumn(QStringLiteral("用户"), 60, QStringLiteral("createUser")),
        fieldColumn(QStringLiteral("销售员"), 60, QStringLiteral("saleMan")),
        {QStringLiteral("时间"), 95,
         [](const rt::Value& row, int) {
             const rt::Value d = row.get(QStringLiteral("createDatetime"));
             // A row without a date in this field, such as one with null, gets an empty cell.
             return d.isDate() ? d.asDate().toLocalTime().toString(QStringLiteral("MM-dd HH:mm")) : QString();
         },
         {}, {}},
    };
    return c;
}

bool OrderDetailRenderer::heldBack() const
{
    const QString flag1 = fieldText(m_data, QStringLiteral("flag1"));
    // Index 6 is the seventh character, and the size test must come first to keep the access in
    // range: "0000001" is held back, "000001" is not.
    return flag1.size() >= 7 && flag1.at(6) == QLatin1Char('1');
}

void OrderDetailRenderer::drawMarks()
{
    if (!heldBack() || cells().empty())
        return;
    // Until the cell has a width, the number column's declared 40 stands in.
    const double w = cells()[0]->width() > 0 ? cells()[0]->width() : 40;
    auto& g = graphics();
    g.beginFill(0x000000, 1);
    // The bar covers the middle 60 percent of the cell: at width 40 and height 40 it runs from x 8
    // to 32 at y 19.
    g.drawRect(w * 0.2, height() / 2 - 1, w * 0.6, 2);
    g.endFill();
}

} // namespace widgets
