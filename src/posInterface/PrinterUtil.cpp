#include "posInterface/PrinterUtil.h"

#include "ruvo/core/Application.h"
#include "ruvo/core/UIComponent.h"
#include "runtime/display/BitmapData.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

std::unique_ptr<PrinterUtil::Printer>& shared()
{
    static std::unique_ptr<PrinterUtil::Printer> printer;
    return printer;
}

// Scaling leaves rounding noise: 300 units at 595 / 300 are not quite 595.
constexpr double kNoise = 1e-9;

int pagesFor(double printed, double page)
{
    return int(std::ceil(printed / page - kNoise));
}

// The extent of piece `index` out of `count` over a printed extent of
// `printed` on pages of `page`, in the component's units (before the factor).
double pieceExtent(int index, int count, double printed, double page, double factor)
{
    const double rest = printed - (count - 1) * page;
    const double extent = index == count - 1 && rest < page - kNoise ? rest : page;
    return std::ceil(extent / factor - kNoise);
}

} // namespace

PrinterUtil::Printer& PrinterUtil::getPrinter()
{
    auto& p = shared();
    if (!p)
        p = std::make_unique<Printer>();
    const QString name = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::PRINTER);
    if (!name.isEmpty())
        p->chosen = name;
    return *p;
}

bool PrinterUtil::isFlashPrint()
{
    return EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::FLASHPRINT) == QLatin1String("Y");
}

void PrinterUtil::reset()
{
    shared().reset();
}

PrinterUtil::PrinterUtil() : m_printer(getPrinter()) {}

bool PrinterUtil::start()
{
    return start2();
}

bool PrinterUtil::start2(const QString&, bool)
{
    m_printer.job = rt::PrintJob();
    m_pageWidth = PAGE_WIDTH;
    m_pageHeight = PAGE_HEIGHT;
    return true;
}

double PrinterUtil::scaleFactor(const QString& scaleType, double pageWidth, double pageHeight, double width,
                                double height)
{
    const double x = pageWidth / width;
    const double y = pageHeight / height;
    if (scaleType == QLatin1String("showAll"))
        return std::min(x, y);
    if (scaleType == QLatin1String("fillPage"))
        return std::max(x, y);
    if (scaleType == QLatin1String("none"))
        return 1;
    if (scaleType == QLatin1String("matchHeight"))
        return y;
    return x;
}

void PrinterUtil::addObject(ruvo::UIComponent& obj, const QString& scaleType)
{
    if (m_pageWidth <= 0 || m_pageHeight <= 0)
        return;
    const bool isRoot = dynamic_cast<ruvo::Application*>(&obj) != nullptr;
    const double explicitW = obj.explicitWidth();
    const double explicitH = obj.explicitHeight();
    const bool movedExplicit = isRoot && !std::isnan(explicitW) && !std::isnan(explicitH);
    if (movedExplicit) {
        obj.setMeasuredWidth(explicitW);
        obj.setMeasuredHeight(explicitH);
        obj.setWidth(ruvo::UIComponent::UNSET);
        obj.setHeight(ruvo::UIComponent::UNSET);
    }
    if (isRoot)
        obj.validateSize();
    const double scaleX = obj.scaleX();
    const double scaleY = obj.scaleY();
    const double width = (isRoot ? obj.measuredWidth() : obj.width()) * scaleX;
    const double height = (isRoot ? obj.measuredHeight() : obj.height()) * scaleY;
    if (!(width > 0) || !(height > 0)) {
        if (movedExplicit) {
            obj.setWidth(explicitW);
            obj.setHeight(explicitH);
        }
        return;
    }

    const double factor = scaleFactor(scaleType, m_pageWidth, m_pageHeight, width, height);
    obj.setScaleX(scaleX * factor);
    obj.setScaleY(scaleY * factor);
    obj.validateNow();

    const double printedW = isRoot ? width * factor : obj.width() * obj.scaleX();
    const double printedH = isRoot ? height * factor : obj.height() * obj.scaleY();
    const int columns = pagesFor(printedW, m_pageWidth);
    const int rows = pagesFor(printedH, m_pageHeight);
    const double pieceW = m_pageWidth / factor;
    const double pieceH = m_pageHeight / factor;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double left = column * pieceW;
            const double top = row * pieceH;
            const double w = pieceExtent(column, columns, printedW, m_pageWidth, factor);
            const double h = pieceExtent(row, rows, printedH, m_pageHeight, factor);
            rt::BitmapData page(int(std::ceil(w * factor)), int(std::ceil(h * factor)), false);
            // The component draws in its own units; the page shows the
            // rectangle (left, top, w, h) of them at the factor.
            page.draw(obj, QTransform::fromScale(factor, factor).translate(-left, -top));
            m_printer.job.addPage(page);
        }
    }

    obj.setScaleX(scaleX);
    obj.setScaleY(scaleY);
    if (movedExplicit) {
        obj.setWidth(explicitW);
        obj.setHeight(explicitH);
    }
    obj.validateNow();
}

bool PrinterUtil::send()
{
    const bool ok = m_printer.job.print(m_printer.printerName());
    m_error = m_printer.job.error();
    return ok;
}

bool PrinterUtil::writePdf(const QString& filePath)
{
    const bool ok = m_printer.job.writePdf(filePath);
    m_error = m_printer.job.error();
    return ok;
}

void PrinterUtil::terminate()
{
    m_printer.job = rt::PrintJob();
}
