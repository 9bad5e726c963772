#pragma once
// The text layer of the PDF files PrintJob writes, for characters past
// U+FFFF. Qt's PDF writer draws their glyphs (a rare ideograph of a guest's
// name from the fallback font, an emoji) but maps only characters of the
// basic plane back to text, so a reader, a search or a copy finds nothing
// where they stand. These functions find which of them each embedded font
// draws and add them to the fonts' character maps.
#include <QByteArray>
#include <QList>

namespace rt {

struct PrintPage;

// The characters past U+FFFF one embedded font draws, each glyph once, in
// the order the pages first draw them.
struct PdfFaceText {
    QByteArray fontName;  // as the PDF names the font (its PostScript name)
    QList<char32_t> characters;
};

QList<PdfFaceText> pdfFaceTexts(const QList<const PrintPage*>& pages);

// `pdf` with those characters added to its fonts' maps (an incremental
// update of the file). A font whose glyphs without a character do not
// match the characters one to one is left as it is; so is a file without
// such characters.
QByteArray withPdfFaceTexts(const QByteArray& pdf, const QList<PdfFaceText>& faces);

} // namespace rt
