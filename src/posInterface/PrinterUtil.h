#pragma once
// The runtime's print job bound to the printer chosen for the workstation
// (setting "printer"; empty for the system's default), and the page layout
// of a visual component over as many pages as it needs.
//
// - One print job serves the whole process; every PrinterUtil works on it.
// - The runtime shows no print dialog: start() and start2() begin a fresh
//   job on pages of PAGE_WIDTH × PAGE_HEIGHT (A4 in points), and each page
//   is scaled to the printable area when printed.
#include "runtime/print/PrintJob.h"

#include <QString>

namespace ruvo {
class UIComponent;
}

class PrinterUtil {
public:
    static constexpr double PAGE_WIDTH = 595;
    static constexpr double PAGE_HEIGHT = 842;

    // The shared job and the printer it goes to.
    struct Printer {
        rt::PrintJob job;
        QString chosen;  // the last non-empty "printer" setting
        // The chosen printer, otherwise the system's default.
        QString printerName() const { return chosen.isEmpty() ? rt::PrintJob::defaultPrinterName() : chosen; }
    };

    // The shared job; takes the "printer" setting when it is not empty.
    static Printer& getPrinter();
    // Whether the setting "flashprint" is "Y".
    static bool isFlashPrint();
    // Drops the shared job (program state reset).
    static void reset();

    PrinterUtil();

    // Begins a fresh job; answers whether printing may go on, and takes the
    // page size of the job.
    bool start();
    bool start2(const QString& uiOptions = {}, bool showPrintDialog = true);
    // Adds the pages that show obj, laid out by scaleType: "showAll",
    // "fillPage", "none", "matchHeight" or "matchWidth" (also any other value).
    void addObject(ruvo::UIComponent& obj, const QString& scaleType = QStringLiteral("showAll"));
    // Sends the added pages to the printer; false, with the reason in
    // error(), when it refuses them.
    bool send();
    // Writes the added pages as a PDF file instead.
    bool writePdf(const QString& filePath);
    // Abandons the job.
    void terminate();
    QString error() const { return m_error; }

    double pageWidth() const { return m_pageWidth; }
    double pageHeight() const { return m_pageHeight; }
    bool printAsBitmap = true;

    static double scaleFactor(const QString& scaleType, double pageWidth, double pageHeight, double width,
                              double height);

private:
    Printer& m_printer;
    double m_pageWidth = 0;
    double m_pageHeight = 0;
    QString m_error;
};
