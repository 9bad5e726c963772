#pragma once
// A rendered report as an Excel 97-2003 workbook (.xls): BIFF8 records
// (workbook globals with code page 1200, fonts, formats, cell formats, one
// shared string table continued in CONTINUE records past 8,224 bytes, one
// sheet per 65,536 rows) in the "Workbook" stream of an OLE2 compound file.
// A cell is a number only where the report holds a number that reads back
// exactly; every other text stays text. Texts falling into one cell are
// joined in reading order; the page and column headers stand once at the top.
#include "reportviewer/RenderedPage.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace reportviewer {

inline constexpr int kXlsRowsPerSheet = 65536;

// The BIFF8 stream alone (what goes into "Workbook").
QByteArray xlsWorkbookStream(const std::vector<RenderedPage>& pages);
// The whole .xls file; empty with `error` set when the compound file cannot be made.
QByteArray exportXls(const std::vector<RenderedPage>& pages, QString& error);

} // namespace reportviewer
