#include "entity/PlumoraPolling.h"
#include "entity/QRCodeRSDto.h"

namespace model {

bool QRCodeRSDto::isValidAt(const QDateTime& serverTime) const
{
    const QDateTime created = createDatetime();
    if (!created.isValid() || !serverTime.isValid())
        return false;
    return created.addSecs(expireSeconds()) > serverTime;
}

PlumoraPolling::BindState PlumoraPolling::bindState(const QString& resultCode)
{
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
