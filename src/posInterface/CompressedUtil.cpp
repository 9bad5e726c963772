#include "posInterface/CompressedUtil.h"

#include "runtime/amf/Amf3.h"
#include "runtime/core/Trace.h"
#include "service/vo/RemoteResults.h"

#include <stdexcept>

rt::Value CompressedUtil::decompressAmf(const std::shared_ptr<rt::ByteArray>& data)
{
    if (!data)
        return {};
    CompressedResult c;
    c.data = data;
    try {
        return c.inflate();
    } catch (const std::exception& e) {
        const QString text = QStringLiteral("IOError during decompressing: ") + QString::fromUtf8(e.what());
        rt::trace(text);
        throw std::runtime_error(text.toStdString());
    }
}

bool CompressedUtil::tryDecompressROResult(ROResult* result)
{
    if (!result || !result->result.isObject())
        return false;
    const auto compressed = std::dynamic_pointer_cast<CompressedResult>(result->result.asObject());
    if (!compressed)
        return false;
    const rt::Value inner = decompressAmf(compressed->data);
    if (inner.isNullOrUndefined())
        return false;
    result->result = inner;
    return true;
}
