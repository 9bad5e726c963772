#pragma once
// The texts of rendered pages as a grid, for the table exports: the texts
// standing at one height of a page make a row, and each distinct left edge
// over the whole report a column.
#include "reportviewer/RenderedPage.h"

#include <vector>

namespace reportviewer {

struct GridCell {
    int column = 0;
    const PlacedComponent* item = nullptr;
};

struct GridRow {
    int page = 0;
    std::vector<GridCell> cells;   // by column, in reading order within one
};

struct ReportGrid {
    int columns = 0;
    std::vector<GridRow> rows;

    static ReportGrid of(const std::vector<RenderedPage>& pages);
};

// Whether a cell is a number to be written as one: the report holds a
// number there (a sum, a count, a numeric value) and its text reads back
// from the double exactly. Every text stays text, digits only or not.
bool isNumberCell(const PlacedComponent& item, double* value);

} // namespace reportviewer
