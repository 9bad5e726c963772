/*
 * Records drawing calls as a list of commands and turns them into paintable items only when
 * bounds, a hit test or a paint needs them. Every drawing method ends in add(), which marks the
 * built state as stale and tells the owner. build() then replays the whole list with a current
 * fill, pen and position, and leaves the items in paint order together with their bounds. These
 * results are kept until the next command or clear(), so repeated paints replay nothing.
 */
#include "runtime/display/Graphics.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <initializer_list>
#include <optional>

namespace rt {

// One recorded call. The meaning of a[] depends on kind and follows the argument order of the
// drawing method, for example x, y, w, h for Rect; slots that are not given stay 0.
struct Graphics::Command {
    enum Kind {
        BeginFill, BeginBitmapFill, EndFill, LineStyle, MoveTo, LineTo, CurveTo, CubicTo, Rect,
        RoundRect, RoundRectComplex, Circle, Ellipse, Path
    } kind;
    explicit Command(Kind k) : kind(k) {}
    // A shape command: its numeric arguments fill a[] in order.
    Command(Kind k, std::initializer_list<double> args) : kind(k)
    {
        std::copy(args.begin(), args.begin() + std::min<size_t>(args.size(), 8), a);
    }
    double a[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    quint32 rgb = 0;
    double alpha = 1;
    std::shared_ptr<BitmapData> bitmap;
    QTransform matrix;
    bool repeat = true;
    bool smooth = false;
    QVector<int> cmds;
    QVector<double> data;
    bool nonZero = false;
};

// One paint step, whose used fields depend on kind: a solid fill needs path and color, a bitmap
// fill path and the bitmap fields, a stroke path, pen and hitOutline.
struct Graphics::Item {
    enum Kind { SolidFill, BitmapFill, Stroke } kind;
    explicit Item(Kind k) : kind(k) {}
    QPainterPath path;
    QColor color;
    std::shared_ptr<BitmapData> bitmap;
    QTransform matrix;
    bool repeat = true;
    bool smooth = false;
    QPen pen;
    QPainterPath hitOutline;   // strokes: the stroked area
};

Graphics::Graphics(DisplayObject* owner)
    : owner_(owner)
{
}

Graphics::~Graphics() = default;

void Graphics::add(Command c)
{
    // a component draws a few commands (a fill is three): room for them at
    // once instead of growing one by one; clear() keeps it for the redraws
    if (commands_.capacity() == 0)
        commands_.reserve(4);
    commands_.push_back(std::move(c));
    built_ = false;
    if (owner_)
        owner_->changed();
}

void Graphics::clear()
{
    commands_.clear();
    items_.clear();
    // No commands means no items and empty bounds, which is what is stored now, so there is
    // nothing left to build.
    built_ = true;
    bounds_ = QRectF();
    if (owner_)
        owner_->changed();
}

void Graphics::beginFill(quint32 rgb, double alpha)
{
    Command c(Command::BeginFill);
    c.rgb = rgb & 0xFFFFFF;
    // NaN gets its own case because clamp would hand it back unchanged; it counts as opaque.
    // Values outside the range are cut, so 1.5 becomes 1.
    c.alpha = std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0);
    add(std::move(c));
}

void Graphics::beginBitmapFill(const std::shared_ptr<BitmapData>& bitmap, const QTransform& matrix, bool repeat,
                               bool smooth)
{
    Command c(Command::BeginBitmapFill);
    // The bitmap is shared, and paint() reads its image when it draws. A null bitmap paints
    // nothing, though its path still counts for bounds and hits.
    c.bitmap = bitmap;
    c.matrix = matrix;
    c.repeat = repeat;
    c.smooth = smooth;
    add(std::move(c));
}

void Graphics::endFill() { add(Command(Command::EndFill)); }

void Graphics::lineStyle(double thickness, quint32 rgb, double alpha)
{
    Command c(Command::LineStyle);
    // Stored as given, since build() tells three cases apart: NaN removes the pen, 0 or less gives
    // a hairline, anything else is the width.
    c.a[0] = thickness;
    c.rgb = rgb & 0xFFFFFF;
    c.alpha = std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0);
    add(std::move(c));
}

void Graphics::moveTo(double x, double y)
{
    add(Command(Command::MoveTo, {x, y}));
}

void Graphics::lineTo(double x, double y)
{
    add(Command(Command::LineTo, {x, y}));
}

void Graphics::curveTo(double cx, double cy, double ax, double ay)
{
    add(Command(Command::CurveTo, {cx, cy, ax, ay}));
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay)
{
    add(Command(Command::CubicTo, {c1x, c1y, c2x, c2y, ax, ay}));
}

