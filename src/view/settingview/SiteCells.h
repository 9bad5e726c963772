/*
 * Binds the shared header and row classes to fixed column sets, so a list can name a cell class
 * that needs no constructor arguments. A header and its row cell match because they are built from
 * the same or a corresponding column function.
 */
#pragma once
// The list cells of the station-management and note-type pages.

#include "view/settingview/PrinterColumn.h"
#include "view/settingview/PrinterColumnsHeader.h"
#include "view/settingview/PrinterColumnsRenderer.h"

namespace views {

class SiteListHeaderRenderer : public PrinterColumnsHeader {
public:
    SiteListHeaderRenderer() : PrinterColumnsHeader(siteColumns()) { setWidth(400); setHeight(50); }
};
// The rows below this header come from SiteListRenderer, which uses siteColumns(), so a change to
// either column set has to be carried over to the other.
class SiteListHeaderNoteTypeRenderer : public PrinterColumnsHeader {
public:
    SiteListHeaderNoteTypeRenderer() : PrinterColumnsHeader(noteTypeColumns()) { setWidth(400); setHeight(50); }
};
// The row cell of both pages: 序号 (from 0), code, descript, pccodes.
class SiteListRenderer : public PrinterColumnsRenderer {
public:
    SiteListRenderer() : PrinterColumnsRenderer(siteColumns()) {}
};
// StationEntryRenderer reads the same stationEntryColumns(), so a column added there reaches
// titles and rows together. The outlet pair works alike.
class StationEntryHeader : public PrinterColumnsHeader {
public:
    StationEntryHeader() : PrinterColumnsHeader(stationEntryColumns()) {}
};
class StationEntryRenderer : public PrinterColumnsRenderer {
public:
    StationEntryRenderer() : PrinterColumnsRenderer(stationEntryColumns()) {}
};
class OutletEntryHeader : public PrinterColumnsHeader {
public:
    OutletEntryHeader() : PrinterColumnsHeader(outletEntryColumns()) {}
};
class OutletEntryRenderer : public PrinterColumnsRenderer {
public:
    OutletEntryRenderer() : PrinterColumnsRenderer(outletEntryColumns()) {}
};

} // namespace views
