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
    std::vector<GridCell> cells;   // by column
};

struct ReportGrid {
    int columns = 0;
    std::vector<GridRow> rows;

    static ReportGrid of(const std::vector<RenderedPage>& pages);
};

// Whether a cell's text is a number to be written as one (fields and
// totals; a text with leading zeros such as a code stays text).
bool isNumberCell(const PlacedComponent& item, double* value);

} // namespace reportviewer
