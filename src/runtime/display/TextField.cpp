#include "runtime/display/TextField.h"

#include "runtime/display/TextFieldLayout.h"
#include "runtime/display/Stage.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

QString& fallback()
{
    static QString f = QStringLiteral("WenQuanYi Micro Hei");
    return f;
}

bool isBreak(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

} // namespace

TextField::TextField()
{
    setTabEnabled(true);
}

TextField::~TextField() = default;

QString TextField::fallbackFamily() { return fallback(); }

void TextField::setFallbackFamily(const QString& family)
{
    fallback() = family.isEmpty() ? QStringLiteral("WenQuanYi Micro Hei") : family;
}

TextFormat TextField::resolvedDefault() const
{
    TextFormat f;
    f.font = QString();
    f.size = 12;
    f.color = 0;
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.url = QString();
    f.align = QStringLiteral("left");
    f.leading = 0;
    f.letterSpacing = 0;
    f.indent = 0;
    f.blockIndent = 0;
    f.leftMargin = 0;
    f.rightMargin = 0;
    f.kerning = false;
    f.bullet = false;
    f.merge(defaultFormat_);
    return f;
}

void TextField::invalidateLayout()
{
    layoutStale_ = true;
    changed();
}

void TextField::setContent(const QString& text, std::vector<Run> runs)
{
    text_ = text;
    runs_ = std::move(runs);
    clampSelection();
    scrollH_ = std::min(scrollH_, 0);
    invalidateLayout();
    applyAutoSize();
}

void TextField::setText(const QString& text)
{
    std::vector<Run> runs;
    if (!text.isEmpty())
        runs.push_back({0, static_cast<int>(text.size()), resolvedDefault()});
    const bool wasSame = text == text_;
    setContent(text, std::move(runs));
    if (!wasSame) {
        anchor_ = caret_ = static_cast<int>(text_.size());
        scrollH_ = 0;
        scrollV_ = 1;
    }
}

void TextField::appendText(const QString& text)
{
    if (text.isEmpty())
        return;
    auto runs = runs_;
    runs.push_back({static_cast<int>(text_.size()), static_cast<int>(text.size()), resolvedDefault()});
    setContent(text_ + text, std::move(runs));
}

void TextField::setType(const QString& type)
{
    const bool in = type == INPUT;
    if (in == input_)
        return;
    input_ = in;
    invalidateLayout();
}

void TextField::setDisplayAsPassword(bool v)
{
    if (password_ == v)
        return;
    password_ = v;
    invalidateLayout();
    applyAutoSize();
}

void TextField::setMultiline(bool v)
{
    multiline_ = v;
    invalidateLayout();
}

void TextField::setWordWrap(bool v)
{
    if (wordWrap_ == v)
        return;
    wordWrap_ = v;
    invalidateLayout();
    applyAutoSize();
}

void TextField::setAutoSize(const QString& v)
{
    const QString a = v.isEmpty() ? QStringLiteral("none") : v.toLower();
    if (a == autoSize_)
        return;
    autoSize_ = a;
    invalidateLayout();
    applyAutoSize();
}

void TextField::setDefaultTextFormat(const TextFormat& f)
{
    defaultFormat_ = f;
    // Existing text keeps its format; empty fields show the new one at once.
    if (text_.isEmpty()) {
        invalidateLayout();
        applyAutoSize();
    }
}

void TextField::setTextFormat(const TextFormat& f, int beginIndex, int endIndex)
{
    const int n = text_.size();
    int b = beginIndex < 0 ? 0 : beginIndex;
    int e = beginIndex < 0 ? n : (endIndex < 0 ? beginIndex + 1 : endIndex);
    b = std::clamp(b, 0, n);
    e = std::clamp(e, 0, n);
    if (b >= e)
        return;
    std::vector<Run> out;
    for (const auto& r : runs_) {
        const int rs = r.start, re = r.start + r.length;
        const int os = std::max(rs, b), oe = std::min(re, e);
        if (os >= oe) {
            out.push_back(r);
            continue;
        }
        if (rs < os)
            out.push_back({rs, os - rs, r.format});
        TextFormat m = r.format;
        m.merge(f);
        out.push_back({os, oe - os, m});
        if (oe < re)
            out.push_back({oe, re - oe, r.format});
    }
    runs_ = std::move(out);
    invalidateLayout();
    applyAutoSize();
}

