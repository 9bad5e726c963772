#pragma once
// The print step of the print-server mode: one request of the print
// server's format per copy for a stored PDF. The requests go to `sink`
// (nothing by default: the print-server mode ends with the PDF stored).
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PrintUtil {
public:
    static inline const QString READER =
        QStringLiteral("C:/Program Files (x86)/FoxitReader431_chs/Foxit Reader.exe");
    static inline const QString NOT_SUPPORTED = QStringLiteral("此系统不支持");

    // The most copies one print makes: a count beyond it is a typing error,
    // not an order for the printer.
    static constexpr int MAX_COPIES = 9;
    // printFile once per copy, at least once and at most MAX_COPIES times;
    // driver and port are not used.
    static void printPdf(int printCount, const QString& pdfPath, const std::optional<QString>& printerName = {},
                         const std::optional<QString>& printerDriver = {},
                         const std::optional<QString>& printerPort = {});
    // The request of three fields: PRINTER, the path, the printer and "|FILE".
    // An absent printer (not an empty one) is the workstation's printer.
    static QStringList printFile(const QString& pdfPath, const std::optional<QString>& printerName);
    // Prints through the PDF reader (Windows only; elsewhere throws NOT_SUPPORTED).
    static void nativeProcessPrintPDF(const QString& pdfPath, const std::optional<QString>& printerName = {});

    static std::function<void(const QStringList& request)> sink;
    static void reset() { sink = {}; }
};
