#pragma once
// Printing: pages drawn as images, sent to a named printer, to the default
// printer, or written as a PDF file. Each page is scaled to fit the printable
// area, keeping its aspect, at the top left.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;

namespace rt {

class BitmapData;

class PrintJob {
public:
    explicit PrintJob(QString title = {}) : m_title(std::move(title)) {}

    void addPage(const QImage& page) { m_pages.append(page); }
    void addPage(const BitmapData& page);
    qsizetype pageCount() const { return m_pages.size(); }

    // Prints `copies` copies on the printer of that name ("" for the
    // system's default). False, with the reason in error(), when there is no
    // such printer, no page, or the printer refuses the job.
    bool print(const QString& printerName = {}, int copies = 1);
    // Writes the pages as a PDF file, replacing it. False on an error.
    bool writePdf(const QString& filePath);

    QString error() const { return m_error; }

    static QStringList printerNames();
    static QString defaultPrinterName();

private:
    bool paint(QPrinter& printer);

    QString m_title;
    QList<QImage> m_pages;
    QString m_error;
};

} // namespace rt