TextFormat TextField::getTextFormat(int beginIndex, int endIndex) const
{
    const int n = text_.size();
    int b = beginIndex < 0 ? 0 : beginIndex;
    int e = beginIndex < 0 ? n : (endIndex < 0 ? beginIndex + 1 : endIndex);
    b = std::clamp(b, 0, n);
    e = std::clamp(e, 0, n);
    std::optional<TextFormat> acc;
    for (const auto& r : runs_) {
        if (r.start + r.length <= b || r.start >= e)
            continue;
        if (!acc)
            acc = r.format;
        else
            acc->intersect(r.format);
    }
    return acc ? *acc : resolvedDefault();
}

quint32 TextField::textColor() const { return getTextFormat().color.value_or(0); }

void TextField::setTextColor(quint32 rgb)
{
    TextFormat f;
    f.color = rgb & 0xFFFFFF;
    defaultFormat_.color = rgb & 0xFFFFFF;
    setTextFormat(f);
    invalidateLayout();
}

QString TextField::displayText() const
{
    if (!password_)
        return text_;
    QString s(text_.size(), QLatin1Char('*'));
    for (int i = 0; i < text_.size(); ++i) {
        if (isBreak(text_.at(i)))
            s[i] = text_.at(i);
        else if (text_.at(i).isLowSurrogate())
            s[i] = QChar(0x200B);   // one star per character, indexes kept
    }
    return s;
}

void TextField::applyAutoSize() const
{
    if (autoSize_ == QLatin1String("none"))
        return;
    const Layout& L = layout();
    const TextFormat def = resolvedDefault();
    const double newH = std::ceil(L.textHeight) + 4;
    bool relayout = false;
    if (!wordWrap_) {
        const double newW = std::ceil(L.textWidth) + 4 + def.leftMargin.value_or(0) + def.rightMargin.value_or(0)
            + def.blockIndent.value_or(0);
        if (newW != width_) {
            auto* self = const_cast<TextField*>(this);
            const double oldW = width_;
            width_ = newW;
            if (autoSize_ == QLatin1String("center"))
                self->setX(x() + (oldW - newW) / 2);
            else if (autoSize_ == QLatin1String("right"))
                self->setX(x() + (oldW - newW));
            relayout = true;
        }
    }
    if (newH != height_)
        height_ = newH;
    if (relayout)
        layoutStale_ = true;
}

double TextField::textWidth() const { return layout().textWidth; }
double TextField::textHeight() const { return layout().textHeight; }
double TextField::width() const { return DisplayObject::width(); }
double TextField::height() const { return DisplayObject::height(); }

void TextField::setWidth(double w)
{
    if (std::isnan(w) || w < 0)
        w = 0;
    if (w == width_)
        return;
    width_ = w;
    invalidateLayout();
    applyAutoSize();
}

void TextField::setHeight(double h)
{
    if (std::isnan(h) || h < 0)
        h = 0;
    if (h == height_)
        return;
    height_ = h;
    changed();
    applyAutoSize();
}

int TextField::numLines() const { return static_cast<int>(layout().lines.size()); }

QString TextField::getLineText(int lineIndex) const
{
    const Layout& L = layout();
    if (lineIndex < 0 || lineIndex >= static_cast<int>(L.lines.size()))
        return QString();
    const auto& li = L.lines[static_cast<size_t>(lineIndex)];
    const int b = L.fromShown(li.start), e = L.fromShown(li.start + li.length);
    return text_.mid(b, e - b);
}

int TextField::getLineIndexOfChar(int charIndex) const
{
    if (charIndex < 0 || charIndex >= text_.size())
        return -1;
    return layout().lineOf(layout().toShown(charIndex));
}

