/*
 * Turns a source of several possible kinds into one bitmap and paints it with the chosen fill
 * mode, whole or in nine pieces. Setting the source just marks the properties as changed; the
 * commit pass resolves it, either at once or through an asynchronous load whose callback delivers
 * the bitmap later. Everything ends in setBitmapdata(), which requests measuring and redrawing. A
 * load result is matched by URL against the current source, so a late answer for a replaced source
 * is not displayed.
 */
#include "ruvo/component/Image.h"

#include <algorithm>

#include "ruvo/core/RuvoUI.h"
#include "ruvo/manager/CacheManager.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/ImageLoader.h"

namespace ruvo {

namespace {

bool sameSource(const ImageSource& a, const ImageSource& b)
{
    if (a.index() != b.index())
        return false;
    return a == b; // texts by content, shared pointers by identity
}

} // namespace

Image::~Image()
{
    // Drops the pending load with the image; the callbacks' weak references cover a result that
    // arrives anyway.
    cancelLoad();
}

void Image::setSource(const ImageSource& v)
{
    if (sameSource(v, m_source))
        return;
    m_source = v;
    invalidateProperties();
}

void Image::setBitmapdata(const std::shared_ptr<rt::BitmapData>& v)
{
    if (v == m_bitmapdata)
        return;
    m_bitmapdata = v;
    // The natural size comes from the bitmap, so a new one needs measuring as well as painting.
    // The grid and the fill mode affect painting alone.
    invalidateSize();
    invalidateDisplayList();
}

void Image::setScaleGrid(const std::optional<std::vector<double>>& v)
{
    if (v == m_scaleGrid)
        return;
    m_scaleGrid = v;
    invalidateDisplayList();
}

void Image::setFillMode(const QString& v)
{
    if (v == m_fillMode)
        return;
    m_fillMode = v;
    invalidateDisplayList();
}

void Image::commitProperties()
{
    UIComponent::commitProperties();
    if (std::holds_alternative<std::monostate>(m_source)) {
        setBitmapdata(nullptr);
    } else if (auto* b = std::get_if<std::shared_ptr<rt::BitmapData>>(&m_source)) {
        setBitmapdata(*b);
    } else if (auto* url = std::get_if<QString>(&m_source)) {
        if (url->isEmpty())
            setBitmapdata(nullptr);
        else
            loadBMD(*url);
    } else if (auto* bm = std::get_if<std::shared_ptr<rt::Bitmap>>(&m_source)) {
        setBitmapdata(*bm ? (*bm)->bitmapData() : nullptr);
    } else if (auto* cls = std::get_if<BitmapClass>(&m_source)) {
        // Two tests are needed: the shared pointer may be null, and the function it holds may be
        // empty.
        setBitmapdata(*cls && **cls ? (**cls)() : nullptr);
    }
}

void Image::loadBMD(const QString& url)
{
    if (RuvoUI::useImageCache) {
        // A hit is applied immediately and does not count as a started load.
        if (auto hit = CacheManager::getBitmapdata(url)) {
            setBitmapdata(hit);
            return;
        }
    }
    // Taking a weak reference through sharedFromThis() requires that the image is already owned by
    // a shared_ptr, so it cannot load as a plain stack object.
    ++m_loadCount;
    m_loading = true;
    m_loadingUrl = url;
    // The loader's callbacks hold a weak reference: an image that is gone is left alone.
    std::weak_ptr<Image> self = std::static_pointer_cast<Image>(sharedFromThis());
    // with the cache, images asking for a picture while it loads share that load
    const auto start = RuvoUI::useImageCache ? &CacheManager::loadShared : &rt::ImageLoader::load;
    m_handle = start(
        url,
        [self, url](std::shared_ptr<rt::BitmapData> bitmap) {
            if (auto me = self.lock())
                me->loadBMDOk(url, bitmap);
        },
        [self, url](const QString& error) {
            if (auto me = self.lock())
                me->loadBMDError(url, error);
        });
}

void Image::cancelLoad()
{
    if (m_handle)
        m_handle->cancel();
    m_handle.reset();
    m_loading = false;
}

static bool isCurrentUrl(const ImageSource& source, const QString& url)
{
    // A source of another kind gives null here and therefore counts as moved on.
    auto* s = std::get_if<QString>(&source);
    return s && *s == url;
}

void Image::loadBMDOk(const QString& url, const std::shared_ptr<rt::BitmapData>& bitmap)
{
    // Stored before the check for a changed source, so a picture that arrives too late for this
    // image can still serve a later request for the same URL.
    if (RuvoUI::useImageCache && bitmap)
        CacheManager::setBitmapdata(url, bitmap);
    // A load that ends after the source moved on must not bring the old picture back.
    if (!isCurrentUrl(m_source, url))
        return;
    m_loading = false;
    setBitmapdata(bitmap);
}

void Image::loadBMDError(const QString& url, const QString& error)
{
    if (!isCurrentUrl(m_source, url))
        return;
    m_loading = false;
    debug(QStringLiteral("[%1]%2").arg(name(), error));
    setBitmapdata(nullptr);
}

void Image::measure()
{
    if (m_bitmapdata) {
        setMeasuredWidth(m_bitmapdata->width());
        setMeasuredHeight(m_bitmapdata->height());
    } else {
        setMeasuredWidth(0);
        setMeasuredHeight(0);
    }
}

void Image::updateDisplayList()
{
    UIComponent::updateDisplayList();
    // Cleared before the null test so that the old picture disappears when the bitmap is removed.
    graphics().clear();
    if (!m_bitmapdata)
        return;
    if (m_scaleGrid)
        drawScaleGridBitmapdata(m_bitmapdata);
    else
        drawBitmapdata(m_bitmapdata, width(), height(), 0, 0);
}

// For a 100 by 50 bitmap in a 200 by 200 area, "scale" stretches by 2 and 4, "clip" limits the
// rectangle to 100 by 50, and "repeat" fills the area with tiles of natural size.
void Image::drawBitmapdata(const std::shared_ptr<rt::BitmapData>& b, double w, double h, double x, double y)
{
    if (!b || b->width() <= 0 || b->height() <= 0 || w <= 0 || h <= 0)
        return;
    double rw = w, rh = h;
    if (m_fillMode == QLatin1String("clip")) {
        rw = std::min(w, double(b->width()));
        rh = std::min(h, double(b->height()));
    }
    QTransform m;
    // QTransform applies the later scale to points first, so the offset itself is not scaled and
    // the bitmap's corner lands on x, y.
    m.translate(x, y);
    if (m_fillMode == QLatin1String("scale"))
        m.scale(w / b->width(), h / b->height());
    auto& g = graphics();
    g.beginBitmapFill(b, m, m_fillMode == QLatin1String("repeat"), true);
    g.drawRect(x, y, rw, rh);
    g.endFill();
}

std::shared_ptr<rt::BitmapData> Image::getRectBitmapdata(const std::shared_ptr<rt::BitmapData>& b,
                                                         double x, double y, double w, double h)
{
    // Fractions are cut off, so 10.9 becomes 10 and a size below one pixel yields no piece.
    const int iw = int(w), ih = int(h);
    if (iw <= 0 || ih <= 0)
        return nullptr;
    auto piece = std::make_shared<rt::BitmapData>(iw, ih, true, 0);
    piece->copyPixels(*b, QRect(int(x), int(y), iw, ih), QPoint(0, 0));
    return piece;
}

void Image::drawScaleGridBitmapdata(const std::shared_ptr<rt::BitmapData>& b)
{
    const auto& grid = *m_scaleGrid;
    if (grid.size() < 4)
        return;
    // The order is left, top, right, bottom, each a border thickness and not a coordinate. With
    // four borders of 10, a 100 by 60 bitmap in a 300 by 200 component has its 80 by 40 centre
    // mapped to 280 by 180, while the corners stay 10 by 10.
    const double L = grid[0], T = grid[1], R = grid[2], B = grid[3];
    const double bw = b->width(), bh = b->height();
    const double w = width(), h = height();
    // Out-of-range grids (negative borders, borders wider than the bitmap or the
    // component) leave out the pieces that would be empty or negative.
    struct Piece { double sx, sy, sw, sh, tx, ty, tw, th; };
    const Piece pieces[] = {
        {0, 0, L, T, 0, 0, L, T},
        {0, T, L, bh - T - B, 0, T, L, h - T - B},
        {0, bh - B, L, B, 0, h - B, L, B},
        {L, 0, bw - L - R, T, L, 0, w - L - R, T},
        {L, T, bw - L - R, bh - T - B, L, T, w - L - R, h - T - B},
        {L, bh - B, bw - L - R, B, L, h - B, w - L - R, B},
        {bw - R, 0, R, T, w - R, 0, R, T},
        {bw - R, T, R, bh - T - B, w - R, T, R, h - T - B},
        {bw - R, bh - B, R, B, w - R, h - B, R, B},
    };
    for (const auto& p : pieces) {
        // With side borders of 10 in a component 15 wide, the middle column would be -5 wide and
        // is left out; the corners are still drawn and overlap.
        if (p.sw < 1 || p.sh < 1 || p.tw <= 0 || p.th <= 0 || p.sx < 0 || p.sy < 0)
            continue;
        if (auto piece = getRectBitmapdata(b, p.sx, p.sy, p.sw, p.sh))
            drawBitmapdata(piece, p.tw, p.th, p.tx, p.ty);
    }
}

} // namespace ruvo
