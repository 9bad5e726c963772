#include "posInterface/PrintUtil.h"

#include "posInterface/JuskInfoConstant.h"
#include "posInterface/PrinterUtil.h"
#include "runtime/process/Process.h"

#include <algorithm>
#include <stdexcept>

std::function<void(const QStringList&)> PrintUtil::sink;

void PrintUtil::printPdf(int printCount, const QString& pdfPath, const std::optional<QString>& printerName,
                         const std::optional<QString>& printerDriver, const std::optional<QString>& printerPort)
{
    (void)printerDriver;
    (void)printerPort;
    for (int i = 0; i < std::clamp(printCount, 1, MAX_COPIES); ++i)
        printFile(pdfPath, printerName);
}

QStringList PrintUtil::printFile(const QString& pdfPath, const std::optional<QString>& printerName)
{
    const QString printer = printerName ? *printerName : PrinterUtil::getPrinter().printerName();
    const QStringList request = {JuskInfoConstant::PRINTER, pdfPath,
                                 printer + JuskInfoConstant::MSG_DATA_DELIMIT + JuskInfoConstant::FILE};
    if (sink)
        sink(request);
    return request;
}

void PrintUtil::nativeProcessPrintPDF(const QString& pdfPath, const std::optional<QString>& printerName)
{
    if (!rt::process::isWindows())
        throw std::runtime_error(NOT_SUPPORTED.toStdString());
    const QString printer = printerName ? *printerName : PrinterUtil::getPrinter().printerName();
    rt::process::start(READER, {QStringLiteral("/t"), pdfPath, printer});
}
