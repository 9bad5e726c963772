#include "shell/AssetImage.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/Graphics.h"
#include "runtime/files/Files.h"
#include "util/update/Assets.h"

#include <QTransform>
#include <map>

namespace {
// decoded pictures by file path (a missing or unreadable file caches nullptr)
std::map<QString, std::shared_ptr<rt::BitmapData>>& cache()
{
    static std::map<QString, std::shared_ptr<rt::BitmapData>> c;
    return c;
}
} // namespace

std::shared_ptr<rt::BitmapData> AssetImage::bitmap(const QString& name)
{
    const QString path = Assets::getFile(name);
    if (path.isNull())
        return nullptr;
    auto it = cache().find(path);
    if (it != cache().end())
        return it->second;
    std::shared_ptr<rt::BitmapData> b;
    if (const auto bytes = rt::files::readAll(path))
        b = rt::BitmapData::decode(*bytes);
    cache()[path] = b;
    return b;
}

bool AssetImage::draw(rt::Graphics& g, const QString& name, const QRectF& to)
{
    auto b = bitmap(name);
    if (!b || b->width() <= 0 || b->height() <= 0 || to.isEmpty())
        return false;
    QTransform m;
    m.translate(to.x(), to.y());
    m.scale(to.width() / b->width(), to.height() / b->height());
    g.beginBitmapFill(b, m, false, true);
    g.drawRect(to.x(), to.y(), to.width(), to.height());
    g.endFill();
    return true;
}

void AssetImage::reset() { cache().clear(); }
