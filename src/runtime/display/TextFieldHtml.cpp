// The simple HTML a text field takes and gives back: tags become runs of
// formats and line breaks, and the runs become tags again.
#include "runtime/display/TextField.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Both characters count, so the two bytes of a CR LF pair each test true; htmlText() joins the
// pair itself.
bool isBreak(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

// Escapes character by character, so an ampersand it has just written is never escaped again.
// setHtmlText() decodes these same four entities, and the double quote has to be among them
// because the result also goes inside a quoted FACE attribute.
QString escapeHtml(const QString& s)
{
    QString o;
    for (QChar c : s) {
        if (c == QLatin1Char('<'))
            o += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            o += QStringLiteral("&gt;");
        else if (c == QLatin1Char('&'))
            o += QStringLiteral("&amp;");
        else if (c == QLatin1Char('"'))
            o += QStringLiteral("&quot;");
        else
            o += c;
    }
    return o;
}

// Drops everything above the low 24 bits and pads to six digits: 0xFF gives #0000FF.
QString colorText(quint32 c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }

// Reads the digits as hexadecimal with or without a prefix, so #ff8000, 0xFF8000 and FF8000 give
// the same colour. A colour name or an empty value gives nullopt, and the caller then keeps the
// inherited colour.
std::optional<quint32> parseColor(QString v)
{
    v = v.trimmed();
    if (v.startsWith(QLatin1Char('#')))
        v = v.mid(1);
    else if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = v.mid(2);
    bool ok = false;
    const uint c = v.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // Eight digits parse too, and the top byte is dropped here.
    return c & 0xFFFFFF;
}

} // namespace

