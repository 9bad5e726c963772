#include "runtime/display/BitmapData.h"

#include "runtime/display/DisplayObject.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace rt {

BitmapData::BitmapData(int width, int height, bool transparent, quint32 fillColor)
    : image_(std::max(0, width), std::max(0, height), QImage::Format_ARGB32_Premultiplied)
    , transparent_(transparent)
{
    if (!transparent)
        fillColor |= 0xFF000000u;
    image_.fill(QColor::fromRgba(fillColor));
}

BitmapData::BitmapData(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
    , transparent_(image.hasAlphaChannel())
{
}

BitmapData::~BitmapData() = default;

std::shared_ptr<BitmapData> BitmapData::fromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    return std::make_shared<BitmapData>(image);
}

std::shared_ptr<BitmapData> BitmapData::decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A PNG (the bundled pictures, the server's codes) goes straight to the
    // built-in reader; guessing the format would first load and ask every
    // image plug-in, which a start pays for with its first picture.
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.startsWith(pngSignature)) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
    // Refuse absurd sizes before decoding.
    const QSize size = reader.size();
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > 64LL * 1024 * 1024)
        return nullptr;
    QImage img = reader.read();
    return fromImage(img);
}

quint32 BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

quint32 BitmapData::getPixel32(int x, int y) const
{
    if (!image_.valid(x, y))
        return 0;
    return image_.pixelColor(x, y).rgba();
}

void BitmapData::setPixel32(int x, int y, quint32 argb)
{
    if (!image_.valid(x, y))
        return;
    if (!transparent_)
        argb |= 0xFF000000u;
    image_.setPixelColor(x, y, QColor::fromRgba(argb));
}

void BitmapData::setPixel(int x, int y, quint32 rgb)
{
    const quint32 a = getPixel32(x, y) & 0xFF000000u;
    setPixel32(x, y, a | (rgb & 0xFFFFFF));
}

void BitmapData::fillRect(const QRect& r, quint32 argb)
{
    if (!transparent_)
        argb |= 0xFF000000u;
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(r, QColor::fromRgba(argb));
}

void BitmapData::draw(const DisplayObject& source, const QTransform& matrix)
{
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setTransform(matrix);
    if (source.scrollRect()) {
        p.translate(-source.scrollRect()->x(), -source.scrollRect()->y());
        p.setClipRect(*source.scrollRect(), Qt::IntersectClip);
    }
    source.paintContent(p);
    source.paintChildren(p);
}

void BitmapData::copyPixels(const BitmapData& source, const QRect& sourceRect, const QPoint& destPoint)
{
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(destPoint, source.image_, sourceRect);
}

std::shared_ptr<BitmapData> BitmapData::clone() const
{
    auto c = std::make_shared<BitmapData>(image_.copy());
    c->transparent_ = transparent_;
    return c;
}

void BitmapData::dispose() { image_ = QImage(); }

} // namespace rt
