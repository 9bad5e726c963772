#pragma once
// The positional rows the server answers to getTableMap, one row per table.
// The flag argument picks the shape: "2" the full row of a table with its
// state and the bill or reservation on it, "4" a link candidate, one per open
// bill. Rows are lists of texts read by position (counted from 0); the bill
// flag string of the full row is read by character, counted from 1.

#include "runtime/value/Value.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace rt {
class Array;
}

namespace model {

class TableMapRow {
public:
    // Positions of the full row.
    enum Position {
        HotelGroupId = 0,
        HotelId = 1,
        Pccode = 2,
        TableCode = 6,
        TableDescript = 7,
        State = 8,
        StateName = 9,
        Accnt = 10,
        BillFlags = 11,
        LinkGroup = 12,
        LinkMark = 13,
        OrderMark = 14,
        ServerCode = 15,
        Note = 16,
        Warning = 17,
        WeChat = 18,
    };
    static constexpr int kPositions = 19;

    static inline const QString kFree = QStringLiteral("0");
    static inline const QString kReserved = QStringLiteral("1");
    static inline const QString kInUse = QStringLiteral("2");

    // Characters of the bill flag string, counted from 1.
    enum BillFlag { HeadChefArranges = 1, ServerMark = 2, Printed = 3, TimedDishes = 4 };
    enum class OrderMarker { None, Red, Green };

    TableMapRow() = default;
    // The row as the server sent it (a list, or anything the runtime reads as one).
    explicit TableMapRow(const rt::Value& row);

    // The text at a position; "" when the position is missing or null.
    QString at(int position) const;
    bool has(int position) const;
    // The row itself, shared: a copy made with copy() does not change it.
    const std::shared_ptr<rt::Array>& cells() const { return m_cells; }
    TableMapRow copy() const;
    void set(int position, const QString& value);

    QString hotelGroupId() const { return at(HotelGroupId); }
    QString hotelId() const { return at(HotelId); }
    QString pccode() const { return at(Pccode); }
    QString tableCode() const { return at(TableCode); }
    QString tableDescript() const { return at(TableDescript); }
    QString state() const { return at(State); }
    bool hasState() const { return has(State); }
    bool isFree() const { return state() == kFree; }
    bool isReserved() const { return state() == kReserved; }
    bool isInUse() const { return state() == kInUse; }
    // A state other than "0", "1" and "2": drawn like a reserved table, no footer buttons.
    bool hasOtherState() const { return !isFree() && !isReserved() && !isInUse(); }
    QString stateName() const { return at(StateName); }
    // The bill number when in use, the reservation number when reserved.
    QString accnt() const { return at(Accnt); }
    QString billFlags() const { return at(BillFlags); }
    // Character n (from 1) of the bill flag string is "1"; read only in state "2".
    bool billFlag(BillFlag n) const;
    QString linkGroup() const { return at(LinkGroup); }
    bool isLinked() const { return !linkGroup().isEmpty(); }
    bool showsLinkIcon() const { return at(LinkMark) == QLatin1String("0"); }
    OrderMarker orderMarker() const;
    QString serverCode() const { return at(ServerCode); }
    // The note in parentheses after the table code: only for reserved and in-use tables.
    QString shownNote() const;
    bool hasWarning() const { return at(Warning) == QLatin1String("1"); }
    bool hasWeChatOrder() const { return at(WeChat) == QLatin1String("1"); }

private:
    std::shared_ptr<rt::Array> m_cells;
};

class LinkCandidateRow {
public:
    enum Position { TableCode = 0, TableDescript = 1, Accnt = 2, LinkGroup = 3, Pccode = 4 };
    static constexpr int kPositions = 5;

    LinkCandidateRow() = default;
    explicit LinkCandidateRow(const rt::Value& row);

    QString at(int position) const;
    QString tableCode() const { return at(TableCode); }
    QString tableDescript() const { return at(TableDescript); }
    QString accnt() const { return at(Accnt); }
    QString linkGroup() const { return at(LinkGroup); }
    QString pccode() const { return at(Pccode); }

private:
    std::shared_ptr<rt::Array> m_cells;
};

// The rows of an answer, as an array or a collection; nullopt when the answer
// is no list at all (a screen then keeps what it shows).
std::optional<std::vector<TableMapRow>> readTableMapRows(const rt::Value& answer);
std::optional<std::vector<LinkCandidateRow>> readLinkCandidateRows(const rt::Value& answer);

} // namespace model
