#pragma once
// Parameters into a report: the map's values set on the template's
// variables, and written into the SQL text of one variable as SQL literals.
#include "reportviewer/Report.h"

#include "runtime/value/Value.h"

#include <QString>
#include <vector>

namespace reportviewer {

// The own properties of a parameter map, in their order (none for a value
// that is not an object).
std::vector<std::pair<QString, rt::Value>> parameterEntries(const rt::Value& map);

// Every "$P{name}" of `sql` replaced, in one pass, by the literal of that
// parameter's value: SqlText::literal of its text, or the bare null of an
// absent value. Throws std::invalid_argument for a value no literal can hold
// (NUL).
QString writeParameters(const QString& sql, const std::vector<std::pair<QString, rt::Value>>& params);

// Sets the variables of `report` from `map` and answers the text of the
// variable `sqlVariable` with the parameters written in ("" when there is no
// such variable or it is empty). Throws as writeParameters.
QString applyParameters(Report& report, const rt::Value& map, const QString& sqlVariable);

} // namespace reportviewer
