#pragma once
// What the list cells share.

#include <QString>

namespace rt { class Graphics; class Value; }

namespace widgets {

// Whether the datum is an object with the field `f`.
bool hasField(const rt::Value& v, const QString& f);
// The datum's field `f` as text; "" when it has no such field or it is null.
QString fieldText(const rt::Value& v, const QString& f);
// The faint line under a cell.
void drawSeparator(rt::Graphics& g, double w, double h);
// The cell's background: theme blue when selected, clear otherwise.
void fillSelected(rt::Graphics& g, double w, double h, bool selected);

} // namespace widgets
