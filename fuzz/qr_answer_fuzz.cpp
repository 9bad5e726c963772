// Feeds arbitrary AMF3 bytes as the answer of the QR login calls. Any object
// reads as the QR record (typed by its alias, or by field name); the record
// read, sent through the codec again, reads the same.

#include "FuzzCheck.h"

#include "entity/QRCodeRSDto.h"
#include "runtime/amf/Amf3.h"
#include "runtime/value/ByteArray.h"

#include <cstdint>

namespace {

bool sameRecord(const model::QRCodeRSDto& a, const model::QRCodeRSDto& b)
{
    const auto bytes = [](const model::QRCodeRSDto& r) { return r.qrCodeByte() ? r.qrCodeByte()->data() : QByteArray(); };
    return a.qrcodeId() == b.qrcodeId() && a.status() == b.status() && a.userCode() == b.userCode() &&
           a.code() == b.code() && bytes(a) == bytes(b);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    model::registerRecord<model::QRCodeRSDto>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    rt::Value v;
    if (!rt::amf3TryDecode(in, &v))
        return 0;
    const auto dto = model::QRCodeRSDto::fromAnswer(v);
    fuzz::check((dto != nullptr) == v.isObject(), "qr_answer_fuzz", "an object answer is not read (or another is)");
    if (dto) {
        (void)dto->concerns(QStringLiteral("QR-1"));
        (void)dto->shouldReportSuccess();
        (void)dto->status().toUpper();
        (void)dto->userCode().toUpper();
        rt::Value back;
        fuzz::check(rt::amf3TryDecode(rt::amf3Encode(rt::Value(dto)), &back), "qr_answer_fuzz",
                    "the record does not encode");
        const auto again = model::QRCodeRSDto::fromAnswer(back);
        fuzz::check(again && sameRecord(*dto, *again), "qr_answer_fuzz", "the record changed through the codec");
        rt::releaseGraph(back);
    }
    rt::releaseGraph(v);
    return 0;
}
