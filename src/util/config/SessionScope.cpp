/*
 * Answers each session value through the function the installed provider holds for it, with a
 * fallback per value, so a provider may leave some of its functions empty.
 */
#include "util/config/SessionScope.h"

#include "util/DateUtils.h"

namespace {
SessionScope::Provider& provider()
{
    static SessionScope::Provider p;
    return p;
}
} // namespace

QString SessionScope::hotelGroupId()
{
    return provider().hotelGroupId ? provider().hotelGroupId() : QStringLiteral("1");
}

QString SessionScope::hotelId()
{
    return provider().hotelId ? provider().hotelId() : QStringLiteral("1");
}

QDateTime SessionScope::bizDate()
{
    // An installed function can still answer an invalid date; callers then get today instead.
    QDateTime d = provider().bizDate ? provider().bizDate() : QDateTime();
    if (!d.isValid())
        d = DateUtils::today();
    return d;
}

void SessionScope::setProvider(Provider p)
{
    provider() = std::move(p);
}

void SessionScope::reset()
{
    provider() = Provider{};
}