void Graphics::drawRect(double x, double y, double w, double h)
{
    add(Command(Command::Rect, {x, y, w, h}));
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh)
{
    // A corner height of NaN takes the corner width. Both are full diameters; build() halves them.
    if (std::isnan(eh))
        eh = ew;
    add(Command(Command::RoundRect, {x, y, w, h, ew, eh}));
}

void Graphics::drawRoundRectComplex(double x, double y, double w, double h, double tl, double tr, double bl,
                                    double br)
{
    add(Command(Command::RoundRectComplex, {x, y, w, h, tl, tr, bl, br}));
}

void Graphics::drawCircle(double x, double y, double r)
{
    add(Command(Command::Circle, {x, y, r}));
}

void Graphics::drawEllipse(double x, double y, double w, double h)
{
    add(Command(Command::Ellipse, {x, y, w, h}));
}

void Graphics::drawPath(const QVector<int>& commands, const QVector<double>& data, const QString& winding)
{
    Command c(Command::Path);
    c.cmds = commands;
    c.data = data;
    // Any other word leaves the fill rule alone, which for a new painter path is odd-even: areas
    // covered twice become holes.
    c.nonZero = winding == QLatin1String("nonZero");
    add(std::move(c));
}

bool Graphics::empty() const { return commands_.empty(); }

namespace {
void addRoundRectComplex(QPainterPath& p, double x, double y, double w, double h, double tl, double tr, double bl,
                         double br)
{
    // A radius is at most half the shorter side, so neighbouring corners cannot overlap: in a 100
    // by 40 box, 30 becomes 20.
    auto lim = [&](double r) { return std::clamp(r, 0.0, std::min(w, h) / 2); };
    tl = lim(tl);
    tr = lim(tr);
    bl = lim(bl);
    br = lim(br);
    // The outline runs clockwise from the end of the top left corner. Qt measures arc angles
    // counter-clockwise, hence the sweeps of -90; a radius of 0 skips its arc and leaves a sharp
    // corner.
    p.moveTo(x + tl, y);
    p.lineTo(x + w - tr, y);
    if (tr > 0)
        p.arcTo(x + w - 2 * tr, y, 2 * tr, 2 * tr, 90, -90);
    p.lineTo(x + w, y + h - br);
    if (br > 0)
        p.arcTo(x + w - 2 * br, y + h - 2 * br, 2 * br, 2 * br, 0, -90);
    p.lineTo(x + bl, y + h);
    if (bl > 0)
        p.arcTo(x, y + h - 2 * bl, 2 * bl, 2 * bl, 270, -90);
    p.lineTo(x, y + tl);
    if (tl > 0)
        p.arcTo(x, y, 2 * tl, 2 * tl, 180, -90);
    p.closeSubpath();
}
} // namespace

