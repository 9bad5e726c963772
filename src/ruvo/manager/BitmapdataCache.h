#pragma once
// One entry of the bitmap cache.
#include <QString>
#include <memory>

namespace rt {
class BitmapData;
}

namespace ruvo {

class BitmapdataCache {
public:
    BitmapdataCache(const QString& name, std::shared_ptr<rt::BitmapData> bitmapdata)
        : name(name), bitmapdata(std::move(bitmapdata))
    {
    }
    QString name;
    std::shared_ptr<rt::BitmapData> bitmapdata;
};

} // namespace ruvo
