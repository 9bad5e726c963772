#include "util/cache/CacheDownload.h"

#include "runtime/amf/Amf3.h"
#include "runtime/files/Zlib.h"
#include "runtime/value/ByteArray.h"

#include <stdexcept>

std::shared_ptr<rt::Array> CacheDownload::decode(const rt::Value& answer)
{
    if (answer.isNullOrUndefined())
        return nullptr;
    if (!answer.isBytes())
        throw std::runtime_error("the download is not a byte array");
    const auto bytes = answer.asBytes();
    if (!bytes || bytes->data().isEmpty())
        return nullptr;
    auto inflated = rt::zlib::inflate(bytes->data());
    if (!inflated)
        throw std::runtime_error("the download does not inflate");
    const rt::Value list = rt::amf3Decode(*inflated);
    auto arr = list.asArray();
    if (!arr) {
        if (list.isNullOrUndefined())
            return nullptr;
        throw std::runtime_error("the download is not a list");
    }
    return arr;
}
