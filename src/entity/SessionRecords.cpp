/*
 * Turns a QR-code answer into a typed record, tests whether such a code is still within its
 * lifetime, and maps polling result codes to a binding state.
 */
#include "entity/PlumoraPolling.h"
#include "entity/QRCodeRSDto.h"

namespace model {

std::shared_ptr<QRCodeRSDto> QRCodeRSDto::fromAnswer(const rt::Value& v)
{
    // An answer that already holds the record is returned as the same shared object; a plain
    // object is copied field by field. Anything else gives nullptr, which the caller has to test.
    if (auto r = v.as<QRCodeRSDto>())
        return r;
    if (!v.isObject())
        return nullptr;
    auto r = std::make_shared<QRCodeRSDto>();
    auto text = [&](const char* n) {
        const rt::Value f = v.get(QString::fromLatin1(n));
        return f.isNullOrUndefined() ? QString() : f.toString();
    };
    r->setQrcodeId(text("qrcodeId"));
    r->setStatus(text("status"));
    r->setUserCode(text("userCode"));
    r->setCode(text("code"));
    const rt::Value bytes = v.get(QStringLiteral("qrCodeByte"));
    if (bytes.isBytes())
        r->setQrCodeByte(bytes.asBytes());
    return r;
}

bool QRCodeRSDto::isValidAt(const QDateTime& serverTime) const
{
    const QDateTime created = createDatetime();
    if (!created.isValid() || !serverTime.isValid())
        return false;
    // The end is exclusive: a code created at 10:00:00 for 60 seconds is valid at 10:00:59 but not
    // at 10:01:00.
    return created.addSecs(expireSeconds()) > serverTime;
}

PlumoraPolling::BindState PlumoraPolling::bindState(const QString& resultCode)
{
    // An empty result code counts as still waiting, not as a scan error.
    if (resultCode.isEmpty() || resultCode == QLatin1String("1304"))
        return BindState::Pending;
    if (resultCode == QLatin1String("0"))
        return BindState::Bound;
    if (resultCode == QLatin1String("1306"))
        return BindState::BoundNoNote;
    if (resultCode == QLatin1String("1303") || resultCode == QLatin1String("1305"))
        return BindState::Expired;
    return BindState::ScanError;
}

} // namespace model
