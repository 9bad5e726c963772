#pragma once
// What the rows made of cells read from their cells.

#include "ruvo/core/UIComponent.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace widgets {

// The cells' labels, left to right.
template <class Cell>
QStringList cellLabels(const std::vector<std::shared_ptr<Cell>>& cells)
{
    QStringList out;
    for (const auto& c : cells)
        out << c->label();
    return out;
}

// The cells as components, for the column layouts.
template <class Cell>
std::vector<ruvo::UIComponent*> cellComponents(const std::vector<std::shared_ptr<Cell>>& cells)
{
    std::vector<ruvo::UIComponent*> out;
    for (const auto& c : cells)
        out.push_back(c.get());
    return out;
}

} // namespace widgets
