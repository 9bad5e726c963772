// Laying a text field's text out in lines: fonts of its formats, paragraphs,
// wrapping, alignment, and keeping the lines while nothing shaping them changed.
#include "runtime/display/TextFieldLayout.h"


#include <QFont>
#include <QTextCharFormat>
#include <cmath>

namespace rt {

namespace {

bool isBreak(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

// The fallback family goes last in the list, so a format with no face, or with names that are not
// installed, still has a family to try.
QFont makeFont(const TextFormat& f)
{
    QFont font;
    QStringList families;
    if (f.font && !f.font->trimmed().isEmpty())
        for (const QString& part : f.font->split(QLatin1Char(',')))
            if (!part.trimmed().isEmpty())
                families << part.trimmed();
    families << TextField::fallbackFamily();
    font.setFamilies(families);
    // Qt refuses pixel sizes of zero or less, hence the lower bound: 12.4 becomes 12, and 0.3
    // rounds to 0 and becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size.value_or(12)))));
    font.setBold(f.bold.value_or(false));
    font.setItalic(f.italic.value_or(false));
    font.setUnderline(f.underline.value_or(false));
    font.setKerning(f.kerning.value_or(false));
    if (f.letterSpacing && *f.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, *f.letterSpacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The fonts and character formats of the formats drawn lately. A screen
// shows a few formats over many fields; building a QFont and setting it
// into a character format cost more than the comparisons.
struct MadeFormat {
    TextFormat format;
    // The fallback family at the time the font was made. If it changes, entries holding the old
    // one no longer match.
    QString family;
    QFont font;
    QTextCharFormat charFormat;
};

// Looks the format up among those already made and makes it on a miss. The reference points into a
// static vector that a later miss may grow or overwrite, so fontFor() and charFormatFor() hand out
// copies.
const MadeFormat& madeFormat(const TextFormat& f)
{
    static std::vector<MadeFormat> made;
    static size_t next = 0;
    constexpr size_t kKept = 48;
    for (const MadeFormat& m : made)
        if (m.format == f && m.family == TextField::fallbackFamily())
            return m;
    MadeFormat m{f, TextField::fallbackFamily(), makeFont(f), {}};
    m.charFormat.setFont(m.font, QTextCharFormat::FontPropertiesAll);
    m.charFormat.setForeground(QColor::fromRgb(f.color.value_or(0) & 0xFFFFFF));
    if (made.size() < kKept) {
        made.push_back(std::move(m));
        return made.back();
    }
    // Once 48 entries are held, the oldest one made is replaced, going round from 47 back to 0. A
    // hit does not renew an entry.
    MadeFormat& slot = made[next];
    next = (next + 1) % kKept;
    slot = std::move(m);
    return slot;
}

QFont fontFor(const TextFormat& f) { return madeFormat(f).font; }

QTextCharFormat charFormatFor(const TextFormat& f) { return madeFormat(f).charFormat; }

} // namespace

// Returns the kept lines while they are not marked stale. Otherwise it works out the inputs anew,
// and shapes the text only if they really differ. The reference holds until a later call replaces
// the layout.
const TextField::Layout& TextField::layout() const
{
    if (layout_ && !layoutStale_)
        return *layout_;
    layoutStale_ = false;
    auto L = std::make_unique<Layout>();
    const TextFormat def = resolvedDefault();

    // The string to lay out, with the composition inserted at the caret.
    QString shown = displayText();
    std::vector<Run> runs = runs_;
    QString pre = preedit_;
    // Breaks are taken out so that a composition cannot start a paragraph of its own.
    pre.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    if (!pre.isEmpty()) {
        const int at = std::clamp(caret_, 0, static_cast<int>(text_.size()));
        L->preeditAt = at;
        L->preeditLen = pre.size();
        shown.insert(at, pre);
        std::vector<Run> moved;
        TextFormat pf = def;
        pf.underline = true;
        bool placed = false;
        // Runs before the caret stay, runs after it move along, and a run across it is split. With
        // a run over 0 to 5, the caret at 2 and three composed characters, the result is 0 to 2,
        // the composition at 2 to 5, and the rest at 5 to 8. `placed` keeps the composition from
        // going in twice.
        for (const auto& r : runs) {
            const int rs = r.start, re = r.start + r.length;
            if (re <= at) {
                moved.push_back(r);
            } else if (rs >= at) {
                if (!placed) {
                    moved.push_back({at, L->preeditLen, pf});
                    placed = true;
                }
                moved.push_back({rs + L->preeditLen, r.length, r.format});
            } else {
                moved.push_back({rs, at - rs, r.format});
                moved.push_back({at, L->preeditLen, pf});
                placed = true;
                moved.push_back({at + L->preeditLen, re - at, r.format});
            }
        }
        // Reached when the caret is behind the last run, or when there are no runs.
        if (!placed)
            moved.push_back({at, L->preeditLen, pf});
        runs = std::move(moved);
    }
    L->shown = shown;

    // The text, its formats (but for the pen's colour) and the box as the last
    // layout had them: keep it, moving its lines when only the width of an
    // unwrapped box changed.
    const double boxW = width_;
    // takeRuns() has to be the last test: it writes the new runs and colours into the kept layout,
    // which is right only if everything else matched.
    if (layout_ && layout_->shown == shown && layout_->wrap == wordWrap_
        && layout_->family == TextField::fallbackFamily() && layout_->preeditAt == L->preeditAt
        && layout_->preeditLen == L->preeditLen && (layout_->boxWidth == boxW || !wordWrap_)
        && layout_->takeRuns(runs)) {
        if (layout_->boxWidth != boxW)
            layout_->place(boxW);
        return *layout_;
    }
    L->runs = runs;
    L->boxWidth = boxW;
    L->wrap = wordWrap_;
    L->family = TextField::fallbackFamily();

    // Returns references into `runs` or `def`, so neither may change while the paragraphs are laid
    // out.
    auto formatAt = [&](int i) -> const TextFormat& {
        for (const auto& r : runs)
            if (i >= r.start && i < r.start + r.length)
                return r.format;
        return def;
    };

    // The box has a gap of 2 on each side; it is taken off again for the text height.
    double y = 2;
    double lastLeading = 0;
    int pos = 0;
    const int n = shown.size();
    bool more = true;
    // An empty string still gives one paragraph, and a break at the very end gives an empty last
    // one, where the caret can stand.
    while (more) {
        int end = pos;
        while (end < n && !isBreak(shown.at(end)))
            ++end;
        Layout::Para para;
        para.start = pos;
        para.length = end - pos;
        // An empty paragraph has no character of its own and takes the format of the break before
        // it, or the default at the top.
        const TextFormat& pf = para.length > 0 ? formatAt(pos) : (pos > 0 ? formatAt(pos - 1) : def);
        para.tl = std::make_unique<QTextLayout>(shown.mid(pos, para.length), fontFor(pf));
        QList<QTextLayout::FormatRange> ranges;
        const Run* only = nullptr;
        for (const auto& r : runs) {
            // The part of the run inside this paragraph, stored relative to its start. For a run
            // over 0 to 10 and a paragraph over 4 to 7, the range is 0 to 3 and covers the whole,
            // so `only` is set. A second overlapping run clears it.
            const int s = std::max(r.start, pos), e = std::min(r.start + r.length, end);
            if (s < e) {
                only = ranges.isEmpty() && s == pos && e == end ? &r : nullptr;
                ranges.append({s - pos, e - s, charFormatFor(r.format)});
            }
        }
        // One run over the whole paragraph is the paragraph's own font: its
        // character format would add only the colour, which the pen gives.
        if (only) {
            para.plain = true;
            para.color = only->format.color.value_or(0) & 0xFFFFFF;
        } else {
            para.tl->setFormats(ranges);
        }
        QTextOption opt;
        opt.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        opt.setUseDesignMetrics(true);
        para.tl->setTextOption(opt);
        // QTextLayout otherwise drops most of its shaping at endLayout() and has to redo it for
        // drawing.
        para.tl->setCacheEnabled(true);

        // In a box 100 wide with a left margin of 10, lines start at 12 and have 86 to fill.
        const double leftPad = 2 + pf.leftMargin.value_or(0) + pf.blockIndent.value_or(0);
        const double avail = boxW - 4 - pf.leftMargin.value_or(0) - pf.rightMargin.value_or(0)
            - pf.blockIndent.value_or(0);
        const double leading = pf.leading.value_or(0);
        const QString align = pf.align.value_or(QStringLiteral("left"));
        para.leftPad = leftPad;
        para.leftMargin = pf.leftMargin.value_or(0);
        para.rightMargin = pf.rightMargin.value_or(0);
        para.blockIndent = pf.blockIndent.value_or(0);
        // Any other value counts as left.
        para.align = align == QLatin1String("center") ? 1 : align == QLatin1String("right") ? 2 : 0;
        para.tl->beginLayout();
        bool first = true;
        for (;;) {
            QTextLine line = para.tl->createLine();
            if (!line.isValid())
                break;
            const double ind = first ? pf.indent.value_or(0) : 0;
            // The lower bound of 1 keeps a box narrower than its margins from giving a negative
            // width. Unwrapped text gets a width no box reaches, so its lines do not depend on the
            // box and place() can move them later.
            line.setLineWidth(wordWrap_ ? std::max(1.0, avail - ind) : 1e6);
            const double nat = line.naturalTextWidth();
            // With 86 to fill and text 40 wide, centring shifts by 23 and right alignment by 46.
            // Text wider than the space starts at the left edge. place() repeats this sum, so the
            // two must stay alike.
            double off = 0;
            if (align == QLatin1String("center"))
                off = std::max(0.0, (avail - ind - nat) / 2);
            else if (align == QLatin1String("right"))
                off = std::max(0.0, avail - ind - nat);
            line.setPosition(QPointF(leftPad + ind + off, y));
            Layout::Line li;
            li.para = static_cast<int>(L->paras.size());
            li.index = line.lineNumber();
            li.y = y;
            li.height = line.height();
            li.width = nat + ind;
            li.indent = ind;
            li.natural = nat;
            li.start = pos + line.textStart();
            li.length = line.textLength();
            L->lines.push_back(li);
            L->textWidth = std::max(L->textWidth, nat + ind);
            // Leading follows each line, the last one included; `lastLeading` lets the total drop
            // that one. Two lines of 14 with leading 2 bring y to 34, and the text height is 34 -
            // 2 - 2 = 30.
            y += line.height() + leading;
            lastLeading = leading;
            first = false;
        }
        para.tl->endLayout();
        if (L->emptyLineHeight == 0 && !L->lines.empty())
            L->emptyLineHeight = L->lines.front().height;
        L->paras.push_back(std::move(para));
        if (end >= n) {
            more = false;
        } else {
            pos = end;
            if (shown.at(pos) == QLatin1Char('\r') && pos + 1 < n && shown.at(pos + 1) == QLatin1Char('\n'))
                ++pos;
            ++pos;
        }
    }
    // An empty field still measures one line of its format, so inputs keep their height.
    L->textHeight = shown.isEmpty() ? L->emptyLineHeight : std::max(0.0, y - lastLeading - 2);
    // The paragraph's indent was counted into the width even without text.
    if (shown.isEmpty())
        L->textWidth = 0;
    // The previous layout is destroyed here, and references to it with it.
    layout_ = std::move(L);
    return *layout_;
}

} // namespace rt