void Graphics::build() const
{
    if (built_)
        return;
    items_.clear();
    bounds_ = QRectF();

    std::optional<Item> fill;   // current fill (path collects the drawing)
    std::optional<QPen> pen;
    QPainterPath line;          // current stroke path
    std::vector<Item> pendingStrokes;
    QPointF pos(0, 0);

    // Ends the current line. A path holding only a move has one element and gives no stroke, and
    // without a pen the collected segments are dropped.
    auto flushLine = [&] {
        if (pen && line.elementCount() > 1) {
            Item s(Item::Stroke);
            s.path = line;
            s.pen = *pen;
            pendingStrokes.push_back(std::move(s));
        }
        line = QPainterPath();
    };
    // Ends the current fill. Its strokes were held back so that they land after it in items_;
    // added at once, they would be painted under the fill and partly hidden.
    auto flushFill = [&] {
        flushLine();
        if (fill && !fill->path.isEmpty())
            items_.push_back(*fill);
        fill.reset();
        for (auto& s : pendingStrokes)
            items_.push_back(std::move(s));
        pendingStrokes.clear();
    };
    // A segment without a move before it continues from the last position, at first 0, 0. This
    // also joins lines drawn across a change of pen.
    auto lineStart = [&] {
        if (line.elementCount() == 0)
            line.moveTo(pos);
    };
    auto fillStart = [&] {
        if (fill && fill->path.elementCount() == 0)
            fill->path.moveTo(pos);
    };
    // A closed shape goes into the fill and, with a pen, into the strokes.
    auto addShape = [&](const QPainterPath& shape) {
        if (fill)
            fill->path.addPath(shape);
        if (pen) {
            flushLine();
            Item s(Item::Stroke);
            s.path = shape;
            s.pen = *pen;
            pendingStrokes.push_back(std::move(s));
        }
    };

    for (const auto& c : commands_) {
        switch (c.kind) {
        case Command::BeginFill:
        case Command::BeginBitmapFill: {
            // A new fill ends the one before, so endFill() between two fills is optional. The pen
            // carries on.
            flushFill();
            Item f(c.kind == Command::BeginFill ? Item::SolidFill : Item::BitmapFill);
            QColor col = QColor::fromRgb(c.rgb);
            col.setAlphaF(static_cast<float>(c.alpha));
            f.color = col;
            f.bitmap = c.bitmap;
            f.matrix = c.matrix;
            f.repeat = c.repeat;
            f.smooth = c.smooth;
            fill = std::move(f);
            break;
        }
        case Command::EndFill:
            flushFill();
            break;
        case Command::LineStyle: {
            // Segments drawn so far belong to the old pen and must be stored before it is
            // replaced.
            flushLine();
            if (std::isnan(c.a[0])) {
                pen.reset();
            } else {
                QColor col = QColor::fromRgb(c.rgb);
                col.setAlphaF(static_cast<float>(c.alpha));
                QPen p(col);
                p.setWidthF(std::max(0.0, c.a[0]));
                // A cosmetic pen keeps its width on screen under any scale, so thickness 0 stays a
                // visible hairline; real widths scale with the drawing.
                p.setCosmetic(c.a[0] <= 0);
                p.setCapStyle(Qt::RoundCap);
                p.setJoinStyle(Qt::RoundJoin);
                pen = p;
            }
            break;
        }
        case Command::MoveTo:
            pos = QPointF(c.a[0], c.a[1]);
            if (fill)
                fill->path.moveTo(pos);
            // With segments present, the move opens another subpath in the same stroke. Otherwise
            // the path is replaced, so a row of moves leaves just the last.
            if (line.elementCount() > 1)
                line.moveTo(pos);
            else
                line = QPainterPath(pos);
            break;
        case Command::LineTo: {
            QPointF to(c.a[0], c.a[1]);
            fillStart();
            lineStart();
            if (fill)
                fill->path.lineTo(to);
            line.lineTo(to);
            pos = to;
            break;
        }
        case Command::CurveTo: {
            QPointF ctl(c.a[0], c.a[1]), to(c.a[2], c.a[3]);
            fillStart();
            lineStart();
            if (fill)
                fill->path.quadTo(ctl, to);
            line.quadTo(ctl, to);
            pos = to;
            break;
        }
        case Command::CubicTo: {
            QPointF c1(c.a[0], c.a[1]), c2(c.a[2], c.a[3]), to(c.a[4], c.a[5]);
            fillStart();
            lineStart();
            if (fill)
                fill->path.cubicTo(c1, c2, to);
            line.cubicTo(c1, c2, to);
            pos = to;
            break;
        }
        case Command::Rect: {
            QPainterPath p;
            p.addRect(QRectF(c.a[0], c.a[1], c.a[2], c.a[3]));
            addShape(p);
            break;
        }
        case Command::RoundRect: {
            QPainterPath p;
            const QRectF r(c.a[0], c.a[1], c.a[2], c.a[3]);
            // Each radius is limited by its own side: 100 by 20 with corners of 30 by 30 gives
            // radii 15 and 10.
            const double rx = std::min(std::fabs(c.a[4]) / 2, std::fabs(r.width()) / 2);
            const double ry = std::min(std::fabs(c.a[5]) / 2, std::fabs(r.height()) / 2);
            if (rx > 0 && ry > 0)
                p.addRoundedRect(r, rx, ry);
            else
                p.addRect(r);
            addShape(p);
            break;
        }
        case Command::RoundRectComplex: {
            QPainterPath p;
            addRoundRectComplex(p, c.a[0], c.a[1], c.a[2], c.a[3], c.a[4], c.a[5], c.a[6], c.a[7]);
            addShape(p);
            break;
        }
        case Command::Circle: {
            QPainterPath p;
            p.addEllipse(QPointF(c.a[0], c.a[1]), c.a[2], c.a[2]);
            addShape(p);
            break;
        }
        case Command::Ellipse: {
            QPainterPath p;
            p.addEllipse(QRectF(c.a[0], c.a[1], c.a[2], c.a[3]));
            addShape(p);
            break;
        }
        case Command::Path: {
            int d = 0;
            const int n = c.data.size();
            if (fill && c.nonZero)
                fill->path.setFillRule(Qt::WindingFill);
            auto at = [&](int i) { return QPointF(c.data[i], c.data[i + 1]); };
            for (int cmd : c.cmds) {
                switch (cmd) {
                case GraphicsPathCommand::MOVE_TO:
                case GraphicsPathCommand::WIDE_MOVE_TO:
                    // The wide forms carry an unused pair in front: from 0, 0, 30, 40 the first
                    // two are skipped and the point is 30, 40.
                    if (cmd == GraphicsPathCommand::WIDE_MOVE_TO)
                        d += 2;
                    // Leaves only the inner switch: a command short of data is skipped and the
                    // loop goes on with the next one.
                    if (d + 1 >= n)
                        break;
                    pos = at(d);
                    d += 2;
                    if (fill)
                        fill->path.moveTo(pos);
                    if (line.elementCount() > 1)
                        line.moveTo(pos);
                    else
                        line = QPainterPath(pos);
                    break;
                case GraphicsPathCommand::LINE_TO:
                case GraphicsPathCommand::WIDE_LINE_TO:
                    if (cmd == GraphicsPathCommand::WIDE_LINE_TO)
                        d += 2;
                    if (d + 1 >= n)
                        break;
                    // Must come before pos changes, or a path begun here would start at its own
                    // end point.
                    fillStart();
                    lineStart();
                    pos = at(d);
                    d += 2;
                    if (fill)
                        fill->path.lineTo(pos);
                    line.lineTo(pos);
                    break;
                case GraphicsPathCommand::CURVE_TO:
                    // A curve takes four numbers: with d at 0 it is drawn when n is 4 and skipped
                    // when n is 3.
                    if (d + 3 >= n)
                        break;
                    fillStart();
                    lineStart();
                    if (fill)
                        fill->path.quadTo(at(d), at(d + 2));
                    line.quadTo(at(d), at(d + 2));
                    pos = at(d + 2);
                    d += 4;
                    break;
                case GraphicsPathCommand::CUBIC_CURVE_TO:
                    if (d + 5 >= n)
                        break;
                    fillStart();
                    lineStart();
                    if (fill)
                        fill->path.cubicTo(at(d), at(d + 2), at(d + 4));
                    line.cubicTo(at(d), at(d + 2), at(d + 4));
                    pos = at(d + 4);
                    d += 6;
                    break;
                default:
                    break;
                }
            }
            break;
        }
        }
    }
    // A drawing that never calls endFill() still gets its last fill and strokes here.
    flushFill();

    for (auto& it : items_) {
        QRectF b = it.path.boundingRect();
        if (it.kind == Item::Stroke) {
            // At least 1 wide, so a hairline has an area that can be hit. Bounds grow by half the
            // width on each side: a line from 0, 0 to 10, 0 with width 4 spans -2 to 12 across and
            // -2 to 2 down.
            const double w = std::max(1.0, it.pen.widthF());
            QPainterPathStroker stroker;
            stroker.setWidth(w);
            stroker.setCapStyle(Qt::RoundCap);
            stroker.setJoinStyle(Qt::RoundJoin);
            it.hitOutline = stroker.createStroke(it.path);
            b = b.adjusted(-w / 2, -w / 2, w / 2, w / 2);
        }
        bounds_ = bounds_.isNull() ? b : bounds_.united(b);
    }
    built_ = true;
}