QRectF TextField::getCharBoundaries(int charIndex) const
{
    if (charIndex < 0 || charIndex >= text_.size() || isBreak(text_.at(charIndex)))
        return {};
    const Layout& L = layout();
    const int d = L.toShown(charIndex);
    const int li = L.lineOf(d);
    if (li < 0)
        return {};
    const auto& line = L.lines[static_cast<size_t>(li)];
    const auto& para = L.paras[static_cast<size_t>(line.para)];
    const QTextLine tl = para.tl->lineAt(line.index);
    const double x1 = tl.cursorToX(d - para.start);
    const double x2 = tl.cursorToX(d - para.start + 1);
    return QRectF(std::min(x1, x2) - scrollH_, line.y, std::fabs(x2 - x1), line.height);
}

int TextField::getCharIndexAtPoint(double x, double y) const
{
    const Layout& L = layout();
    if (L.lines.empty())
        return -1;
    // Which character box holds the point: search the line under it.
    const double scrollY = L.lines[static_cast<size_t>(std::clamp(scrollV_ - 1, 0, static_cast<int>(L.lines.size()) - 1))].y - 2;
    bool on = false;
    L.cursorAt(QPointF(x, y), scrollH_, scrollY, &on);
    if (!on)
        return -1;
    const int lineIdx = [&] {
        size_t li = 0;
        while (li + 1 < L.lines.size() && y + scrollY >= L.lines[li].y + L.lines[li].height)
            ++li;
        return static_cast<int>(li);
    }();
    const auto& line = L.lines[static_cast<size_t>(lineIdx)];
    for (int d = line.start; d < line.start + line.length; ++d) {
        const int i = L.fromShown(d);
        const QRectF r = getCharBoundaries(i);
        if (r.isValid() && x >= r.left() && x < r.right())
            return i;
    }
    return -1;
}

void TextField::setScrollH(int v)
{
    v = std::clamp(v, 0, maxScrollH());
    if (v == scrollH_)
        return;
    scrollH_ = v;
    changed();
}

int TextField::maxScrollH() const
{
    return std::max(0, static_cast<int>(std::ceil(layout().textWidth - (width_ - 4))));
}

void TextField::setScrollV(int v)
{
    v = std::clamp(v, 1, maxScrollV());
    if (v == scrollV_)
        return;
    scrollV_ = v;
    changed();
}

int TextField::maxScrollV() const
{
    const Layout& L = layout();
    const int n = static_cast<int>(L.lines.size());
    if (n == 0)
        return 1;
    // The first line from which the rest fits in the box.
    const double bottom = L.lines.back().y + L.lines.back().height;
    for (int i = 0; i < n; ++i)
        if (bottom - L.lines[static_cast<size_t>(i)].y <= height_ - 4 + 0.5)
            return i + 1;
    return n;
}

int TextField::bottomScrollV() const
{
    const Layout& L = layout();
    const int n = static_cast<int>(L.lines.size());
    if (n == 0)
        return 1;
    const int top = std::clamp(scrollV_, 1, n) - 1;
    const double limit = L.lines[static_cast<size_t>(top)].y + height_ - 4;
    int last = top;
    for (int i = top; i < n; ++i)
        if (L.lines[static_cast<size_t>(i)].y + L.lines[static_cast<size_t>(i)].height <= limit + 0.5)
            last = i;
    return last + 1;
}

void TextField::setBorder(bool v)
{
    border_ = v;
    changed();
}
void TextField::setBorderColor(quint32 v)
{
    borderColor_ = v & 0xFFFFFF;
    changed();
}
void TextField::setBackground(bool v)
{
    background_ = v;
    changed();
}
void TextField::setBackgroundColor(quint32 v)
{
    backgroundColor_ = v & 0xFFFFFF;
    changed();
}

