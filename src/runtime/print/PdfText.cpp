/*
 * Works in two passes: pdfFaceTexts lays out each character past U+FFFF with the print font to
 * learn which face and glyph draw it, and withPdfFaceTexts looks that face up in the finished PDF
 * and extends its ToUnicode map. The PostScript name ties a face to the PDF's font, and the order
 * of the characters ties them to its glyphs, so the pages must come in the order they were
 * painted. The PDF is searched as plain bytes, not parsed, and a font or file without the expected
 * form is handed back as it was.
 */
#include "runtime/print/PdfText.h"

#include "runtime/print/PrintPage.h"
#include "runtime/print/VectorPainter.h"

#include <QGlyphRun>
#include <QHash>
#include <QMap>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QtEndian>

#include <optional>

namespace rt {

namespace {

// A PDF names a font by its PostScript name, written without the
// characters a name may not hold; both sides are compared in this form.
QByteArray comparableName(const QByteArray& name)
{
    // Letters, digits and hyphens stay, so "Noto Sans-Bold" becomes "NotoSans-Bold". A name made
    // only of other characters comes out empty, which drawnBy treats as no font.
    QByteArray out;
    for (const char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
            out += c;
    }
    return out;
}

// The PostScript name (name 6 of the font's naming table).
QByteArray postscriptName(const QRawFont& font)
{
    const QByteArray table = font.fontTable("name");
    // The header fields read below take six bytes; a font without the table gives an empty array
    // and so an empty name.
    if (table.size() < 6)
        return {};
    const auto u16 = [&](qsizetype at) { return qFromBigEndian<quint16>(table.constData() + at); };
    const int count = u16(2);
    const qsizetype strings = u16(4);
    for (int i = 0; i < count; ++i) {
        // Records of 12 bytes follow the 6-byte header, so the one at index 2 starts at byte 30.
        // The check after this keeps the reads inside the table even if the count promises more
        // records than it holds.
        const qsizetype at = 6 + 12 * qsizetype(i);
        if (at + 12 > table.size())
            break;
        const int platform = u16(at);
        const qsizetype length = u16(at + 8);
        const qsizetype offset = strings + u16(at + 10);
        if (u16(at + 6) != 6 || offset + length > table.size())
            continue;
        const QByteArray raw = table.mid(offset, length);
        if (platform == 1)
            return raw;
        if (platform == 0 || platform == 3) {
            // These platforms store two bytes a character, high byte first. A PostScript name is
            // plain ASCII, so the low bytes are enough: 00 41 00 42 gives "AB".
            QByteArray latin;
            for (qsizetype k = 1; k < raw.size(); k += 2)
                latin += raw.at(k);
            return latin;
        }
    }
    return {};
}

// A glyph number counts within one font, so it identifies a drawing only together with the font's
// name.
struct Drawn {
    QByteArray font;
    quint32 glyph = 0;
};

// The font and glyph the printed text draws `c` with: the first of the
// text font's families that holds it, or Qt's own fallback after them.
std::optional<Drawn> drawnBy(char32_t c, bool bold)
{
    // The order of these calls matters: the layout has no glyph runs to give before a line was
    // created in it.
    QTextLayout layout(QString::fromUcs4(&c, 1), printTextFont(bold));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != 1 || runs.front().glyphIndexes().front() == 0)
        return std::nullopt;  // no installed font holds it: nothing is drawn
    QByteArray name = comparableName(postscriptName(runs.front().rawFont()));
    // The name is the only link to the fonts in the PDF; a glyph without one could not be placed
    // there.
    if (name.isEmpty())
        return std::nullopt;
    return Drawn {name, runs.front().glyphIndexes().front()};
}

// --- reading and updating the PDF file -----------------------------------

// The body of object `number` ("<number> 0 obj" up to "endobj").
QByteArray objectBody(const QByteArray& pdf, int number)
{
    const QByteArray head = QByteArray::number(number) + " 0 obj";
    // The head must start a line, else the search for object 2 would stop inside "12 0 obj". The
    // -1 that reference() gives for a missing key finds no object, so lookups can be chained
    // without a check between them.
    for (qsizetype at = pdf.indexOf(head); at >= 0; at = pdf.indexOf(head, at + 1)) {
        if (at > 0 && pdf.at(at - 1) != '\n' && pdf.at(at - 1) != '\r')
            continue;
        const qsizetype end = pdf.indexOf("endobj", at);
        return end < 0 ? QByteArray() : pdf.mid(at + head.size(), end - at - head.size());
    }
    return {};
}

// The object number after `key` ("/key N 0 R"), -1 if there is none.
int reference(const QByteArray& body, const QByteArray& key)
{
    const qsizetype at = body.indexOf(key + ' ');
    if (at < 0)
        return -1;
    // Steps over the bracket of an array, so "/DescendantFonts [14 0 R]" gives 14. Only generation
    // 0 is accepted: "14 1 R" gives -1.
    qsizetype i = at + key.size() + 1;
    while (i < body.size() && body.at(i) == '[')
        ++i;
    int n = 0;
    bool any = false;
    for (; i < body.size() && body.at(i) >= '0' && body.at(i) <= '9'; ++i, any = true)
        n = n * 10 + (body.at(i) - '0');
    return any && body.mid(i, 4) == " 0 R" ? n : -1;
}

// The bytes of an unfiltered stream with a direct length; empty otherwise.
QByteArray streamData(const QByteArray& body)
{
    const qsizetype dict = body.indexOf("stream");
    // Both keys count only in the dictionary, before the stream starts, since the data itself may
    // contain the same bytes.
    if (dict < 0 || body.left(dict).contains("/Filter"))
        return {};
    const qsizetype lengthAt = body.indexOf("/Length ");
    if (lengthAt < 0 || lengthAt > dict)
        return {};
    qsizetype i = lengthAt + 8;
    qsizetype length = 0;
    for (; i < dict && body.at(i) >= '0' && body.at(i) <= '9'; ++i)
        length = length * 10 + (body.at(i) - '0');
    while (i < dict && body.at(i) == ' ')
        ++i;
    // In "/Length 12 0 R" the position is now on the "0", which shows that 12 is an object's
    // number and not a size.
    if (body.mid(i, 1) == "0" || body.mid(i, 1) == "R")  // an indirect length
        return {};
    // Six bytes for the keyword, then one line end, which belongs to the file's syntax and not to
    // the data.
    qsizetype start = dict + 6;
    if (body.mid(start, 2) == "\r\n")
        start += 2;
    else if (body.mid(start, 1) == "\n")
        start += 1;
    return start + length <= body.size() ? body.mid(start, length) : QByteArray();
}

// The CIDs a ToUnicode map gives a character (the forms Qt writes:
// ranges onto a start or onto an array, and single characters).
QSet<quint32> mappedCids(const QByteArray& cmap)
{
    QSet<quint32> mapped;
    enum class Token { Hex, Open, Close };
    const auto tokens = [](const QByteArray& block) {
        QList<std::pair<Token, quint64>> out;
        for (qsizetype i = 0; i < block.size(); ++i) {
            if (block.at(i) == '[')
                out.append({Token::Open, 0});
            else if (block.at(i) == ']')
                out.append({Token::Close, 0});
            else if (block.at(i) == '<') {
                const qsizetype end = block.indexOf('>', i);
                if (end < 0)
                    break;
                out.append({Token::Hex, block.mid(i + 1, end - i - 1).toULongLong(nullptr, 16)});
                i = end;
            }
        }
        return out;
    };
    const auto blocks = [&](const QByteArray& begin, const QByteArray& end) {
        QList<QByteArray> out;
        for (qsizetype at = cmap.indexOf(begin); at >= 0; at = cmap.indexOf(begin, at + 1)) {
            const qsizetype stop = cmap.indexOf(end, at);
            if (stop < 0)
                break;
            out.append(cmap.mid(at + begin.size(), stop - at - begin.size()));
        }
        return out;
    };
    for (const QByteArray& block : blocks("beginbfrange", "endbfrange")) {
        const auto t = tokens(block);
        for (qsizetype i = 0; i + 2 < t.size();) {
            const quint64 first = t[i].second, last = t[i + 1].second;
            // The array form gives one target for each CID from `first` on, and 0 stands for no
            // character: <0001> <0003> [<0041> <0000> <0043>] maps CIDs 1 and 3 and leaves 2
            // unmapped. The array's own length ends the loop, not `last`.
            if (t[i + 2].first == Token::Open) {
                qsizetype k = i + 3;
                for (quint64 cid = first; k < t.size() && t[k].first == Token::Hex; ++k, ++cid) {
                    if (t[k].second != 0)
                        mapped.insert(quint32(cid));
                }
                i = k + 1;
            } else {
                // The difference is unsigned, so a range that runs backwards wraps to a huge
                // number and is skipped; the limit also bounds the loop below.
                if (t[i + 2].second != 0 && last - first < 0x10000) {
                    for (quint64 cid = first; cid <= last; ++cid)
                        mapped.insert(quint32(cid));
                }
                i += 3;
            }
        }
    }
    for (const QByteArray& block : blocks("beginbfchar", "endbfchar")) {
        const auto t = tokens(block);
        for (qsizetype i = 0; i + 1 < t.size(); i += 2) {
            if (t[i + 1].second != 0)
                mapped.insert(quint32(t[i].second));
        }
    }
    return mapped;
}

// Pads to four digits but does not cut: 0x2A becomes "002A".
QByteArray hex4(quint32 v) { return QByteArray::number(v, 16).toUpper().rightJustified(4, '0'); }

QByteArray utf16Hex(char32_t c)
{
    // Needs a character past U+FFFF, as the subtraction would wrap below that. For U+1F600 the
    // rest is 0xF600: its upper bits 0x3D give D83D, its lower ten bits 0x200 give DE00.
    const quint32 v = quint32(c) - 0x10000;
    return hex4(0xD800 + (v >> 10)) + hex4(0xDC00 + (v & 0x3FF));
}

// The glyphs of a font's subset: one bit a CID in its CIDSet.
int glyphCount(const QByteArray& cidSet)
{
    // The caller takes the CIDs to run from 0 without gaps, so the count is also one past the
    // highest: the bytes FF E0 give 11 glyphs, CIDs 0 to 10.
    int count = 0;
    for (const char byte : cidSet)
        count += qPopulationCount(quint8(byte));
    return count;
}

// The number after `key` in the last trailer, -1 if there is none.
qint64 trailerNumber(const QByteArray& trailer, const QByteArray& key)
{
    const qsizetype at = trailer.indexOf(key + ' ');
    if (at < 0)
        return -1;
    bool ok = false;
    const qint64 n = trailer.mid(at + key.size() + 1).split(' ').value(0).trimmed().toLongLong(&ok);
    return ok ? n : -1;
}

} // namespace