// Scans the string once, building plain text in `out` and its formats in `runs`. Opening tags push
// a changed copy of the current format, closing tags pop it, and text takes whatever format is on
// top. Nothing in the field changes until the whole string has been read.
void TextField::setHtmlText(const QString& html)
{
    QString out;
    std::vector<Run> runs;
    // The bottom entry is the field's default format and is never popped, so stack.back() is valid
    // throughout.
    std::vector<TextFormat> stack{resolvedDefault()};
    bool trailingParagraphBreak = false;
    // Text enters `out` only through here, which keeps the runs in order and without gaps. Two
    // bold pieces of one letter each, set side by side, become a single run of length 2.
    auto append = [&](const QString& s) {
        if (s.isEmpty())
            return;
        const TextFormat& f = stack.back();
        if (!runs.empty() && runs.back().start + runs.back().length == out.size() && runs.back().format == f)
            runs.back().length += static_cast<int>(s.size());
        else
            runs.push_back({static_cast<int>(out.size()), static_cast<int>(s.size()), f});
        out += s;
        // Anything appended after a paragraph's end makes that break an inner one, so the flag
        // must be set after the append that writes the break.
        trailingParagraphBreak = false;
    };
    // The value lands in group 2, 3 or 4, depending on whether it was in double quotes, single
    // quotes or none.
    static const QRegularExpression attrRe(
        QStringLiteral("([A-Za-z_:-]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"));
    const int n = html.size();
    int i = 0;
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            const int j = html.indexOf(QLatin1Char('>'), i + 1);
            // An opening bracket that is never closed is not a tag: the rest of the string goes in
            // as it stands, entities included.
            if (j < 0) {
                append(html.mid(i));
                break;
            }
            QString tag = html.mid(i + 1, j - i - 1).trimmed();
            i = j + 1;
            const bool closing = tag.startsWith(QLatin1Char('/'));
            if (closing)
                tag = tag.mid(1).trimmed();
            const bool selfClosing = tag.endsWith(QLatin1Char('/'));
            if (selfClosing)
                tag.chop(1);
            const int sp = tag.indexOf(QRegularExpression(QStringLiteral("\\s")));
            const QString name = (sp < 0 ? tag : tag.left(sp)).toLower();
            const QString attrs = sp < 0 ? QString() : tag.mid(sp);
            // Returns nullopt for an absent attribute, which lets each caller leave the inherited
            // value alone. The first match wins and case is ignored.
            auto attr = [&](const QString& key) -> std::optional<QString> {
                auto it = attrRe.globalMatch(attrs);
                while (it.hasNext()) {
                    auto m = it.next();
                    if (m.captured(1).compare(key, Qt::CaseInsensitive) == 0) {
                        // A group that took part has a start of 0 or more even when it captured
                        // nothing, so an attribute with empty quotes gives an empty string and not
                        // nullopt.
                        for (int g = 2; g <= 4; ++g)
                            if (m.capturedStart(g) >= 0)
                                return m.captured(g);
                        return QString();
                    }
                }
                return std::nullopt;
            };
            // The tags that open a format level. A tag outside this list, other than br, is
            // skipped while the text inside it is still read. br stands apart because it has no
            // content to format.
            static const QStringList scoped = {QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u"),
                                               QStringLiteral("font"), QStringLiteral("p"), QStringLiteral("a"),
                                               QStringLiteral("span"), QStringLiteral("textformat"),
                                               QStringLiteral("li"), QStringLiteral("strong"), QStringLiteral("em")};
            if (name == QLatin1String("br")) {
                append(QStringLiteral("\n"));
                continue;
            }
            if (!scoped.contains(name))
                continue;
            if (closing) {
                // Closing goes by depth, not by name: the closing tag takes off the latest level
                // whatever opened it. A surplus one leaves the default in place.
                if (stack.size() > 1)
                    stack.pop_back();
                // The level is already popped, so the break carries the format around the
                // paragraph.
                if (name == QLatin1String("p") || name == QLatin1String("li")) {
                    append(QStringLiteral("\n"));
                    trailingParagraphBreak = true;
                }
                continue;
            }
            // Starting from a copy of the enclosing format is what makes nested tags add up.
            TextFormat f = stack.back();
            if (name == QLatin1String("b") || name == QLatin1String("strong"))
                f.bold = true;
            else if (name == QLatin1String("i") || name == QLatin1String("em"))
                f.italic = true;
            else if (name == QLatin1String("u"))
                f.underline = true;
            else if (name == QLatin1String("li"))
                f.bullet = true;
            else if (name == QLatin1String("a")) {
                if (auto h = attr(QStringLiteral("href")))
                    f.url = *h;
            } else if (name == QLatin1String("p")) {
                // Starts a new line only when the text before has not ended in one. Two paragraphs
                // "a" and "b" thus give "a", one break, "b", since the first one's closing tag
                // already wrote the break.
                if (!out.isEmpty() && !isBreak(out.back()))
                    append(QStringLiteral("\n"));
                if (auto a = attr(QStringLiteral("align")))
                    f.align = a->toLower();
            } else if (name == QLatin1String("font")) {
                if (auto v = attr(QStringLiteral("color")))
                    if (auto col = parseColor(*v))
                        f.color = *col;
                if (auto v = attr(QStringLiteral("face")))
                    f.font = *v;
                if (auto v = attr(QStringLiteral("size"))) {
                    bool ok = false;
                    const QString t = v->trimmed();
                    const double d = t.toDouble(&ok);
                    // A signed size is relative to the enclosing one: +2 inside size 12 gives 14,
                    // and -3 gives 9 because d is itself negative. An unreadable size changes
                    // nothing.
                    if (ok)
                        f.size = (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')))
                            ? f.size.value_or(12) + d
                            : d;
                }
                // Unlike the size, an unreadable number here becomes 0, as it does for the margins
                // below.
                if (auto v = attr(QStringLiteral("letterSpacing")))
                    f.letterSpacing = v->toDouble();
                // Any value other than 0 turns kerning on.
                if (auto v = attr(QStringLiteral("kerning")))
                    f.kerning = v->trimmed() != QLatin1String("0");
            } else if (name == QLatin1String("textformat")) {
                if (auto v = attr(QStringLiteral("leading")))
                    f.leading = v->toDouble();
                if (auto v = attr(QStringLiteral("indent")))
                    f.indent = v->toDouble();
                if (auto v = attr(QStringLiteral("leftmargin")))
                    f.leftMargin = v->toDouble();
                if (auto v = attr(QStringLiteral("rightmargin")))
                    f.rightMargin = v->toDouble();
                if (auto v = attr(QStringLiteral("blockindent")))
                    f.blockIndent = v->toDouble();
            }
            // A self-closed tag has no closing partner to pop its level, so pushing it would leak
            // its format into all the text that follows.
            if (!selfClosing)
                stack.push_back(f);
            continue;
        }
        if (c == QLatin1Char('&')) {
            const int semi = html.indexOf(QLatin1Char(';'), i + 1);
            // The limit leaves room for nine characters between the ampersand and the semicolon,
            // so a stray ampersand does not pair with a semicolon far along the text.
            if (semi > i && semi - i <= 10) {
                const QString ent = html.mid(i + 1, semi - i - 1);
                QString rep;
                if (ent == QLatin1String("lt"))
                    rep = QStringLiteral("<");
                else if (ent == QLatin1String("gt"))
                    rep = QStringLiteral(">");
                else if (ent == QLatin1String("amp"))
                    rep = QStringLiteral("&");
                else if (ent == QLatin1String("quot"))
                    rep = QStringLiteral("\"");
                else if (ent == QLatin1String("apos"))
                    rep = QStringLiteral("'");
                else if (ent == QLatin1String("nbsp"))
                    rep = QString(QChar(0xA0));
                else if (ent.startsWith(QLatin1Char('#'))) {
                    bool ok = false;
                    const uint cp = ent.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? ent.mid(2).toUInt(&ok, 16)
                                                                                          : ent.mid(1).toUInt(&ok, 10);
                    // Zero, values beyond the Unicode range and lone surrogates are not
                    // characters; `rep` stays null and the text is kept literally.
                    if (ok && cp > 0 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                        char32_t c32 = cp;
                        rep = QString::fromUcs4(&c32, 1);
                    }
                }
                // A null `rep` means the entity was not recognised. A decoded one is appended
                // directly, past the whitespace condensing below, so a break written as a numeric
                // entity survives it.
                if (!rep.isNull()) {
                    append(rep);
                    i = semi + 1;
                    continue;
                }
            }
            // Only the ampersand is consumed; what follows it is read again as ordinary text.
            append(QStringLiteral("&"));
            ++i;
            continue;
        }
        int j = i;
        while (j < n && html.at(j) != QLatin1Char('<') && html.at(j) != QLatin1Char('&'))
            ++j;
        QString chunk = html.mid(i, j - i);
        // Condensing works on one chunk at a time and turns line breaks into spaces too. Spaces on
        // both sides of a tag lie in different chunks and stay two.
        if (condenseWhite_)
            chunk.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        append(chunk);
        i = j;
    }
    // The break of the last closing p or li would leave an empty line at the end, so it is taken
    // off again. A final br clears the flag and keeps its break. The last run shrinks with the
    // text, and is removed if the break was all it held.
    if (trailingParagraphBreak && !out.isEmpty() && isBreak(out.back())) {
        out.chop(1);
        if (!runs.empty() && --runs.back().length == 0)
            runs.pop_back();
    }
    // Compared before setContent() is given the new text. Setting the same text again, perhaps
    // with other formats, leaves caret, selection and scrolling where they were.
    const bool same = out == text_;
    setContent(out, std::move(runs));
    if (!same) {
        anchor_ = caret_ = static_cast<int>(text_.size());
        scrollH_ = 0;
        scrollV_ = 1;
    }
}

