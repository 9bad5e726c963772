#pragma once
// The lines of a text field as laid out, shared by the field's files.
#include "runtime/display/TextField.h"

#include <QPointF>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

namespace rt {

struct TextField::Layout {
    struct Para {
        int start = 0;     // in `shown`
        int length = 0;
        std::unique_ptr<QTextLayout> tl;
        // What places its lines across the box.
        double leftPad = 0;
        double leftMargin = 0;
        double rightMargin = 0;
        double blockIndent = 0;
        int align = 0;        // 0 left, 1 center, 2 right
        // A paragraph in one format is laid out in its font alone, without
        // character formats, and drawn with this colour as the pen.
        bool plain = false;
        quint32 color = 0;
    };
    struct Line {
        int para = 0;
        int index = 0;     // within the paragraph's QTextLayout
        double y = 0;
        double height = 0;
        double width = 0;
        double indent = 0;
        double natural = 0;
        int start = 0;     // in `shown`
        int length = 0;
    };
    // What the lines were shaped from: the same inputs give the same layout.
    std::vector<Run> runs;
    double boxWidth = 0;
    bool wrap = false;
    QString family;

    // Moves the lines for a new box width; only for unwrapped text, whose
    // lines do not depend on the width.
    void place(double boxW)
    {
        boxWidth = boxW;
        for (const Line& li : lines) {
            const Para& para = paras[static_cast<size_t>(li.para)];
            const double avail = boxW - 4 - para.leftMargin - para.rightMargin - para.blockIndent;
            double off = 0;
            if (para.align == 1)
                off = std::max(0.0, (avail - li.indent - li.natural) / 2);
            else if (para.align == 2)
                off = std::max(0.0, avail - li.indent - li.natural);
            para.tl->lineAt(li.index).setPosition(QPointF(para.leftPad + li.indent + off, li.y));
        }
    }
    // Whether `other` lays out as `runs` did: the same runs, or runs that
    // differ only in the colour of paragraphs drawn with the pen, whose new
    // colours it then takes.
    bool takeRuns(const std::vector<Run>& other)
    {
        if (runs == other)
            return true;
        if (runs.size() != other.size())
            return false;
        for (const Para& p : paras)
            if (!p.plain && p.length > 0)
                return false;
        for (size_t i = 0; i < runs.size(); ++i) {
            TextFormat f = runs[i].format;
            f.color = other[i].format.color;
            if (runs[i].start != other[i].start || runs[i].length != other[i].length || f != other[i].format)
                return false;
        }
        runs = other;
        for (Para& p : paras) {
            if (!p.plain)
                continue;
            for (const Run& r : runs)
                if (p.start >= r.start && p.start < r.start + r.length) {
                    p.color = r.format.color.value_or(0) & 0xFFFFFF;
                    break;
                }
        }
        return true;
    }
    QString shown;
    std::vector<Para> paras;
    std::vector<Line> lines;
    double textWidth = 0;
    double textHeight = 0;
    double emptyLineHeight = 0;
    int preeditAt = -1;
    int preeditLen = 0;

    int toShown(int i) const { return (preeditLen > 0 && i > preeditAt) ? i + preeditLen : i; }
    int fromShown(int d) const
    {
        if (preeditLen <= 0 || d <= preeditAt)
            return d;
        return std::max(preeditAt, d - preeditLen);
    }
    int paraOf(int shownPos) const
    {
        for (size_t p = 0; p < paras.size(); ++p)
            if (shownPos <= paras[p].start + paras[p].length)
                return static_cast<int>(p);
        return paras.empty() ? -1 : static_cast<int>(paras.size()) - 1;
    }
    int lineOf(int shownPos) const
    {
        const int p = paraOf(shownPos);
        if (p < 0)
            return -1;
        const auto& para = paras[static_cast<size_t>(p)];
        const QTextLine tl = para.tl->lineForTextPosition(std::clamp(shownPos - para.start, 0, para.length));
        for (size_t l = 0; l < lines.size(); ++l)
            if (lines[l].para == p && (!tl.isValid() || lines[l].index == tl.lineNumber()))
                return static_cast<int>(l);
        return -1;
    }

    // The shown-string cursor position nearest to a local point; `onChar`
    // says whether the point stands on a character.
    int cursorAt(const QPointF& p, double scrollX, double scrollY, bool* onChar) const
    {
        if (onChar)
            *onChar = false;
        if (lines.empty())
            return 0;
        const double y = p.y() + scrollY;
        size_t li = 0;
        while (li + 1 < lines.size() && y >= lines[li].y + lines[li].height)
            ++li;
        const auto& line = lines[li];
        const auto& para = paras[static_cast<size_t>(line.para)];
        const QTextLine tl = para.tl->lineAt(line.index);
        const double x = p.x() + scrollX;
        const int c = tl.xToCursor(x, QTextLine::CursorBetweenCharacters);
        if (onChar)
            *onChar = y >= line.y && y < line.y + line.height && x >= tl.x() && x < tl.x() + tl.naturalTextWidth();
        return para.start + c;
    }
};

} // namespace rt
