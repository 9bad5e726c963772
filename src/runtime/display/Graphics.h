#pragma once
// The vector drawing command list of a Sprite or Shape.
#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <QVector>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

class QPainter;

namespace rt {

class BitmapData;
class DisplayObject;

// Commands of drawPath.
namespace GraphicsPathCommand {
enum : int { NO_OP = 0, MOVE_TO = 1, LINE_TO = 2, CURVE_TO = 3, WIDE_MOVE_TO = 4, WIDE_LINE_TO = 5, CUBIC_CURVE_TO = 6 };
}

class Graphics {
public:
    explicit Graphics(DisplayObject* owner = nullptr);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    // rgb is 0xRRGGBB; alpha 0..1. A fill of alpha 0 draws nothing and still takes the pointer.
    void beginFill(quint32 rgb, double alpha = 1.0);
    // Fills with the bitmap, mapped through matrix; tiles when repeat, else the
    // edge pixels extend; smooth filters when scaled.
    void beginBitmapFill(const std::shared_ptr<BitmapData>& bitmap,
                         const QTransform& matrix = QTransform(), bool repeat = true,
                         bool smooth = false);
    void endFill();
    // thickness NaN: no line; 0: a hairline. Caps and joints are round.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(),
                   quint32 rgb = 0, double alpha = 1.0);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);
    void drawRect(double x, double y, double width, double height);
    // ellipseWidth/Height are the corner ellipse's diameters; NaN height means the same as width.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawRoundRectComplex(double x, double y, double width, double height, double topLeft,
                              double topRight, double bottomLeft, double bottomRight);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    // commands from GraphicsPathCommand, data the coordinates; winding "evenOdd" or "nonZero".
    void drawPath(const QVector<int>& commands, const QVector<double>& data,
                  const QString& winding = QStringLiteral("evenOdd"));

    bool empty() const;
    // Bounds of everything drawn (strokes included), local coordinates.
    QRectF bounds() const;
    // The local point falls on a fill (of any alpha) or on a stroke.
    bool hitTest(const QPointF& local) const;
    void paint(QPainter& painter) const;

private:
    struct Command;
    struct Item;
    void add(Command c);
    void build() const;

    DisplayObject* owner_;
    std::vector<Command> commands_;
    mutable std::vector<Item> items_;
    mutable bool built_ = true;
    mutable QRectF bounds_;
};

} // namespace rt
