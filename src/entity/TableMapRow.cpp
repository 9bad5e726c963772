/*
 * Turns a server answer into row objects that hold their cell array by shared pointer and look
 * texts up by position on demand. Both row classes read through the same helper, so a default-made
 * row without an array answers empty texts. Plain C++ copies of a row share the array, and a set()
 * on one shows in the other; call copy() first to change a row on its own.
 */
#include "entity/TableMapRow.h"

#include "runtime/value/Array.h"
#include "runtime/value/QueryRows.h"

namespace model {

namespace {

QString cellText(const std::shared_ptr<rt::Array>& cells, int position)
{
    if (!cells || position < 0) return QString();
    const rt::Value v = cells->at(std::size_t(position));
    return v.isNullOrUndefined() ? QString() : v.toString();
}

bool hasCell(const std::shared_ptr<rt::Array>& cells, int position)
{
    return cells && position >= 0 && std::size_t(position) < cells->length() &&
           !cells->at(std::size_t(position)).isNullOrUndefined();
}

template <class Row>
std::optional<std::vector<Row>> readRows(const rt::Value& answer)
{
    const auto list = answer.asArray();
    // No list gives nullopt, while an empty list goes on and gives an empty vector, so callers can
    // tell the two apart.
    if (!list) return std::nullopt;
    std::vector<Row> rows;
    rows.reserve(list->length());
    for (const auto& item : list->items()) rows.emplace_back(item);
    return rows;
}

} // namespace

TableMapRow::TableMapRow(const rt::Value& row) : m_cells(rt::QueryRows::cells(row)) {}

QString TableMapRow::at(int position) const { return cellText(m_cells, position); }

bool TableMapRow::has(int position) const { return hasCell(m_cells, position); }

TableMapRow TableMapRow::copy() const
{
    TableMapRow out;
    out.m_cells = m_cells ? m_cells->clone() : rt::Array::make();
    return out;
}

void TableMapRow::set(int position, const QString& value)
{
    if (!m_cells) m_cells = rt::Array::make();
    if (position < 0) return;
    // Fills the gap before the position: writing 5 into a row of 2 cells first puts empty texts at
    // 2, 3 and 4.
    for (std::size_t i = m_cells->length(); i < std::size_t(position); ++i) m_cells->setAt(i, rt::Value(QString()));
    m_cells->setAt(std::size_t(position), rt::Value(value));
}

bool TableMapRow::billFlag(BillFlag n) const
{
    if (!isInUse()) return false;
    // With flags "0110", Printed (3) reads mid(2, 1), which is "1", so it is set; a string that is
    // too short gives "" and so false.
    return billFlags().mid(int(n) - 1, 1) == QLatin1String("1");
}

TableMapRow::OrderMarker TableMapRow::orderMarker() const
{
    const QString mark = at(OrderMark);
    if (mark == QLatin1String("1")) return OrderMarker::Red;
    if (mark == QLatin1String("2")) return OrderMarker::Green;
    return OrderMarker::None;
}

QString TableMapRow::shownNote() const { return isReserved() || isInUse() ? at(Note) : QString(); }

LinkCandidateRow::LinkCandidateRow(const rt::Value& row) : m_cells(rt::QueryRows::cells(row)) {}

QString LinkCandidateRow::at(int position) const { return cellText(m_cells, position); }

std::optional<std::vector<TableMapRow>> readTableMapRows(const rt::Value& answer)
{
    return readRows<TableMapRow>(answer);
}

std::optional<std::vector<LinkCandidateRow>> readLinkCandidateRows(const rt::Value& answer)
{
    return readRows<LinkCandidateRow>(answer);
}

} // namespace model
