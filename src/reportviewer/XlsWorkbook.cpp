// The BIFF8 records of the workbook stream.
#include "reportviewer/XlsExport.h"

#include "reportviewer/ReportGrid.h"

#include <QHash>

#include <cstring>

namespace reportviewer {

namespace {

constexpr int kMaxRecordData = 8224;

class Biff {
public:
    void u8(quint8 v) { m_rec.append(char(v)); }
    void u16(quint16 v) { u8(quint8(v & 0xff)), u8(quint8(v >> 8)); }
    void u32(quint32 v) { u16(quint16(v & 0xffff)), u16(quint16(v >> 16)); }
    void f64(double d)
    {
        quint64 bits;
        std::memcpy(&bits, &d, 8);
        u32(quint32(bits & 0xffffffffu)), u32(quint32(bits >> 32));
    }
    // A string with a 16-bit length (XLUnicodeString), in UTF-16.
    void string16(const QString& s)
    {
        u16(quint16(s.size()));
        u8(0x01);
        utf16(s);
    }
    // A string with an 8-bit length (ShortXLUnicodeString), in UTF-16.
    void string8(const QString& s)
    {
        const QString t = s.left(255);
        u8(quint8(t.size()));
        u8(0x01);
        utf16(t);
    }
    void utf16(const QString& s)
    {
        for (QChar c : s)
            u16(c.unicode());
    }
    // Ends the record being built: type, length, data.
    void record(quint16 type)
    {
        QByteArray head;
        head.append(char(type & 0xff)).append(char(type >> 8));
        head.append(char(m_rec.size() & 0xff)).append(char(m_rec.size() >> 8));
        m_out += head;
        m_out += m_rec;
        m_rec.clear();
    }
    qsizetype pending() const { return m_rec.size(); }
    qsizetype size() const { return m_out.size(); }
    QByteArray& out() { return m_out; }

private:
    QByteArray m_rec;
    QByteArray m_out;
};

void bof(Biff& b, quint16 kind)
{
    b.u16(0x0600);
    b.u16(kind);
    b.u16(0x0DBB);   // build
    b.u16(0x07CC);   // year
    b.u32(0x00000041);
    b.u32(0x00000006);
    b.record(0x0809);
}

void font(Biff& b, bool bold)
{
    b.u16(200);                  // height in twentieths of a point
    b.u16(0);                    // attributes
    b.u16(0x7FFF);               // colour: automatic
    b.u16(bold ? 700 : 400);
    b.u16(0);                    // escapement
    b.u8(0);                     // underline
    b.u8(0);                     // family
    b.u8(134);                   // character set: GB2312
    b.u8(0);
    b.string8(QStringLiteral("SimSun"));
    b.record(0x0031);
}

void xf(Biff& b, quint16 fontIndex, quint16 format, bool style)
{
    b.u16(fontIndex);
    b.u16(format);
    b.u16(style ? 0xFFF5 : 0x0001);   // style XF / cell XF, locked
    b.u8(0x20);                       // bottom alignment
    b.u8(0);
    b.u8(0);
    b.u8(style ? 0 : 0xF8);           // cell XF: its own attributes
    b.u32(0);
    b.u32(0);
    b.u16(0x20C0);
    b.record(0x00E0);
}

// The shared string table, continued past 8,224 bytes: a string's head
// never splits, its characters may, and a CONTINUE that goes on with
// characters starts with their option byte.
void sst(Biff& b, const QStringList& strings, quint32 total)
{
    b.u32(total);
    b.u32(quint32(strings.size()));
    quint16 type = 0x00FC;
    for (const QString& s : strings) {
        if (b.pending() + 3 + (s.isEmpty() ? 0 : 2) > kMaxRecordData) {
            b.record(type);
            type = 0x003C;
        }
        b.u16(quint16(s.size()));
        b.u8(0x01);
        for (QChar c : s) {
            if (b.pending() + 2 > kMaxRecordData) {
                b.record(type);
                type = 0x003C;
                b.u8(0x01);
            }
            b.u16(c.unicode());
        }
    }
    b.record(type);
}

struct SheetCell {
    int column = 0;
    QString text;          // when not a number
    double number = 0;
    bool isNumber = false;
    quint16 format = 15;   // the cell XF
};

// The grid's rows as sheet rows. The page and column headers stand once, at
// the top, and the page footer once, at the end, so that the sheet can be
// sorted and filtered; texts that fall into one cell are joined in reading
// order, and a cell is a number only when it holds one number alone.
std::vector<std::vector<SheetCell>> sheetRows(const ReportGrid& grid)
{
    int lastPage = 0;
    for (const GridRow& row : grid.rows)
        lastPage = std::max(lastPage, row.page);
    const auto kept = [&](const GridRow& row, const GridCell& c) {
        const BandKind band = c.item->band;
        if (band == BandKind::PageHeader || band == BandKind::ColumnHeader)
            return row.page == 0;
        if (band == BandKind::PageFooter)
            return row.page == lastPage;
        return true;
    };
    std::vector<std::vector<SheetCell>> rows;
    rows.reserve(grid.rows.size());
    for (const GridRow& row : grid.rows) {
        std::vector<SheetCell> cells;
        const GridCell* first = nullptr;
        int together = 0;
        const auto close = [&] {
            if (!first)
                return;
            SheetCell& cell = cells.back();
            double value = 0;
            if (together == 1 && isNumberCell(*first->item, &value)) {
                cell.isNumber = true;
                cell.number = value;
                cell.format = first->item->component.decimals == 2 ? 21 : 15;
            }
            cell.text = cell.text.left(32767);
            first = nullptr;
        };
        for (const GridCell& c : row.cells) {
            if (c.column > 255 || !kept(row, c))
                continue;
            if (first && first->column == c.column) {
                cells.back().text += QLatin1Char(' ') + c.item->text;
                if (c.item->component.bold)
                    cells.back().format = 22;
                ++together;
                continue;
            }
            close();
            first = &c;
            together = 1;
            cells.push_back(SheetCell {c.column, c.item->text, 0, false, quint16(c.item->component.bold ? 22 : 15)});
        }
        close();
        if (!cells.empty())
            rows.push_back(std::move(cells));
    }
    return rows;
}

} // namespace

QByteArray xlsWorkbookStream(const std::vector<RenderedPage>& pages)
{
    const ReportGrid grid = ReportGrid::of(pages);
    const std::vector<std::vector<SheetCell>> rows = sheetRows(grid);
    // the strings, each once
    QStringList strings;
    QHash<QString, quint32> index;
    quint32 total = 0;
    for (const auto& row : rows)
        for (const SheetCell& c : row)
            if (!c.isNumber) {
                ++total;
                if (!index.contains(c.text)) {
                    index.insert(c.text, quint32(strings.size()));
                    strings << c.text;
                }
            }
    const int sheets = std::max<int>(1, int((rows.size() + kXlsRowsPerSheet - 1) / kXlsRowsPerSheet));

    Biff b;
    bof(b, 0x0005);
    b.u16(1200);   // code page: UTF-16
    b.record(0x0042);
    b.u16(0), b.u16(0), b.u16(0x3000), b.u16(0x2000), b.u16(0x0038), b.u16(0), b.u16(0), b.u16(1), b.u16(0x0258);
    b.record(0x003D);   // WINDOW1
    for (int i = 0; i < 4; ++i)
        font(b, false);
    font(b, true);       // index 5 (index 4 is never used)
    // a format of our own for two decimals (built-in 2 is the same; kept
    // explicit so readers show it as written)
    b.u16(164);
    b.string16(QStringLiteral("0.00"));
    b.record(0x041E);
    for (int i = 0; i < 15; ++i)
        xf(b, i == 0 ? 0 : 1, 0, true);
    xf(b, 0, 0, false);     // 15: general cell
    for (int i = 0; i < 5; ++i)
        xf(b, 1, 0, true);  // 16..20
    xf(b, 0, 164, false);   // 21: two decimals
    xf(b, 5, 0, false);     // 22: bold text
    b.u16(0x8000), b.u8(0), b.u8(0xFF);
    b.record(0x0293);       // STYLE: Normal
    std::vector<qsizetype> sheetOffsetAt;
    for (int s = 0; s < sheets; ++s) {
        sheetOffsetAt.push_back(b.size() + 4);
        b.u32(0);           // patched below
        b.u8(0), b.u8(0);
        b.string8(QStringLiteral("Sheet%1").arg(s + 1));
        b.record(0x0085);
    }
    sst(b, strings, total);
    b.record(0x000A);       // EOF

    for (int s = 0; s < sheets; ++s) {
        const quint32 at = quint32(b.size());
        QByteArray& out = b.out();
        for (int k = 0; k < 4; ++k)
            out[sheetOffsetAt[std::size_t(s)] + k] = char((at >> (8 * k)) & 0xff);
        bof(b, 0x0010);
        const std::size_t first = std::size_t(s) * kXlsRowsPerSheet;
        const std::size_t last = std::min(rows.size(), first + kXlsRowsPerSheet);
        b.u32(0), b.u32(quint32(last - first)), b.u16(0), b.u16(quint16(std::max(0, std::min(grid.columns, 256)))), b.u16(0);
        b.record(0x0200);   // DIMENSIONS
        for (std::size_t r = first; r < last; ++r) {
            const quint16 row = quint16(r - first);
            for (const SheetCell& c : rows[r]) {
                b.u16(row), b.u16(quint16(c.column)), b.u16(c.format);
                if (c.isNumber) {
                    b.f64(c.number);
                    b.record(0x0203);
                } else {
                    b.u32(index.value(c.text));
                    b.record(0x00FD);
                }
            }
        }
        b.u16(0x06B6), b.u16(0), b.u16(0), b.u16(0x0040), b.u16(0), b.u16(0), b.u16(0), b.u32(0);
        b.record(0x023E);   // WINDOW2
        b.record(0x000A);
    }
    return b.out();
}

} // namespace reportviewer
