#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "ruvo/core/UIComponent.h"

namespace rt {
class Bitmap;
class BitmapData;
class ImageLoadHandle;
}

namespace ruvo {

// An image resource compiled into the program: makes a fresh bitmap each time.
using BitmapClass = std::shared_ptr<const std::function<std::shared_ptr<rt::BitmapData>()>>;

// What an image shows: none, bitmap data, a URL or path, a displayed bitmap, or a
// bitmap class. Texts compare by content, the rest by identity.
using ImageSource = std::variant<std::monostate, std::shared_ptr<rt::BitmapData>, QString,
                                 std::shared_ptr<rt::Bitmap>, BitmapClass>;

// One bitmap in its area: stretched ("scale"), clipped ("clip") or tiled
// ("repeat"), optionally as a nine-slice. URLs load asynchronously and are
// shared through the bitmap cache.
class Image : public UIComponent {
public:
    Image() = default;
    ~Image() override;

    const ImageSource& source() const { return m_source; }
    virtual void setSource(const ImageSource& v);
    void setSource(const QString& url) { setSource(ImageSource(url)); }
    void setSource(const char* url) { setSource(ImageSource(QString::fromUtf8(url))); }
    void setSource(const std::shared_ptr<rt::BitmapData>& b) { setSource(ImageSource(b)); }

    std::shared_ptr<rt::BitmapData> bitmapdata() const { return m_bitmapdata; }
    virtual void setBitmapdata(const std::shared_ptr<rt::BitmapData>& v);
    std::optional<std::vector<double>> scaleGrid() const { return m_scaleGrid; }
    virtual void setScaleGrid(const std::optional<std::vector<double>>& v);
    QString fillMode() const { return m_fillMode; }
    virtual void setFillMode(const QString& v);

    // Loads started by this image so far (tests).
    int loadCount() const { return m_loadCount; }
    bool isLoading() const { return m_loading; }

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    virtual void loadBMDOk(const QString& url, const std::shared_ptr<rt::BitmapData>& bitmap);
    virtual void loadBMDError(const QString& url, const QString& error);
    virtual void drawBitmapdata(const std::shared_ptr<rt::BitmapData>& bitmap, double w, double h,
                                double x = 0, double y = 0);

private:
    void loadBMD(const QString& url);
    void cancelLoad();
    void drawScaleGridBitmapdata(const std::shared_ptr<rt::BitmapData>& bitmap);
    std::shared_ptr<rt::BitmapData> getRectBitmapdata(const std::shared_ptr<rt::BitmapData>& bitmap,
                                                      double x, double y, double w, double h);

    ImageSource m_source;
    std::shared_ptr<rt::BitmapData> m_bitmapdata;
    std::optional<std::vector<double>> m_scaleGrid;
    QString m_fillMode = QStringLiteral("scale");
    int m_loadCount = 0;
    bool m_loading = false;
    QString m_loadingUrl;
    std::shared_ptr<rt::ImageLoadHandle> m_handle;
};

} // namespace ruvo
