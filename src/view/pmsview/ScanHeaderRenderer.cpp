/*
 * Makes one title cell for each entry of scan::columns() and places them with the layout the rows
 * use, keeping titles and cells aligned.
 */
#include "view/pmsview/ScanHeaderRenderer.h"

#include "view/pmsview/ScanColumns.h"

namespace views {

ScanHeaderRenderer::ScanHeaderRenderer()
{
    setWidth(760);
    setHeight(40);
}

void ScanHeaderRenderer::createChildren()
{
    TabularHeader::createChildren();
    for (const auto& c : scan::columns())
        addTitleCell(c.title);
}

void ScanHeaderRenderer::layoutCells(double width, double height) { scan::layout(cellPointers(), width, height); }

} // namespace views