QList<PdfFaceText> pdfFaceTexts(const QList<const PrintPage*>& pages)
{
    QList<PdfFaceText> faces;
    QHash<QByteArray, QSet<quint32>> seen;
    // Failed lookups are kept as well, so a character that no font draws is laid out only once for
    // each weight.
    QHash<quint64, std::optional<Drawn>> resolved;
    for (const PrintPage* page : pages) {
        if (!page)
            continue;
        for (const PrintItem& item : page->items) {
            if (item.kind != PrintItem::Kind::Text)
                continue;
            const QString& text = item.text;
            for (qsizetype i = 0; i + 1 < text.size(); ++i) {
                if (!text.at(i).isHighSurrogate() || !text.at(i + 1).isLowSurrogate())
                    continue;
                const char32_t c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
                ++i;
                // A code point stays far below bit 32, so the weight above it cannot collide with
                // it.
                const quint64 key = (quint64(item.bold) << 32) | c;
                auto it = resolved.find(key);
                if (it == resolved.end())
                    it = resolved.insert(key, drawnBy(c, item.bold));
                if (!*it)
                    continue;
                const Drawn& drawn = **it;
                // The subset holds a glyph once however often it is drawn. A repeated character,
                // or a second one sharing the glyph, would make this list longer than the list of
                // unmapped glyphs, and the font would then be skipped.
                if (seen[drawn.font].contains(drawn.glyph))
                    continue;
                seen[drawn.font].insert(drawn.glyph);
                auto face = std::find_if(faces.begin(), faces.end(),
                                         [&](const PdfFaceText& f) { return f.fontName == drawn.font; });
                if (face == faces.end())
                    face = faces.insert(faces.end(), PdfFaceText {drawn.font, {}});
                face->characters.append(c);
            }
        }
    }
    return faces;
}

