#include "renderer/DetailColumns.h"

#include "ruvo/core/UIComponent.h"
#include "runtime/value/Value.h"

#include <QDateTime>

namespace widgets {

const DetailColumns& priceDetailColumns()
{
    static const DetailColumns c = {
        {QStringLiteral("账号"), QStringLiteral("accnt"), 110},   {QStringLiteral("桌号"), QStringLiteral("tableno"), 60},
        {QStringLiteral("菜名"), QStringLiteral("descript"), 170}, {QStringLiteral("数量"), QStringLiteral("number"), 60},
        {QStringLiteral("金额"), QStringLiteral("amount"), 70},    {QStringLiteral("折扣"), QStringLiteral("dsc"), 70},
        {QStringLiteral("服务费"), QStringLiteral("srv"), 70},     {QStringLiteral("税费"), QStringLiteral("tax"), 70},
        {QStringLiteral("实收"), QStringLiteral("net"), 80},
    };
    return c;
}

const DetailColumns& payDetailColumns()
{
    static const DetailColumns c = {
        {QStringLiteral("账号"), QStringLiteral("accnt"), 110},
        {QStringLiteral("代码"), QStringLiteral("paycode"), 60},
        {QStringLiteral("付款方式"), QStringLiteral("descript"), 110},
        {QStringLiteral("金额"), QStringLiteral("credit"), 70},
        {QStringLiteral("状态"), QStringLiteral("sta"), 50},
        {QStringLiteral("信息"), QStringLiteral("info2"), 100},
        {QStringLiteral("操作员"), QStringLiteral("createUser"), 70},
        {QStringLiteral("入账时间"), QStringLiteral("createDatetime"), 120, DetailColumn::DayAndTime},
        {QString(), QString(), 50},
    };
    return c;
}

QString detailColumnText(const DetailColumn& column, const rt::Value& row)
{
    if (column.field.isEmpty() || !row.isObject())
        return QString();
    const rt::Value v = row.get(column.field);
    if (v.isNullOrUndefined())
        return QString();
    if (column.format == DetailColumn::DayAndTime)
        return v.isDate() ? v.asDate().toLocalTime().toString(QStringLiteral("MM-dd HH:mm:ss")) : v.toString();
    return v.toString();
}

void layoutDetailColumns(const DetailColumns& columns, const std::vector<ruvo::UIComponent*>& cells, double width,
                         double height)
{
    double total = 0;
    for (const auto& c : columns)
        total += c.width;
    double x = 0;
    for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i) {
        const double w = total > 0 ? columns[i].width * width / total : 0;
        cells[i]->setX(x);
        cells[i]->setY(0);
        cells[i]->setWidth(w);
        cells[i]->setHeight(height);
        x += w;
    }
}

} // namespace widgets
