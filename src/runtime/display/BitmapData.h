#pragma once
// Pixels, shared between Bitmaps and bitmap fills.
#include <QImage>
#include <QRect>
#include <QTransform>
#include <memory>

namespace rt {

class DisplayObject;

class BitmapData {
public:
    // fillColor is 0xAARRGGBB (an opaque bitmap ignores the alpha).
    BitmapData(int width, int height, bool transparent = true, quint32 fillColor = 0xFFFFFFFF);
    explicit BitmapData(const QImage& image);
    ~BitmapData();

    static std::shared_ptr<BitmapData> fromImage(const QImage& image);
    // Decodes PNG (or any format Qt reads); nullptr when the bytes are not an image.
    static std::shared_ptr<BitmapData> decode(const QByteArray& bytes);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRect rect() const { return image_.rect(); }
    bool transparent() const { return transparent_; }

    // Premultiplied ARGB32.
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }

    quint32 getPixel(int x, int y) const;     // 0xRRGGBB
    quint32 getPixel32(int x, int y) const;   // 0xAARRGGBB, unmultiplied
    void setPixel32(int x, int y, quint32 argb);
    void setPixel(int x, int y, quint32 rgb);
    void fillRect(const QRect& r, quint32 argb);
    // Draws a display node (and its children) into the bitmap through matrix.
    void draw(const DisplayObject& source, const QTransform& matrix = QTransform());
    void copyPixels(const BitmapData& source, const QRect& sourceRect, const QPoint& destPoint);
    std::shared_ptr<BitmapData> clone() const;
    void dispose();

private:
    QImage image_;
    bool transparent_ = true;
};

} // namespace rt
