#pragma once
// The system's printers, as the printing module offers them. The module
// (libnoltprinters.so, in the modules' folder beside the program) holds all
// of the toolkit's printing support, which brings in the toolkit's widget
// library: loaded at the first print, so a program that does not print never
// maps either. Its one C entry point, kSystemPrintersEntry, answers the table
// below; the runtime and the module share the toolkit's own libraries, so
// the toolkit's types pass between them as they are.
#include <QRectF>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace rt {

struct SystemPrinters {
    // Bumped whenever the table changes, so an older module is refused.
    static constexpr int kVersion = 1;
    int version = kVersion;
    QStringList (*printerNames)() = nullptr;
    QString (*defaultPrinterName)() = nullptr;
    // A high-resolution device printing `copies` copies on the printer of
    // that name ("" for the default), the job named `title`; nullptr with
    // the reason in `error` when there is no such printer.
    QPagedPaintDevice* (*openPrinter)(const QString& printerName, int copies, const QString& title,
                                      QString& error) = nullptr;
    // A high-resolution device writing a PDF file at that path.
    QPagedPaintDevice* (*openPdfFile)(const QString& filePath, const QString& title) = nullptr;
    // The device's printable area, in its pixels, from (0, 0).
    QRectF (*printableArea)(QPagedPaintDevice& device) = nullptr;
    // Ends the device made by openPrinter or openPdfFile.
    void (*close)(QPagedPaintDevice* device) = nullptr;
};

inline constexpr char kSystemPrintersEntry[] = "nolt_system_printers";
inline constexpr char kSystemPrintersModule[] = "libnoltprinters.so";

// The module's table, loaded at the first call; nullptr, with the reason in
// `error`, when the module is missing or cannot be loaded.
const SystemPrinters* systemPrinters(QString* error = nullptr);

} // namespace rt
