// The printing module: the system's printers and PDF files through the
// toolkit's QPrinter, behind the table of runtime/print/SystemPrinters.h.
#include "runtime/print/SystemPrinters.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

QStringList printerNames() { return QPrinterInfo::availablePrinterNames(); }

QString defaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

// The caller owns the returned device and ends it with close(). On failure the result is null and
// `error` holds the reason; on success `error` is left untouched.
QPagedPaintDevice* openPrinter(const QString& printerName, int copies, const QString& title, QString& error)
{
    const QPrinterInfo info =
        printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    // Catches both an unknown name and an empty name on a system without a default printer.
    if (info.isNull()) {
        error = printerName.isEmpty() ? QStringLiteral("no default printer")
                                      : QStringLiteral("no printer named ") + printerName;
        return nullptr;
    }
    auto* printer = new QPrinter(info, QPrinter::HighResolution);
    printer->setCopyCount(copies);
    if (!title.isEmpty())
        printer->setDocName(title);
    return printer;
}

QPagedPaintDevice* openPdfFile(const QString& filePath, const QString& title)
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(filePath);
    if (!title.isEmpty())
        printer->setDocName(title);
    return printer;
}

QRectF printableArea(QPagedPaintDevice& device)
{
    // The cast holds because both open functions create a QPrinter. pageRect() is offset by the
    // page margins, while painting starts at the printable corner, so the offset is removed: a
    // rectangle at (200, 150) sized 4000 x 6000 becomes (0, 0) with the same size.
    const QRectF area = static_cast<QPrinter&>(device).pageRect(QPrinter::DevicePixel);
    return area.translated(-area.topLeft());
}

void close(QPagedPaintDevice* device) { delete static_cast<QPrinter*>(device); }

} // namespace

// C linkage keeps the symbol name unmangled, so it can be looked up by name in the loaded module.
// The table is static and must not be freed.
extern "C" __attribute__((visibility("default"))) const rt::SystemPrinters* nolt_system_printers()
{
    static const rt::SystemPrinters table {rt::SystemPrinters::kVersion, printerNames, defaultPrinterName,
                                           openPrinter, openPdfFile, printableArea, close};
    return &table;
}
