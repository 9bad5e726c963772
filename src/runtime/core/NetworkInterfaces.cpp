#include "runtime/core/NetworkInterfaces.h"

#include "runtime/net/NetworkModule.h"

namespace rt {

namespace {
std::function<std::vector<NetworkInterface>()>& source()
{
    static std::function<std::vector<NetworkInterface>()> f;
    return f;
}
} // namespace

void NetworkInterfaces::setSource(std::function<std::vector<NetworkInterface>()> s)
{
    source() = std::move(s);
}

std::vector<NetworkInterface> NetworkInterfaces::list()
{
    if (source())
        return source()();
    return network().interfaces();
}

} // namespace rt
