/*
 * Defines the ticket columns as a table of titles, widths and functions that turn a row into text.
 * The three time columns all go through kitchenMsgTime, which accepts a date value or a text.
 */
#include "renderer/KitchenMsgInfoHeaderRenderer.h"

#include <QDateTime>

namespace widgets {

QString kitchenMsgTime(const rt::Value& v)
{
    if (v.isDate())
        return v.asDate().toLocalTime().toString(QStringLiteral("MM-dd HH:mm:ss"));
    const QString t = v.isNullOrUndefined() ? QString() : v.toString().trimmed();
    if (t.isEmpty())
        return QString();
    // Only the first 19 characters are parsed, so a fraction of a second after them does no harm.
    // Text that does not parse is shown as it came.
    const QDateTime d = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return d.isValid() ? d.toString(QStringLiteral("MM-dd HH:mm:ss")) : t;
}

const TextColumns& kitchenMsgInfoColumns()
{
    const auto time = [](const char* field, const QString& title, double width) {
        // The name is copied into the lambda, which is kept in the column and runs long after this
        // call.
        const QString f = QString::fromLatin1(field);
        return TextColumn{title, width, [f](const rt::Value& row, int) { return kitchenMsgTime(row.get(f)); }, {}, {}};
    };
    // Built once on the first call and kept, so the returned reference stays valid for the headers
    // that use it.
    static const TextColumns c = {
        {QStringLiteral("序号"), 50, [](const rt::Value&, int i) { return QString::number(i + 1); }, {}, {}},
        fieldColumn(QStringLiteral("桌号"), 60, QStringLiteral("tableno")),
        fieldColumn(QStringLiteral("菜名"), 130, QStringLiteral("pluDescript")),
        {QStringLiteral("是否打印"), 70,
         [](const rt::Value& row, int) {
             // Anything but "T", a missing field too, counts as not printed. The red test below
             // repeats this condition negated, so the two must change together.
             return fieldText(row, QStringLiteral("isPrint")) == QLatin1String("T") ? QStringLiteral("已打印")
                                                                                     : QStringLiteral("未打印");
         },
         [](const rt::Value& row) { return fieldText(row, QStringLiteral("isPrint")) != QLatin1String("T"); }, {}},
        time("time0", QStringLiteral("点菜时间"), 110),
        time("time2", QStringLiteral("最近一次催菜时间"), 130),
        time("time1", QStringLiteral("划菜时间"), 110),
        fieldColumn(QStringLiteral("出单口"), 80, QStringLiteral("printers")),
    };
    return c;
}

} // namespace widgets
