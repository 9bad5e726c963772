/*
 * Holds the column set of the scan-payment list and turns a record into the texts of its cells.
 * Header and row both count their cells from columns() and place them through layout, so rowTexts
 * must yield one text per column in the same order.
 */
#include "view/pmsview/ScanColumns.h"

#include "renderer/TextColumns.h"
#include "runtime/value/Object.h"

namespace views::scan {

namespace {
QString field(const rt::Value& record, const char* name)
{
    const rt::Value v = record.get(QString::fromLatin1(name));
    return v.isNullOrUndefined() ? QString() : v.toString();
}
} // namespace

const std::vector<Column>& columns()
{
    // The widths add up to 760, the width that the header and the row renderer set for themselves.
    // PAY_COLUMN and ACCOUNT_COLUMN are positions in this table and must move with it.
    static const std::vector<Column> c = {
        {QStringLiteral("序号"), 30}, {QStringLiteral("渠道"), 50},  {QStringLiteral("单号"), 110},
        {QStringLiteral("描述"), 180}, {QStringLiteral("金额"), 60}, {QStringLiteral("支付"), 30},
        {QStringLiteral("账务"), 30}, {QStringLiteral("工号"), 70},  {QStringLiteral("交易号"), 200},
    };
    return c;
}

QString statusLabel(const QString& status)
{
    return status == QLatin1String("SUCCESS") ? QStringLiteral("成功") : QStringLiteral("失败");
}

QStringList rowTexts(const rt::Value& record, int position)
{
    QStringList t;
    t << QString::number(position + 1);
    // Without a record the list is padded to the full column count, so a cell index means the same
    // in both cases.
    if (!record.asObject()) {
        for (std::size_t i = 1; i < columns().size(); ++i)
            t << QString();
        return t;
    }
    // Any channel but these two, a missing one included, is shown as "其他".
    const QString channel = field(record, "scan_channel");
    t << (channel == QLatin1String("WEIXIN")   ? QStringLiteral("微信")
          : channel == QLatin1String("ALIPAY") ? QStringLiteral("支付宝")
                                               : QStringLiteral("其他"));
    t << field(record, "rsv_no") << field(record, "descript") << field(record, "fee")
      << statusLabel(field(record, "pay_status")) << statusLabel(field(record, "account_status"))
      << field(record, "empno") << field(record, "trade_no");
    return t;
}

unsigned amountColour(const rt::Value& record)
{
    // Only the presence of a refund number counts; neither the status nor the amount is looked at.
    return field(record, "refund_id").isEmpty() ? 0x00BB00 : 0xFF0000;
}

void layout(const std::vector<ruvo::UIComponent*>& cells, double width, double height)
{
    std::vector<double> widths;
    for (const auto& c : columns())
        widths.push_back(c.width);
    widgets::layoutColumns(widths, cells, width, height);
}

} // namespace views::scan
