/*
 * Builds the server query for each use of the table rows and delivers the rows read from the
 * answer. Each factory starts from base, directly or through forLineTransfer, and changes the
 * fields that differ. send passes eight fields to the server, while keepState and withoutTable
 * stay on the client, where load applies them through kept once the answer is in;
 * loadLinkCandidates applies no such filter.
 */
#include "service/TableMapQuery.h"

#include "service/PosResFacade.h"

#include <QStringList>

namespace {

// Every argument travels as text, an unset one as "".
QString arg(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// The eight values are positional. No fault callback is passed, so a failed request does not reach
// the caller of load or loadLinkCandidates.
void send(const TableMapQuery& q, ResultHandler success)
{
    PosResFacade::getTableMap(arg(q.hotelGroupId), arg(q.hotelId), arg(q.bizDate), arg(q.shift), arg(q.pccode),
                              arg(q.status), arg(q.type), arg(q.flag), std::move(success));
}

} // namespace

TableMapQuery TableMapQuery::base(const TableMapSession& s)
{
    TableMapQuery q;
    q.hotelGroupId = s.hotelGroupId;
    q.hotelId = s.hotelId;
    // An invalid date becomes a null string, which arg turns into "" when the query is sent.
    q.bizDate = s.bizDate.isValid() ? s.bizDate.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    q.shift = s.shift;
    q.pccode = kAll;
    q.type = kAll;
    q.flag = kFullRow;
    return q;
}

TableMapQuery TableMapQuery::forTableMap(const TableMapSession& s, const QStringList& outlets, const QString& status,
                                         const QString& tableType)
{
    TableMapQuery q = base(s);
    // Several outlets share one field, so {"A", "B"} becomes "A,B"; an empty list asks for kAll.
    q.pccode = outlets.isEmpty() ? kAll : outlets.join(QLatin1Char(','));
    q.status = status;
    q.type = tableType.isEmpty() ? kAll : tableType;
    return q;
}

TableMapQuery TableMapQuery::forChangeTable(const TableMapSession& s, const QString& pccode)
{
    TableMapQuery q = base(s);
    q.pccode = pccode;
    q.keepState = model::TableMapRow::kFree;
    return q;
}

TableMapQuery TableMapQuery::forAuxiliaryTables(const TableMapSession& s, const QString& pccode,
                                                const QString& openedTable)
{
    TableMapQuery q = base(s);
    q.pccode = pccode;
    // The free state is asked of the server and tested again in kept, whereas forChangeTable
    // leaves the status alone and relies on kept.
    q.status = model::TableMapRow::kFree;
    q.keepState = model::TableMapRow::kFree;
    q.withoutTable = openedTable;
    return q;
}

TableMapQuery TableMapQuery::forStagedHandOver(const TableMapSession& s, const QString& pccode)
{
    TableMapQuery q = base(s);
    q.pccode = pccode.isEmpty() ? kAll : pccode;
    q.keepState = model::TableMapRow::kInUse;
    return q;
}

TableMapQuery TableMapQuery::forLineTransfer(const TableMapSession& s)
{
    TableMapQuery q = base(s);
    q.keepState = model::TableMapRow::kInUse;
    return q;
}

TableMapQuery TableMapQuery::forDishCopy(const TableMapSession& s, const QString& ownTable)
{
    TableMapQuery q = forLineTransfer(s);
    q.withoutTable = ownTable;
    return q;
}

TableMapQuery TableMapQuery::forReservationTables(const TableMapSession& s, const QString& reservationShift,
                                                  const QString& reservationPccode)
{
    TableMapQuery q = base(s);
    // Keeps the part before the first hyphen: "2-Evening" gives "2", and a text without a hyphen
    // is kept whole. It replaces the session's shift set by base.
    q.shift = reservationShift.section(QLatin1Char('-'), 0, 0);
    q.pccode = reservationPccode.section(QLatin1Char('-'), 0, 0);
    q.status = model::TableMapRow::kFree;
    q.keepState = model::TableMapRow::kFree;
    return q;
}

TableMapQuery TableMapQuery::forLinkDialog(const TableMapSession& s, const model::TableMapRow& chosen)
{
    TableMapQuery q = base(s);
    q.status = chosen.state();
    // In this query the type field carries the chosen row's accnt() instead of a table type.
    q.type = chosen.accnt();
    q.flag = kLinkCandidates;
    return q;
}

std::vector<model::TableMapRow> TableMapQuery::kept(std::vector<model::TableMapRow> rows) const
{
    if (keepState.isEmpty() && withoutTable.isEmpty()) return rows;
    std::vector<model::TableMapRow> out;
    for (auto& row : rows) {
        // A row without a state fails whenever a state is wanted. Both tests run before the row is
        // moved from, and rows that pass keep their order.
        if (!keepState.isEmpty() && (!row.hasState() || row.state() != keepState)) continue;
        if (!withoutTable.isEmpty() && row.tableCode() == withoutTable) continue;
        out.push_back(std::move(row));
    }
    return out;
}

void TableMapQuery::load(const TableMapQuery& q, std::function<void(std::vector<model::TableMapRow>)> rows)
{
    // The query is captured by value because the answer may come after the caller's q is gone, and
    // its filter is still needed then.
    send(q, [q, rows = std::move(rows)](rt::ResultEvent& e) {
        auto read = model::readTableMapRows(e.result());
        // If the reader yields nothing, the callback is not called at all, so a caller cannot
        // count on it as an end signal.
        if (read && rows) rows(q.kept(std::move(*read)));
    });
}

void TableMapQuery::loadLinkCandidates(const TableMapQuery& q,
                                       std::function<void(std::vector<model::LinkCandidateRow>)> rows)
{
    send(q, [rows = std::move(rows)](rt::ResultEvent& e) {
        auto read = model::readLinkCandidateRows(e.result());
        if (read && rows) rows(std::move(*read));
    });
}