QRectF Graphics::bounds() const
{
    build();
    return bounds_;
}

// Colour and opacity play no part: a fill with alpha 0 paints nothing but is still hit. The bounds
// only reject distant points cheaply; the paths decide.
bool Graphics::hitTest(const QPointF& local) const
{
    build();
    if (!bounds_.contains(local) && !bounds_.adjusted(-0.5, -0.5, 0.5, 0.5).contains(local))
        return false;
    for (const auto& it : items_) {
        if (it.kind == Item::Stroke) {
            if (it.hitOutline.contains(local))
                return true;
        } else if (it.path.contains(local)) {
            return true;
        }
    }
    return false;
}

void Graphics::paint(QPainter& painter) const
{
    build();
    for (const auto& it : items_) {
        switch (it.kind) {
        case Item::SolidFill:
            if (it.color.alpha() > 0)
                painter.fillPath(it.path, it.color);
            break;
        case Item::BitmapFill: {
            if (!it.bitmap || it.bitmap->image().isNull())
                break;
            // Smoothing, clip and transform below would otherwise leak into the items painted
            // next.
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform, it.smooth);
            if (it.repeat) {
                QBrush brush(it.bitmap->image());
                brush.setTransform(it.matrix);
                painter.fillPath(it.path, brush);
            } else {
                // The clip is set before the transform because the path is in local coordinates;
                // afterwards the matrix would move it too. Passing true combines the matrix with
                // the painter's current transform instead of replacing it.
                painter.setClipPath(it.path, Qt::IntersectClip);
                painter.setTransform(it.matrix, true);
                painter.drawImage(QPointF(0, 0), it.bitmap->image());
            }
            painter.restore();
            break;
        }
        case Item::Stroke:
            // strokePath sets the pen and no brush for this path only: no
            // whole save and restore of the painter's state per stroke
            if (it.pen.color().alpha() > 0)
                painter.strokePath(it.path, it.pen);
            break;
        }
    }
}

} // namespace rt
