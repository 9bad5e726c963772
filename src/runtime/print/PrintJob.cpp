#include "runtime/print/PrintJob.h"

#include "runtime/display/BitmapData.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QDir>

namespace rt {

void PrintJob::addPage(const BitmapData& page)
{
    m_pages.append(page.image());
}

QStringList PrintJob::printerNames() { return QPrinterInfo::availablePrinterNames(); }

QString PrintJob::defaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

bool PrintJob::print(const QString& printerName, int copies)
{
    m_error.clear();
    if (m_pages.isEmpty()) {
        m_error = QStringLiteral("nothing to print");
        return false;
    }
    const QPrinterInfo info =
        printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) {
        m_error = printerName.isEmpty() ? QStringLiteral("no default printer")
                                        : QStringLiteral("no printer named ") + printerName;
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setCopyCount(qMax(1, copies));
    return paint(printer);
}

bool PrintJob::writePdf(const QString& filePath)
{
    m_error.clear();
    if (m_pages.isEmpty()) {
        m_error = QStringLiteral("nothing to print");
        return false;
    }
    if (filePath.isEmpty() || !QDir().mkpath(QFileInfo(filePath).absolutePath())) {
        m_error = QStringLiteral("cannot write the file");
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(filePath);
    return paint(printer);
}

bool PrintJob::paint(QPrinter& printer)
{
    if (!m_title.isEmpty())
        printer.setDocName(m_title);
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_error = QStringLiteral("the printer refused the job");
        return false;
    }
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            m_error = QStringLiteral("the printer refused a page");
            painter.end();
            return false;
        }
        const QImage& page = m_pages.at(i);
        const QRectF area = printer.pageRect(QPrinter::DevicePixel).translated(
            -printer.pageRect(QPrinter::DevicePixel).topLeft());
        if (page.isNull())
            continue;
        QSizeF size = page.size();
        size.scale(area.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(area.topLeft(), size), page);
    }
    if (!painter.end()) {
        m_error = QStringLiteral("the job did not finish");
        return false;
    }
    return true;
}

} // namespace rt
