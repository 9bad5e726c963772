#pragma once
// Pictures from the asset folders, decoded once per file and drawn into a
// component's graphics; callers draw a shape of their own when one is missing.

#include <QRectF>
#include <QString>
#include <memory>

namespace rt {
class BitmapData;
class Graphics;
}

class AssetImage {
public:
    // The decoded picture of the asset, or nullptr when missing or unreadable.
    static std::shared_ptr<rt::BitmapData> bitmap(const QString& name);
    // Draws the asset scaled into the rectangle; false (nothing drawn) when
    // the asset is missing.
    static bool draw(rt::Graphics& g, const QString& name, const QRectF& to);
    static void reset();
};

