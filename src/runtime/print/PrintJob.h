#pragma once
// Printing: pages drawn as images or as vectors (PrintPage), sent to a named
// printer, to the default printer, or written as a PDF file or into memory.
// An image page is scaled to fit the printable area, keeping its aspect, at
// the top left; a vector page is drawn at its own size in points.
#include "runtime/print/PrintPage.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace rt {

class BitmapData;

class PrintJob {
public:
    explicit PrintJob(QString title = {}) : m_title(std::move(title)) {}

    void addPage(const QImage& page) { m_pages.append(Page {page, {}}); }
    void addPage(const BitmapData& page);
    void addPage(const PrintPage& page) { m_pages.append(Page {{}, std::make_shared<PrintPage>(page)}); }
    qsizetype pageCount() const { return m_pages.size(); }
    // The vector page at that index, nullptr for an image page.
    const PrintPage* vectorPage(qsizetype index) const
    {
        return index >= 0 && index < m_pages.size() ? m_pages.at(index).vector.get() : nullptr;
    }
    QString title() const { return m_title; }

    // Prints `copies` copies on the printer of that name ("" for the
    // system's default). False, with the reason in error(), when there is no
    // such printer, no page, or the printer refuses the job.
    bool print(const QString& printerName = {}, int copies = 1);
    // Writes the pages as a PDF file, replacing it. False on an error.
    bool writePdf(const QString& filePath);
    // The pages as a PDF document in memory; empty on an error.
    QByteArray pdf();

    QString error() const { return m_error; }

    // A vector page drawn into a bitmap at `scale` pixels a point, on white
    // (what a viewer shows of the page).
    static std::shared_ptr<BitmapData> drawPage(const PrintPage& page, double scale);

    static QStringList printerNames();
    static QString defaultPrinterName();

    // Where print() sends its jobs instead of the system's printers, while
    // set (the offscreen tests and hosts without printers); an empty
    // function restores the system's. It answers like print().
    using Spooler = std::function<bool(const PrintJob& job, const QString& printerName, int copies,
                                       QString& error)>;
    static void setSpooler(Spooler spooler);

private:
    struct Page {
        QImage image;
        std::shared_ptr<const PrintPage> vector;
    };
    bool paint(QPagedPaintDevice& device, const QRectF& area);

    QString m_title;
    QList<Page> m_pages;
    QString m_error;
};

} // namespace rt