QByteArray withPdfFaceTexts(const QByteArray& pdf, const QList<PdfFaceText>& faces)
{
    if (faces.isEmpty())
        return pdf;
    // The last trailer belongs to the newest cross-reference table. A file without this keyword is
    // returned unchanged.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt)
        return pdf;
    const QByteArray trailer = pdf.mid(trailerAt, startAt - trailerAt);
    const qint64 size = trailerNumber(trailer, "/Size");
    const qint64 root = trailerNumber(trailer, "/Root");
    const qint64 info = trailerNumber(trailer, "/Info");
    bool ok = false;
    // Skips the 9 letters of "startxref"; the number after it is the offset of the current table,
    // to which the new one must point back.
    const qint64 previous = pdf.mid(startAt + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (size < 0 || root < 0 || !ok)
        return pdf;

    // Qt maps every glyph of a basic-plane character; the glyphs left
    // without a character are those past it, numbered in the order the
    // pages first drew them.
    QMap<int, QByteArray> maps;  // ToUnicode object -> its new text
    for (qsizetype at = pdf.indexOf("/Subtype /Type0"); at >= 0; at = pdf.indexOf("/Subtype /Type0", at + 1)) {
        // The match lies inside the font's object, so its head is the nearest one before it.
        const qsizetype objAt = pdf.lastIndexOf(" 0 obj", at);
        const qsizetype end = pdf.indexOf("endobj", at);
        if (objAt < 0 || end < 0)
            continue;
        const QByteArray body = pdf.mid(objAt, end - objAt);
        const qsizetype nameAt = body.indexOf("/BaseFont /");
        if (nameAt < 0)
            continue;
        qsizetype nameEnd = nameAt + 11;
        while (nameEnd < body.size() && !QByteArrayView(" \r\n/<>[]").contains(body.at(nameEnd)))
            ++nameEnd;
        const QByteArray name = comparableName(body.mid(nameAt + 11, nameEnd - nameAt - 11));
        const auto face = std::find_if(faces.begin(), faces.end(),
                                       [&](const PdfFaceText& f) { return f.fontName == name; });
        const int toUnicode = reference(body, "/ToUnicode");
        // Fonts may share one map object; the first that extends it wins, since a second entry
        // would replace the first one's text.
        if (face == faces.end() || toUnicode < 0 || maps.contains(toUnicode))
            continue;
        // Follows the font to its descendant, its descriptor and its CIDSet. A broken link gives
        // empty data and so 0 glyphs, which the check below skips.
        const QByteArray descendant = objectBody(pdf, reference(body, "/DescendantFonts"));
        const QByteArray descriptor = objectBody(pdf, reference(descendant, "/FontDescriptor"));
        const int glyphs = glyphCount(streamData(objectBody(pdf, reference(descriptor, "/CIDSet"))));
        const QByteArray cmap = streamData(objectBody(pdf, toUnicode));
        const qsizetype endAt = cmap.indexOf("endcmap");
        if (glyphs <= 1 || endAt < 0)
            continue;
        const QSet<quint32> mapped = mappedCids(cmap);
        QList<quint32> missing;
        // Starts at 1 because CID 0 is the missing-glyph shape. With 5 glyphs and CIDs 1 and 3
        // mapped, 2 and 4 are missing, and exactly two characters must be waiting: the first goes
        // to 2, the second to 4.
        for (quint32 cid = 1; cid < quint32(glyphs); ++cid) {
            if (!mapped.contains(cid))
                missing.append(cid);
        }
        if (missing.size() != face->characters.size())
            continue;  // not the glyphs these characters drew: leave the font
        QByteArray added;
        // A character map allows at most 100 entries in a block, so 250 glyphs are written as
        // blocks of 100, 100 and 50.
        for (qsizetype i = 0; i < missing.size(); i += 100) {
            const qsizetype n = qMin<qsizetype>(100, missing.size() - i);
            added += QByteArray::number(n) + " beginbfchar\n";
            for (qsizetype k = i; k < i + n; ++k)
                added += '<' + hex4(missing[k]) + "> <" + utf16Hex(face->characters[k]) + ">\n";
            added += "endbfchar\n";
        }
        maps.insert(toUnicode, cmap.left(endAt) + added + cmap.mid(endAt));
    }
    if (maps.isEmpty())
        return pdf;

    // The old bytes stay in front unchanged: the offsets in the old table remain valid, and
    // writePdf relies on it when it appends only the bytes past the old size.
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    QMap<int, qsizetype> offsets;
    for (auto it = maps.cbegin(); it != maps.cend(); ++it) {
        // Taken before the object is written, since the table needs the position of its first
        // byte.
        offsets.insert(it.key(), out.size());
        out += QByteArray::number(it.key()) + " 0 obj\n<< /Length " + QByteArray::number(it.value().size())
               + " >>\nstream\n" + it.value() + "\nendstream\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n";
    // Each object gets a section of its own, as the numbers need not be adjacent. An entry must be
    // exactly 20 bytes, so the space before the line end counts.
    for (auto it = offsets.cbegin(); it != offsets.cend(); ++it)
        out += QByteArray::number(it.key()) + " 1\n" + QByteArray::number(it.value()).rightJustified(10, '0')
               + " 00000 n \n";
    // /Size keeps its value because only existing object numbers are written again; /Prev leads to
    // the old table for all other objects.
    out += "trailer\n<< /Size " + QByteArray::number(size) + " /Root " + QByteArray::number(root) + " 0 R";
    if (info >= 0)
        out += " /Info " + QByteArray::number(info) + " 0 R";
    out += " /Prev " + QByteArray::number(previous) + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace rt
