#pragma once
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, const QString& pixelSnapping = QStringLiteral("auto"),
                    bool smoothing = false);
    ~Bitmap() override;

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    virtual void setBitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return smoothing_; }
    virtual void setSmoothing(bool v);

    QRectF contentBounds() const override;
    bool hitContent(const QPointF& local) const override;
    void paintContent(QPainter& painter) const override;

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_ = false;
};

} // namespace rt
