#include "runtime/display/TextField.h"

#include "runtime/display/TextFieldLayout.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/TextEvent.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextLayout>
#include <algorithm>
#include <vector>

// Editing a text field: what it accepts, the selection, the replacing of
// text, and the keys, typing and pointer presses of an input field.

namespace rt {

namespace {

struct Clause {
    bool include;
    char32_t lo, hi;
};

std::vector<Clause> parseRestrict(const QString& r, bool& startAccept)
{
    std::vector<Clause> out;
    const QList<uint> cps = r.toUcs4();
    startAccept = !cps.isEmpty() && cps[0] == '^';
    bool include = true;
    int i = 0;
    const int n = cps.size();
    auto literal = [&](int& k, char32_t& c) -> bool {
        if (k >= n)
            return false;
        if (cps[k] == '\\') {
            if (k + 1 >= n)
                return false;
            c = cps[k + 1];
            k += 2;
            return true;
        }
        c = cps[k];
        k += 1;
        return true;
    };
    while (i < n) {
        if (cps[i] == '^') {
            include = !include;
            ++i;
            continue;
        }
        char32_t lo = 0;
        if (!literal(i, lo))
            break;
        char32_t hi = lo;
        if (i + 1 < n && cps[i] == '-') {
            int k = i + 1;
            char32_t h = 0;
            if (literal(k, h)) {
                hi = h;
                i = k;
            }
        }
        if (hi < lo)
            std::swap(lo, hi);
        out.push_back({include, lo, hi});
    }
    return out;
}


} // namespace

void TextField::setRestrict(const QString& r) { restrict_ = r; }

void TextField::setMaxChars(int n) { maxChars_ = std::max(0, n); }


void TextField::clampSelection()
{
    const int n = text_.size();
    anchor_ = std::clamp(anchor_, 0, n);
    caret_ = std::clamp(caret_, 0, n);
}

void TextField::setSelection(int beginIndex, int endIndex)
{
    const int n = text_.size();
    anchor_ = std::clamp(beginIndex, 0, n);
    caret_ = std::clamp(endIndex, 0, n);
    if (!preedit_.isEmpty())
        layoutStale_ = true;
    ensureCaretVisible();
    changed();
}

void TextField::editReplace(int begin, int end, const QString& text)
{
    const int n = text_.size();
    begin = std::clamp(begin, 0, n);
    end = std::clamp(end, begin, n);
    const int removed = end - begin;
    const int added = text.size();
    std::vector<Run> out;
    const TextFormat def = resolvedDefault();
    bool placed = added == 0;
    for (const auto& r : runs_) {
        int rs = r.start, re = r.start + r.length;
        // Part before the replaced range.
        if (rs < begin)
            out.push_back({rs, std::min(re, begin) - rs, r.format});
        if (!placed && re >= begin && rs <= begin) {
            // New text takes the default format.
        }
        // Part after the replaced range, shifted.
        if (re > end) {
            const int s = std::max(rs, end);
            if (!placed) {
                out.push_back({begin, added, def});
                placed = true;
            }
            out.push_back({s - removed + added, re - s, r.format});
        }
    }
    if (!placed)
        out.push_back({begin, added, def});
    std::sort(out.begin(), out.end(), [](const Run& a, const Run& b) { return a.start < b.start; });
    std::vector<Run> merged;
    for (auto& r : out) {
        if (r.length <= 0)
            continue;
        if (!merged.empty() && merged.back().start + merged.back().length == r.start && merged.back().format == r.format)
            merged.back().length += r.length;
        else
            merged.push_back(r);
    }
    QString t = text_;
    t.replace(begin, removed, text);
    text_ = t;
    runs_ = std::move(merged);
    anchor_ = caret_ = begin + added;
    clampSelection();
    invalidateLayout();
    applyAutoSize();
    ensureCaretVisible();
}

void TextField::replaceSelectedText(const QString& text)
{
    editReplace(selectionBeginIndex(), selectionEndIndex(), text);
}

void TextField::replaceText(int beginIndex, int endIndex, const QString& text)
{
    const int n = text_.size();
    const int b = std::clamp(beginIndex, 0, n);
    const int e = std::clamp(endIndex, b, n);
    const int oldAnchor = anchor_, oldCaret = caret_;
    editReplace(b, e, text);
    // Keep a selection outside the replaced range where it was.
    auto shift = [&](int i) { return i <= b ? i : (i >= e ? i - (e - b) + static_cast<int>(text.size()) : b + static_cast<int>(text.size())); };
    anchor_ = shift(oldAnchor);
    caret_ = shift(oldCaret);
    clampSelection();
}


bool TextField::accepts(char32_t c) const
{
    if (restrict_.isNull())
        return true;
    bool accept = false;
    const auto clauses = parseRestrict(restrict_, accept);
    for (const auto& cl : clauses)
        if (c >= cl.lo && c <= cl.hi)
            accept = cl.include;
    return accept;
}

void TextField::userInsert(const QString& typed)
{
    if (!input_)
        return;
    // Restrict, and line breaks only where the field is multiline.
    QString t;
    const QList<uint> cps = typed.toUcs4();
    for (uint cp : cps) {
        const char32_t c = cp;
        if (c == '\r' || c == '\n') {
            if (!multiline_)
                continue;
        } else if (c < 32 || c == 127) {
            continue;
        }
        if (!accepts(c))
            continue;
        t += QString::fromUcs4(&c, 1);
    }
    if (maxChars_ > 0) {
        const int room = maxChars_ - (static_cast<int>(text_.size()) - (selectionEndIndex() - selectionBeginIndex()));
        if (room <= 0) {
            t.clear();
        } else if (t.size() > room) {
            int cut = room;
            if (t.at(cut - 1).isHighSurrogate())
                --cut;   // never keep half a character
            t = t.left(cut);
        }
    }
    if (t.isEmpty())
        return;
    auto keep = weak_from_this().lock();
    TextEvent ev(TextEvent::TEXT_INPUT, true, true, t);
    if (!dispatchEvent(ev))
        return;
    if (!input_)
        return;
    editReplace(selectionBeginIndex(), selectionEndIndex(), t);
    Event change(Event::CHANGE, true, false);
    dispatchEvent(change);
}

bool TextField::userKey(unsigned keyCode, unsigned charCode, int modifiers)
{
    const bool shift = (modifiers & MOD_SHIFT) != 0;
    const bool ctrl = (modifiers & MOD_CTRL) != 0;
    const int n = text_.size();
    auto keep = weak_from_this().lock();
    auto prevPos = [&](int i) {
        if (i <= 0)
            return 0;
        --i;
        if (i > 0 && text_.at(i).isLowSurrogate() && text_.at(i - 1).isHighSurrogate())
            --i;
        return i;
    };
    auto nextPos = [&](int i) {
        if (i >= n)
            return n;
        ++i;
        if (i < n && text_.at(i).isLowSurrogate() && text_.at(i - 1).isHighSurrogate())
            ++i;
        return i;
    };
    auto moveTo = [&](int i) {
        caret_ = std::clamp(i, 0, n);
        if (!shift)
            anchor_ = caret_;
        ensureCaretVisible();
        changed();
    };
    auto sendChange = [&] {
        Event change(Event::CHANGE, true, false);
        dispatchEvent(change);
    };
    const bool hasSel = anchor_ != caret_;
    if (ctrl && !(modifiers & MOD_ALT)) {
        const unsigned k = charCode ? (charCode | 0x20) : (keyCode | 0x20);
        QClipboard* cb = qGuiApp ? QGuiApplication::clipboard() : nullptr;
        if (k == 'a' || keyCode == Keyboard::A) {
            anchor_ = 0;
            caret_ = n;
            changed();
            return true;
        }
        if ((keyCode == 'C' || k == 'c') && cb && !password_) {
            if (hasSel)
                cb->setText(text_.mid(selectionBeginIndex(), selectionEndIndex() - selectionBeginIndex()));
            return true;
        }
        if ((keyCode == 'X' || k == 'x') && cb && !password_) {
            if (hasSel) {
                cb->setText(text_.mid(selectionBeginIndex(), selectionEndIndex() - selectionBeginIndex()));
                editReplace(selectionBeginIndex(), selectionEndIndex(), QString());
                sendChange();
            }
            return true;
        }
        if ((keyCode == 'V' || k == 'v') && cb) {
            userInsert(cb->text());
            return true;
        }
    }
    switch (keyCode) {
    case Keyboard::BACKSPACE:
        if (hasSel) {
            editReplace(selectionBeginIndex(), selectionEndIndex(), QString());
            sendChange();
        } else if (caret_ > 0) {
            editReplace(prevPos(caret_), caret_, QString());
            sendChange();
        }
        return true;
    case Keyboard::DELETE:
        if (hasSel) {
            editReplace(selectionBeginIndex(), selectionEndIndex(), QString());
            sendChange();
        } else if (caret_ < n) {
            editReplace(caret_, nextPos(caret_), QString());
            sendChange();
        }
        return true;
    case Keyboard::LEFT:
        if (hasSel && !shift)
            moveTo(selectionBeginIndex());
        else
            moveTo(prevPos(caret_));
        return true;
    case Keyboard::RIGHT:
        if (hasSel && !shift)
            moveTo(selectionEndIndex());
        else
            moveTo(nextPos(caret_));
        return true;
    case Keyboard::HOME:
    case Keyboard::END: {
        if (!multiline_ || ctrl) {
            moveTo(keyCode == Keyboard::HOME ? 0 : n);
            return true;
        }
        const Layout& L = layout();
        const int li = L.lineOf(L.toShown(caret_));
        if (li < 0) {
            moveTo(keyCode == Keyboard::HOME ? 0 : n);
            return true;
        }
        const auto& line = L.lines[static_cast<size_t>(li)];
        int target = keyCode == Keyboard::HOME ? L.fromShown(line.start) : L.fromShown(line.start + line.length);
        if (keyCode == Keyboard::END && target > 0 && target <= n && target > L.fromShown(line.start)
            && text_.at(target - 1).isSpace() && li + 1 < static_cast<int>(L.lines.size()))
            --target;
        moveTo(target);
        return true;
    }
    case Keyboard::UP:
    case Keyboard::DOWN: {
        if (!multiline_)
            return false;
        const Layout& L = layout();
        const int li = L.lineOf(L.toShown(caret_));
        const int to = li + (keyCode == Keyboard::UP ? -1 : 1);
        if (li < 0 || to < 0 || to >= static_cast<int>(L.lines.size()))
            return true;
        const QRectF cr = caretRect();
        const auto& line = L.lines[static_cast<size_t>(to)];
        const double scrollY = L.lines[static_cast<size_t>(std::clamp(scrollV_ - 1, 0, static_cast<int>(L.lines.size()) - 1))].y - 2;
        const int d = L.cursorAt(QPointF(cr.x(), line.y - scrollY + line.height / 2), scrollH_, scrollY, nullptr);
        moveTo(L.fromShown(d));
        return true;
    }
    case Keyboard::ENTER:
        if (multiline_) {
            userInsert(QStringLiteral("\n"));
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TextField::setPreedit(const QString& text, int cursor)
{
    if (text == preedit_ && cursor == preeditCursor_)
        return;
    preedit_ = text;
    preeditCursor_ = cursor;
    invalidateLayout();
    applyAutoSize();
}

void TextField::userPress(const QPointF& local, bool extend)
{
    if (!selectable_ && !input_)
        return;
    const Layout& L = layout();
    const double scrollY = L.lines.empty() ? 0 : L.lines[static_cast<size_t>(std::clamp(scrollV_ - 1, 0, static_cast<int>(L.lines.size()) - 1))].y - 2;
    const int i = L.fromShown(L.cursorAt(local, scrollH_, scrollY, nullptr));
    caret_ = std::clamp(i, 0, static_cast<int>(text_.size()));
    if (!extend)
        anchor_ = caret_;
    if (!preedit_.isEmpty())
        layoutStale_ = true;
    changed();
}

void TextField::userDrag(const QPointF& local)
{
    if (!selectable_ && !input_)
        return;
    const Layout& L = layout();
    const double scrollY = L.lines.empty() ? 0 : L.lines[static_cast<size_t>(std::clamp(scrollV_ - 1, 0, static_cast<int>(L.lines.size()) - 1))].y - 2;
    caret_ = std::clamp(L.fromShown(L.cursorAt(local, scrollH_, scrollY, nullptr)), 0, static_cast<int>(text_.size()));
    ensureCaretVisible();
    changed();
}

} // namespace rt
