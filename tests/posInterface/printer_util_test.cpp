// The print job of the workstation: the printer it goes to from the
// settings, and the pages a component is laid out over, written as a PDF
// file through the runtime's print job.

#include "StoreFixture.h"
#include "posInterface/PrinterUtil.h"

#include "ruvo/core/UIComponent.h"
#include "runtime/core/Make.h"
#include "runtime/print/PrintJob.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class PrinterUtilTest : public StoreFixture {
protected:
    void resetAll() override
    {
        PrinterUtil::reset();
        StoreFixture::resetAll();
    }

    // A filled component of that size, drawn in its own units.
    static std::shared_ptr<ruvo::UIComponent> box(double w, double h)
    {
        auto c = rt::make<ruvo::UIComponent>();
        c->setWidth(w);
        c->setHeight(h);
        c->graphics().beginFill(0x336699);
        c->graphics().drawRect(0, 0, w, h);
        return c;
    }

    // The pages of a PDF file as the file states them.
    static int pdfPages(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = f.readAll();
        if (!bytes.startsWith("%PDF-"))
            return -1;
        return int(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    }

};

TEST_F(PrinterUtilTest, PrinterNameFollowsTheSetting)
{
    EXPECT_EQ(PrinterUtil::getPrinter().printerName(), rt::PrintJob::defaultPrinterName());
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::PRINTER, QStringLiteral("Kitchen-80"));
    EXPECT_EQ(PrinterUtil::getPrinter().printerName(), QStringLiteral("Kitchen-80"));
    // An emptied setting leaves the printer set last.
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::PRINTER, QString());
    EXPECT_EQ(PrinterUtil::getPrinter().printerName(), QStringLiteral("Kitchen-80"));
    EXPECT_EQ(&PrinterUtil::getPrinter(), &PrinterUtil::getPrinter());
}

TEST_F(PrinterUtilTest, FlashPrintIsOnlyY)
{
    const struct {
        std::optional<QString> value;
        bool flash;
    } cases[] = {{std::nullopt, false}, {"Y", true}, {"N", false}, {"y", false}, {"", false}, {"YES", false}};
    for (const auto& c : cases) {
        if (c.value)
            EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::FLASHPRINT, *c.value);
        EXPECT_EQ(PrinterUtil::isFlashPrint(), c.flash) << c.value.value_or("(absent)").toStdString();
    }
}

TEST(PrinterUtilScale, FactorOfEachScaleType)
{
    // A component 1190 × 421 on a 595 × 842 page: x = 0.5, y = 2.
    const struct {
        const char* type;
        double factor;
    } cases[] = {{"showAll", 0.5}, {"fillPage", 2}, {"none", 1}, {"matchHeight", 2}, {"matchWidth", 0.5},
                 {"other", 0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PrinterUtil::scaleFactor(c.type, 595, 842, 1190, 421), c.factor) << c.type;
}

TEST_F(PrinterUtilTest, ComponentIsLaidOverPagesOfThePdf)
{
    const struct {
        double w, h;
        const char* scaleType;
        int pages;
    } cases[] = {
        {1190, 842, "showAll", 1},   // twice as wide, scaled to half
        {1190, 842, "none", 2},      // side by side
        {595, 842, "none", 1},
        {600, 850, "none", 4},       // a sliver to the right and below
        {300, 2000, "matchWidth", 5},  // 595 wide: 3967 high over 842-high pages
        {300, 2000, "showAll", 1},
    };
    for (const auto& c : cases) {
        PrinterUtil util;
        ASSERT_TRUE(util.start());
        EXPECT_EQ(util.pageWidth(), PrinterUtil::PAGE_WIDTH);
        auto component = box(c.w, c.h);
        util.addObject(*component, c.scaleType);
        // The component is given back as it was.
        EXPECT_EQ(component->scaleX(), 1);
        EXPECT_EQ(component->explicitWidth(), c.w);
        const QString path = dir.filePath(QStringLiteral("out-%1.pdf").arg(c.pages));
        ASSERT_TRUE(util.writePdf(path)) << util.error().toStdString();
        EXPECT_EQ(pdfPages(path), c.pages) << c.w << "x" << c.h << " " << c.scaleType;
        EXPECT_EQ(PrinterUtil::getPrinter().job.pageCount(), c.pages);
        util.terminate();
        EXPECT_EQ(PrinterUtil::getPrinter().job.pageCount(), 0);
    }
}

TEST_F(PrinterUtilTest, NothingIsAddedBeforeTheJobStarts)
{
    PrinterUtil util;
    EXPECT_EQ(util.pageWidth(), 0);
    auto component = box(100, 100);
    util.addObject(*component);
    EXPECT_EQ(PrinterUtil::getPrinter().job.pageCount(), 0);
}

} // namespace
