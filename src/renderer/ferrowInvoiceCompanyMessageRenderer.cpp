/*
 * Defines the column table that the invoice-title header and its rows share, with a helper that
 * joins two record fields into one column.
 */
#include "renderer/ferrowInvoiceCompanyMessageRenderer.h"

namespace widgets {

namespace {
TextColumn joined(const QString& title, double width, const QString& a, const QString& b)
{
    return {title, width,
            [a, b](const rt::Value& row, int) {
                // Without this test a row with no record would still show the joining blank.
                if (row.isNullOrUndefined()) return QString();
                return fieldText(row, a) + QLatin1Char(' ') + fieldText(row, b);
            },
            {}, {}};
}
} // namespace

const TextColumns& ferrowCompanyColumns()
{
    // Built once and kept: header and rows hold a reference to the table, so it has to outlive
    // them.
    static const TextColumns c = {
        {QStringLiteral("序号"), 50, [](const rt::Value&, int i) { return QString::number(i); }, {}, {}},
        fieldColumn(QStringLiteral("公司名称"), 180, QStringLiteral("customerName")),
        fieldColumn(QStringLiteral("税号"), 170, QStringLiteral("customerTaxpayerId")),
        joined(QStringLiteral("公司地址/电话"), 270, QStringLiteral("customerAddress"), QStringLiteral("customerPhone")),
        joined(QStringLiteral("开户行以及账号"), 270, QStringLiteral("customerBank"), QStringLiteral("customerBankAccount")),
    };
    return c;
}

} // namespace widgets
