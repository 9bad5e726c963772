/*
 * Sends the collected pages to a printer, a file or memory. Each way first clears the last error
 * and refuses an empty job, then opens its device and leaves the drawing to paint(). The two PDF
 * ways afterwards pass the finished bytes through withPdfFaceTexts, which needs the same pages in
 * the same order. A spooler, once set, serves all jobs of the process.
 */
#include "runtime/print/PrintJob.h"

#include "runtime/print/PdfText.h"
#include "runtime/print/SystemPrinters.h"
#include "runtime/print/VectorPainter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace rt {

namespace {

PrintJob::Spooler& spooler()
{
    // Made at the first use and empty until setSpooler fills it; empty means the system's
    // printers.
    static PrintJob::Spooler s;
    return s;
}

// A device of the printing module, ended by it.
struct DeviceEnd {
    // The table that opened the device must also close it, so the deleter carries it along. A null
    // device is not passed to it.
    const SystemPrinters* printers;
    void operator()(QPagedPaintDevice* device) const { printers->close(device); }
};
using Device = std::unique_ptr<QPagedPaintDevice, DeviceEnd>;

QList<const PrintPage*> vectorPages(const PrintJob& job)
{
    QList<const PrintPage*> pages;
    // Image pages come as nullptr, which pdfFaceTexts skips.
    for (qsizetype i = 0; i < job.pageCount(); ++i)
        pages.append(job.vectorPage(i));
    return pages;
}

} // namespace

void PrintJob::setSpooler(Spooler s) { spooler() = std::move(s); }

QStringList PrintJob::printerNames()
{
    const SystemPrinters* printers = systemPrinters();
    return printers ? printers->printerNames() : QStringList();
}

QString PrintJob::defaultPrinterName()
{
    const SystemPrinters* printers = systemPrinters();
    return printers ? printers->defaultPrinterName() : QString();
}

bool PrintJob::print(const QString& printerName, int copies)
{
    m_error.clear();
    if (m_pages.isEmpty()) {
        m_error = QStringLiteral("nothing to print");
        return false;
    }
    // Asked before systemPrinters(), so a job that goes to a spooler does not load the printing
    // module. A copy count below 1 becomes 1 on both ways.
    if (spooler())
        return spooler()(*this, printerName, qMax(1, copies), m_error);
    const SystemPrinters* printers = systemPrinters(&m_error);
    if (!printers)
        return false;
    const Device printer(printers->openPrinter(printerName, qMax(1, copies), m_title, m_error), {printers});
    if (!printer)
        return false;
    return paint(*printer, printers->printableArea(*printer));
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
    const SystemPrinters* printers = systemPrinters(&m_error);
    if (!printers)
        return false;
    const Device printer(printers->openPdfFile(filePath, m_title), {printers});
    if (!paint(*printer, printers->printableArea(*printer)))
        return false;
    // Comes after painting, because it adds to a file that must already be complete.
    const QList<PdfFaceText> faces = pdfFaceTexts(vectorPages(*this));
    if (faces.isEmpty())
        return true;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return true;  // written; only its text layer lacks those characters
    const QByteArray written = file.readAll();
    file.close();
    const QByteArray updated = withPdfFaceTexts(written, faces);
    // The update only ever adds bytes at the end, so an equal size means no change, and appending
    // the tail is enough.
    if (updated.size() != written.size() && file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(updated.mid(written.size()));
    return true;
}

QByteArray PrintJob::pdf()
{
    m_error.clear();
    if (m_pages.isEmpty()) {
        m_error = QStringLiteral("nothing to print");
        return {};
    }
    QByteArray bytes;
    {
        // The block destroys the writer and then the buffer before `bytes` is read, so the
        // document is finished by then.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(m_title);
        writer.setCreator(QStringLiteral("nolt"));
        // The first page's size must be set before painting begins, as paint() sets sizes only for
        // later pages. A job that starts with an image gets A4.
        const PrintPage* first = vectorPage(0);
        const QSizeF size = first ? first->size : QSizeF(595.28, 841.89);
        writer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
        if (!paint(writer, QRectF(0, 0, writer.width(), writer.height())))
            return {};
    }
    return withPdfFaceTexts(bytes, pdfFaceTexts(vectorPages(*this)));
}

bool PrintJob::paint(QPagedPaintDevice& device, const QRectF& firstArea)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        m_error = QStringLiteral("the printer refused the job");
        return false;
    }
    QRectF area = firstArea;
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        const Page& page = m_pages.at(i);
        if (i > 0) {
            // a vector page of another size gets a page of its own size
            if (page.vector && dynamic_cast<QPdfWriter*>(&device)) {
                // The layout must change before newPage() to apply to the new page, and the area
                // is then measured again. An image page sets no size, so it keeps that of the page
                // before it. Other devices keep the first area, into which drawVectorPage scales
                // the page.
                device.setPageLayout(QPageLayout(QPageSize(page.vector->size, QPageSize::Point),
                                                 QPageLayout::Portrait, QMarginsF()));
                area = QRectF(0, 0, device.width(), device.height());
            }
            if (!device.newPage()) {
                m_error = QStringLiteral("the printer refused a page");
                painter.end();
                return false;
            }
        }
        if (page.vector) {
            drawVectorPage(painter, *page.vector, area);
            continue;
        }
        // The page was already started, so an image without content leaves a blank page.
        if (page.image.isNull())
            continue;
        QSizeF size = page.image.size();
        // Fits the image to the tighter side: 1000 x 500 in an area of 2480 x 3508 becomes 2480 x
        // 1240.
        size.scale(area.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(area.topLeft(), size), page.image);
    }
    // Ending the painter finishes the job on the device, so a failure may first show here.
    if (!painter.end()) {
        m_error = QStringLiteral("the job did not finish");
        return false;
    }
    return true;
}

} // namespace rt