QRectF TextField::caretRect() const
{
    const Layout& L = layout();
    if (L.lines.empty())
        return QRectF(2, 2, 1, 12);
    int d = L.toShown(caret_);
    if (L.preeditLen > 0)
        d = L.preeditAt + (preeditCursor_ < 0 ? L.preeditLen : std::clamp(preeditCursor_, 0, L.preeditLen));
    const int li = std::max(0, L.lineOf(d));
    const auto& line = L.lines[static_cast<size_t>(li)];
    const auto& para = L.paras[static_cast<size_t>(line.para)];
    const QTextLine tl = para.tl->lineAt(line.index);
    const double x = tl.cursorToX(std::clamp(d - para.start, 0, para.length));
    const double scrollY = L.lines[static_cast<size_t>(std::clamp(scrollV_ - 1, 0, static_cast<int>(L.lines.size()) - 1))].y - 2;
    return QRectF(x - scrollH_, line.y - scrollY, 1, line.height);
}

void TextField::ensureCaretVisible()
{
    const Layout& L = layout();
    if (L.lines.empty())
        return;
    if (!multiline_ && !wordWrap_) {
        const QRectF cr = caretRect();
        const double x = cr.x() + scrollH_;   // without scrolling
        const double visible = width_ - 4;
        int s = scrollH_;
        if (x - s > visible + 2)
            s = static_cast<int>(std::ceil(x - 2 - visible));
        if (x - s < 2)
            s = static_cast<int>(std::floor(x - 2));
        s = std::clamp(s, 0, std::max(0, static_cast<int>(std::ceil(L.textWidth - visible)) + 1));
        scrollH_ = s;
    } else {
        int d = L.toShown(caret_);
        const int li = L.lineOf(d);
        if (li < 0)
            return;
        if (li + 1 < scrollV_)
            scrollV_ = li + 1;
        while (scrollV_ < static_cast<int>(L.lines.size()) && bottomScrollV() < li + 1)
            ++scrollV_;
    }
}

void TextField::setCaretVisible(bool v)
{
    if (caretVisible_ == v)
        return;
    caretVisible_ = v;
    changed();
}

QRectF TextField::contentBounds() const { return QRectF(0, 0, width_, height_); }

bool TextField::hitContent(const QPointF& local) const { return contentBounds().contains(local); }

void TextField::paintContent(QPainter& painter) const
{
    const QRectF box(0, 0, width_, height_);
    if (background_)
        painter.fillRect(box, QColor::fromRgb(backgroundColor_));
    const Layout& L = layout();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    const double scrollY = L.lines.empty() ? 0 : L.lines[static_cast<size_t>(std::clamp(scrollV_ - 1, 0, static_cast<int>(L.lines.size()) - 1))].y - 2;
    const QPointF offset(-scrollH_, -scrollY);
    Stage* s = stage();
    const bool focused = s && s->focus() == this;
    const bool showSel = anchor_ != caret_ && (selectable_ || input_) && (focused || alwaysShowSelection_);
    const int selB = L.toShown(selectionBeginIndex()), selE = L.toShown(selectionEndIndex());
    const QPen pen = painter.pen();   // for text whose formats give it no colour
    for (const auto& para : L.paras) {
        QList<QTextLayout::FormatRange> sel;
        if (showSel) {
            const int b = std::max(selB, para.start), e = std::min(selE, para.start + para.length);
            if (b < e) {
                QTextCharFormat f;
                f.setBackground(QColor(0x33, 0x99, 0xFF));
                f.setForeground(Qt::white);
                sel.append({b - para.start, e - b, f});
            }
        }
        painter.setPen(para.plain ? QPen(QBrush(QColor::fromRgb(para.color)), 0) : pen);
        para.tl->draw(&painter, offset, sel);
    }
    if (caretVisible_ && input_ && focused && anchor_ == caret_ && !L.lines.empty()) {
        const QRectF cr = caretRect();
        painter.fillRect(QRectF(std::floor(cr.x()), cr.y(), 1, cr.height()), QColor::fromRgb(textColor()));
    }
    painter.restore();
    if (border_) {
        painter.save();
        QPen pen(QColor::fromRgb(borderColor_));
        pen.setWidthF(1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.restore();
    }
}

} // namespace rt