// Writes one P element per line of text and, within it, one FONT element per stretch of equal
// format. Only alignment, face, size, colour, bold, italic and underline are written.
QString TextField::htmlText() const
{
    QString html;
    const TextFormat def = resolvedDefault();
    int pos = 0;
    const int n = text_.size();
    // A position that no run covers has the default format.
    auto formatAt = [&](int i) -> TextFormat {
        for (const auto& r : runs_)
            if (i >= r.start && i < r.start + r.length)
                return r.format;
        return def;
    };
    // The body runs at least once, so an empty field gives one empty paragraph.
    do {
        int end = pos;
        while (end < n && !isBreak(text_.at(end)))
            ++end;
        // On an empty line this position is the break itself, whose format then gives the
        // alignment.
        const TextFormat pf = formatAt(pos);
        html += QStringLiteral("<P ALIGN=\"%1\">").arg(pf.align.value_or(QStringLiteral("left")).toUpper());
        int i = pos;
        while (i < end) {
            const TextFormat f = formatAt(i);
            int j = i + 1;
            // Formats are compared rather than runs, so neighbouring runs that look alike share
            // one element.
            while (j < end && formatAt(j) == f)
                ++j;
            QString open = QStringLiteral("<FONT FACE=\"%1\" SIZE=\"%2\" COLOR=\"%3\">")
                               .arg(escapeHtml(f.font.value_or(QString()).isEmpty() ? TextField::fallbackFamily() : *f.font))
                               .arg(f.size.value_or(12))
                               .arg(colorText(f.color.value_or(0)));
            QString body = escapeHtml(text_.mid(i, j - i));
            if (f.underline.value_or(false))
                body = QStringLiteral("<U>") + body + QStringLiteral("</U>");
            if (f.italic.value_or(false))
                body = QStringLiteral("<I>") + body + QStringLiteral("</I>");
            if (f.bold.value_or(false))
                body = QStringLiteral("<B>") + body + QStringLiteral("</B>");
            html += open + body + QStringLiteral("</FONT>");
            i = j;
        }
        html += QStringLiteral("</P>");
        pos = end;
        if (pos < n) {
            // CR LF is one break, so "a", CR, LF, "b" gives two paragraphs and not three.
            if (text_.at(pos) == QLatin1Char('\r') && pos + 1 < n && text_.at(pos + 1) == QLatin1Char('\n'))
                ++pos;
            ++pos;
        }
    } while (pos < n);
    return html;
}

} // namespace rt
