/*
 * Defines the columns of the bill list once and builds a clickable header from them. Each column
 * turns a row value and its index into text, and some also carry a click name. When a header cell
 * with such a name is pressed, the header sends a sort event holding that name; the sorting itself
 * is left to the listener.
 */
#include "view/tableselectview/pages/BillListColumns.h"

#include "event/BillListSortEvent.h"
#include "util/DateUtils.h"
#include "view/PopUpParts.h"
#include "runtime/value/Object.h"

namespace views {

using widgets::fieldColumn;

const widgets::TextColumns& billListColumns()
{
    // Built on the first call and shared afterwards, so each user of the reference sees the same
    // columns in the same order.
    static const widgets::TextColumns c = [] {
        widgets::TextColumns cols;
        // The index counts from 0, so the first row shows 1. It is the row's position, not a field
        // of the bill.
        cols.push_back({QStringLiteral("序号"), 40, [](const rt::Value&, int index) { return QString::number(index + 1); },
                        {}, {}});
        cols.push_back(fieldColumn(QStringLiteral("账号"), 95, QStringLiteral("accnt")));
        cols.push_back(fieldColumn(QStringLiteral("桌号"), 85, QStringLiteral("exttableno")));
        auto charge = fieldColumn(QStringLiteral("消费金额"), 70, QStringLiteral("charge"));
        charge.clickEvent = QStringLiteral("charge");
        cols.push_back(charge);
        auto credit = fieldColumn(QStringLiteral("付款金额"), 70, QStringLiteral("credit"));
        credit.clickEvent = QStringLiteral("credit");
        cols.push_back(credit);
        cols.push_back(fieldColumn(QStringLiteral("状态"), 40, QStringLiteral("sta")));
        cols.push_back(fieldColumn(QStringLiteral("备注信息"), 70, QStringLiteral("info")));
        cols.push_back({QStringLiteral("付款方式"), 120,
                        [](const rt::Value& row, int) {
                            const QString pay = fieldText(row, QStringLiteral("paycode"));
                            const QString info = fieldText(row, QStringLiteral("accntinfo"));
                            // Blank info is left out; otherwise it is appended untrimmed, so
                            // "CASH" and " 12" give "CASH 12".
                            return info.trimmed().isEmpty() ? pay : pay + info;
                        },
                        {}, {}});
        cols.push_back(fieldColumn(QStringLiteral("班次"), 40, QStringLiteral("shift")));
        cols.push_back(fieldColumn(QStringLiteral("操作员"), 55, QStringLiteral("modifyUser")));
        widgets::TextColumn time{QStringLiteral("修改时间"), 120,
                                 [](const rt::Value& row, int) {
                                     const auto o = row.asObject();
                                     // A row that is no object gives an empty cell.
                                     return o ? DateUtils::format(o->get(QStringLiteral("modifyDatetime")),
                                                                  QStringLiteral("YY-MM-DD JJ:NN:SS"))
                                              : QString();
                                 },
                                 {}, QStringLiteral("modifyDatetime")};
        cols.push_back(time);
        return cols;
    }();
    return c;
}

BillListHeaderRenderer::BillListHeaderRenderer() : widgets::TextColumnsHeader(billListColumns())
{
    setHeight(34);
    addEventListener(HEADER_CLICK, [this](rt::Event&) {
        // Columns without a click name leave this empty, so pressing them sends nothing.
        if (lastClickEvent().isEmpty())
            return;
        auto e = std::make_shared<model::BillListSortEvent>(SORT_EVENT);
        e->sortItem = lastClickEvent();
        dispatchEvent(e);
    });
}

void BillListHeaderRenderer::createChildren()
{
    // The base call has to come first, because it creates the cells the loop goes through.
    widgets::TextColumnsHeader::createChildren();
    // each press sorts: quick presses are not taken as a double click
    for (const auto& c : cells())
        c->setDoubleClickEnabled(false);
}

} // namespace views
