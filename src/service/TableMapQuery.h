#pragma once
// The one table-map request (getTableMap of PosResFacade) with its eight
// arguments as each caller passes them, and the rows each caller keeps.
//
//   auto q = TableMapQuery::forChangeTable(session, row.pccode());
//   TableMapQuery::load(q, [](std::vector<model::TableMapRow> rows) { ... });
//
// Arguments 1 to 3 and the login shift come from the session the caller
// hands in; the service layer does not reach into the shell.

#include "entity/TableMapRow.h"
#include "service/FacadeSupport.h"

#include <QDate>

#include <functional>

struct TableMapSession {
    QString hotelGroupId;
    QString hotelId;
    QDate bizDate;
    QString shift;   // the shift chosen at login
};

class TableMapQuery {
public:
    static inline const QString kAll = QStringLiteral("all");
    static inline const QString kFullRow = QStringLiteral("2");
    static inline const QString kLinkCandidates = QStringLiteral("4");

    QString hotelGroupId;
    QString hotelId;
    QString bizDate;   // "YYYY-MM-DD"
    QString shift;
    QString pccode;    // "all", one outlet code or several joined by ","
    QString status;    // "" every state, "0" free, "1" reserved, "2" in use
    QString type;      // flag "2": a table-type code or "all"; flag "4": the chosen bill
    QString flag;      // "2" or "4"

    // Rows kept by the caller: all (empty), or those whose state is `keepState`,
    // without the table `withoutTable`.
    QString keepState;
    QString withoutTable;

    // The table map: outlet filter, state tab and table-type filter.
    static TableMapQuery forTableMap(const TableMapSession& s, const QStringList& outlets, const QString& status,
                                     const QString& tableType);
    // The change-table dialog: the free tables of the bill's outlet.
    static TableMapQuery forChangeTable(const TableMapSession& s, const QString& pccode);
    // The open-table form's auxiliary tables: free tables of the outlet but the one opened.
    static TableMapQuery forAuxiliaryTables(const TableMapSession& s, const QString& pccode, const QString& openedTable);
    // Staged-order hand-over: tables in use of "all" or the chosen outlet.
    static TableMapQuery forStagedHandOver(const TableMapSession& s, const QString& pccode);
    // Line transfer (single and batch): every table in use.
    static TableMapQuery forLineTransfer(const TableMapSession& s);
    // Dish copy: every table in use but the bill's own.
    static TableMapQuery forDishCopy(const TableMapSession& s, const QString& ownTable);
    // Reservation table assignment: the reservation's shift and outlet, each
    // the text before the first "-" of the reservation's field.
    static TableMapQuery forReservationTables(const TableMapSession& s, const QString& reservationShift,
                                              const QString& reservationPccode);
    // The link dialog: candidates for the chosen table's bill.
    static TableMapQuery forLinkDialog(const TableMapSession& s, const model::TableMapRow& chosen);

    // The rows this caller keeps, in the order received. A row without a
    // state is dropped when a state is kept.
    std::vector<model::TableMapRow> kept(std::vector<model::TableMapRow> rows) const;

    // Sends the request (busy mask, no fault callback of its own: a fault takes
    // the general fault path). The callback runs only for an answer that is a
    // list; any other answer leaves the caller as it was.
    static void load(const TableMapQuery& q, std::function<void(std::vector<model::TableMapRow>)> rows);
    static void loadLinkCandidates(const TableMapQuery& q,
                                   std::function<void(std::vector<model::LinkCandidateRow>)> rows);

private:
    static TableMapQuery base(const TableMapSession& s);
};
