/*
 * Defines the column sets of four lists, each a title, a width and the way a row's text is found.
 * Plain fields go through fieldColumn and amounts through amountColumn, which formats the text
 * when a cell is asked for. Each set is a function-local static, built on the first call and
 * handed out by reference afterwards.
 */
#include "view/tableselectview/pages/TicketColumns.h"

#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"

namespace views {

using widgets::fieldColumn;

namespace {

// An amount with two decimals, rounded half away from zero; a text that is
// no number is shown as it came.
widgets::TextColumn amountColumn(const QString& title, double width, const QString& field)
{
    // The field name is captured by value because the function outlives this call.
    return {title, width,
            [field](const rt::Value& row, int) {
                const QString t = widgets::fieldText(row, field);
                // A blank text is returned before parsing, so a missing amount stays blank.
                if (t.trimmed().isEmpty())
                    return t;
                const rt::Decimal d = rt::Decimal::parse(t);
                // "12.5" becomes "12.50", while a text such as "n/a" passes through unchanged.
                return d.isNaN() ? t : d.toFixed(2);
            },
            {}, {}};
}

} // namespace

// The static keeps the returned reference valid after the call.
const widgets::TextColumns& ticketSchemeColumns()
{
    static const widgets::TextColumns c = {
        fieldColumn(QStringLiteral("方案名称"), 100, QStringLiteral("formulaname")),
        amountColumn(QStringLiteral("合计金额"), 100, QStringLiteral("totalmoney")),
    };
    return c;
}

const widgets::TextColumns& ticketProductColumns()
{
    // The discount is written as an amount too, so a rate of "0.8" shows as "0.80". The widths add
    // up to 570.
    static const widgets::TextColumns c = {
        fieldColumn(QStringLiteral("票券封套名称"), 110, QStringLiteral("categorynamenew")),
        fieldColumn(QStringLiteral("套票号"), 70, QStringLiteral("tp_id")),
        fieldColumn(QStringLiteral("票券类型"), 80, QStringLiteral("categoryname")),
        fieldColumn(QStringLiteral("票券类别"), 80, QStringLiteral("name")),
        amountColumn(QStringLiteral("票券实际价格"), 90, QStringLiteral("tmoney")),
        amountColumn(QStringLiteral("折扣"), 50, QStringLiteral("rate")),
        fieldColumn(QStringLiteral("酒店名称"), 90, QStringLiteral("hotelname")),
    };
    return c;
}

const widgets::TextColumns& ticketPointsColumns()
{
    // Both card numbers are plain text columns, which keeps leading zeros and adds no decimals.
    static const widgets::TextColumns c = {
        fieldColumn(QStringLiteral("卡号"), 140, QStringLiteral("useraccount")),
        fieldColumn(QStringLiteral("boss卡号"), 140, QStringLiteral("bosscard")),
        amountColumn(QStringLiteral("金额"), 120, QStringLiteral("tmoney")),
        amountColumn(QStringLiteral("积分金额"), 120, QStringLiteral("score")),
    };
    return c;
}

const widgets::TextColumns& ticketCouponColumns()
{
    // Reads "tmoney" as the product list does, under another title. The two validity dates are
    // shown as the text received.
    static const widgets::TextColumns c = {
        fieldColumn(QStringLiteral("方案名称"), 110, QStringLiteral("formulaname")),
        fieldColumn(QStringLiteral("套票号"), 70, QStringLiteral("tp_id")),
        fieldColumn(QStringLiteral("票券类型"), 90, QStringLiteral("categoryname")),
        fieldColumn(QStringLiteral("票券类别"), 90, QStringLiteral("name")),
        amountColumn(QStringLiteral("票券实际金额"), 90, QStringLiteral("tmoney")),
        fieldColumn(QStringLiteral("有效期起"), 100, QStringLiteral("datebegin")),
        fieldColumn(QStringLiteral("有效期止"), 100, QStringLiteral("dateend")),
        fieldColumn(QStringLiteral("酒店名称"), 90, QStringLiteral("hotelname")),
    };
    return c;
}

} // namespace views
