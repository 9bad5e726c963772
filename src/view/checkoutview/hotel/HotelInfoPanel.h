#pragma once
// The checkout screen's room and city-ledger info panel: the form in its
// pmsAdd slot, shown in its first fill group. Nothing happens while the
// screen has neither.

#include <QString>

#include <initializer_list>
#include <utility>

namespace rt {
class Value;
}

namespace views::hotelpanel {

void write(const QString& field, const QString& value);
// The row's fields into the panel; each pair names the panel's field, then the row's.
void fill(const rt::Value& row, std::initializer_list<std::pair<const char*, const char*>> fields);
void show(bool shown);

} // namespace views::hotelpanel
