/*
 * Defines the two coupon tables as lists of columns, each with a title, a width and a function
 * that makes a cell's text from the row and its index. Both lists are built on first use and live
 * as long as the program, so the references handed out stay valid. NumberedColumnsRenderer adds
 * the row number where there is no record to make cells from.
 */
#include "view/tableselectview/pages/CouponColumns.h"

#include "runtime/value/Object.h"
#include "util/DateUtils.h"

namespace views {

using widgets::fieldColumn;

namespace {

widgets::TextColumn numberColumn(double width)
{
    // The index counts from 0, the number shown from 1.
    return {QStringLiteral("序号"), width, [](const rt::Value&, int index) { return QString::number(index + 1); }, {},
            {}};
}

widgets::TextColumn dateColumn(const QString& title, double width, const QString& field, const QString& format)
{
    // Field and format are captured by value because the function outlives this call.
    return {title, width,
            [field, format](const rt::Value& row, int) {
                const auto o = row.asObject();
                return o ? DateUtils::format(o->get(field), format) : QString();
            },
            {}, {}};
}

// A business day as the hotel counts it: the wall date of UTC+8, whatever
// the workstation's zone (a text is the server's own wall date already).
widgets::TextColumn hotelDayColumn(const QString& title, double width, const QString& field)
{
    return {title, width,
            [field](const rt::Value& row, int) {
                const auto o = row.asObject();
                if (!o)
                    return QString();
                const rt::Value v = o->get(field);
                if (v.isDate()) {
                    // Adding eight hours to the UTC time and taking its date keeps the local zone
                    // out of it: 15:59 UTC stays on the same day, 16:00 UTC already shows the next
                    // one. An invalid date gives an empty cell.
                    const QDateTime d = v.asDate();
                    return d.isValid() ? d.toUTC().addSecs(8 * 3600).date().toString(Qt::ISODate) : QString();
                }
                return DateUtils::format(v, QStringLiteral("YYYY-MM-DD"));
            },
            {}, {}};
}

} // namespace

// The first ten widths add up to 830, which leaves 170 for the last; widening one column means
// narrowing another.
const widgets::TextColumns& couponListColumns()
{
    // the last column takes the rest of the list's 1000 pixels
    static const widgets::TextColumns c = {
        numberColumn(40),
        fieldColumn(QStringLiteral("券类别"), 150, QStringLiteral("couponDescript")),
        fieldColumn(QStringLiteral("券号"), 190, QStringLiteral("no")),
        fieldColumn(QStringLiteral("状态"), 30, QStringLiteral("sta")),
        hotelDayColumn(QStringLiteral("营业日期"), 100, QStringLiteral("bizDate")),
        fieldColumn(QStringLiteral("班次"), 50, QStringLiteral("shift")),
        fieldColumn(QStringLiteral("人数"), 50, QStringLiteral("gsts")),
        fieldColumn(QStringLiteral("金额"), 70, QStringLiteral("amount")),
        fieldColumn(QStringLiteral("备注"), 90, QStringLiteral("remark")),
        fieldColumn(QStringLiteral("工号"), 60, QStringLiteral("modifyUser")),
        dateColumn(QStringLiteral("操作时间"), 170, QStringLiteral("modifyDatetime"), QStringLiteral("MM-DD JJ:NN:SS")),
    };
    return c;
}

const widgets::TextColumns& couponStaticColumns()
{
    // These widths add up to 700.
    static const widgets::TextColumns c = {
        numberColumn(30),
        fieldColumn(QStringLiteral("营业点"), 150, QStringLiteral("pccodeDescript")),
        fieldColumn(QStringLiteral("班次"), 50, QStringLiteral("shift")),
        fieldColumn(QStringLiteral("券类别"), 150, QStringLiteral("couponDescript")),
        fieldColumn(QStringLiteral("状态"), 50, QStringLiteral("sta")),
        fieldColumn(QStringLiteral("数量"), 80, QStringLiteral("number")),
        fieldColumn(QStringLiteral("人数"), 80, QStringLiteral("gsts")),
        fieldColumn(QStringLiteral("金额"), 110, QStringLiteral("amount")),
    };
    return c;
}

void NumberedColumnsRenderer::commitProperties()
{
    widgets::TextColumnsRenderer::commitProperties();
    // Runs after the base has committed, so the number is written last. Cell 0 has to be the
    // number column, as it is in both lists above; index 0 shows "1".
    if (!m_data.isObject() && !cells().empty())
        showCell(0, QString::number(m_index + 1));
}

} // namespace views
