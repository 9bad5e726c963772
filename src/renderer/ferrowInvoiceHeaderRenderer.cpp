/*
 * Defines the two column tables of the invoice lists, each used by a header and its row renderer.
 * Small helpers make the columns whose text is computed or left empty; the others show a record
 * field as it stands. Both tables are built on first use and then kept, because the renderers
 * store references to them.
 */
#include "renderer/ferrowInvoiceHeaderRenderer.h"

#include "dto/FerrowBusinessItemDto.h"
#include "entity/InvoiceRules.h"

namespace widgets {

namespace {
TextColumn indexColumn()
{
    // The number comes from the list position and not from the record; the first row shows 0.
    return {QStringLiteral("序号"), 50, [](const rt::Value&, int i) { return QString::number(i); }, {}, {}};
}
TextColumn remainingColumn(const QString& title, double width)
{
    return {title, width,
            [](const rt::Value& row, int) {
                const auto item = row.as<model::FerrowBusinessItemDto>();
                // A row that holds no such item gives an empty text.
                return item ? model::invoiceRemaining(*item) : QString();
            },
            {}, {}};
}
TextColumn blank(const QString& title, double width)
{
    return {title, width, [](const rt::Value&, int) { return QString(); }, {}, {}};
}
} // namespace

const TextColumns& ferrowInvoiceColumns()
{
    static const TextColumns c = {
        indexColumn(),
        fieldColumn(QStringLiteral("项目"), 150, QStringLiteral("itemDesc")),
        fieldColumn(QStringLiteral("消费金额"), 90, QStringLiteral("charge")),
        fieldColumn(QStringLiteral("已开发票"), 90, QStringLiteral("hasInvoiceMoney")),
        remainingColumn(QStringLiteral("剩余可开"), 90),
    };
    return c;
}

const TextColumns& ferrowInvoiceColumns2()
{
    // The order matters: ferrowInvoiceListRenderer2 lays its inputs over positions 6 and 7, the
    // two blank columns, so a column inserted before them would shift the inputs.
    static const TextColumns c = {
        indexColumn(),
        fieldColumn(QStringLiteral("项目"), 150, QStringLiteral("itemDesc")),
        fieldColumn(QStringLiteral("已开金额"), 90, QStringLiteral("hasInvoiceMoney")),
        remainingColumn(QStringLiteral("可以使用的金额"), 120),
        fieldColumn(QStringLiteral("税率"), 70, QStringLiteral("commission")),
        fieldColumn(QStringLiteral("税额"), 80, QStringLiteral("chargeTax")),
        blank(QStringLiteral("数量"), 90),
        blank(QStringLiteral("开票金额"), 110),
    };
    return c;
}

} // namespace widgets
