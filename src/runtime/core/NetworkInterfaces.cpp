#include "runtime/core/NetworkInterfaces.h"

#include <QNetworkInterface>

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
    std::vector<NetworkInterface> out;
    for (const QNetworkInterface& ni : QNetworkInterface::allInterfaces()) {
        NetworkInterface f;
        f.hardwareAddress = ni.hardwareAddress();
        f.active = ni.flags().testFlag(QNetworkInterface::IsUp) && ni.flags().testFlag(QNetworkInterface::IsRunning);
        for (const QNetworkAddressEntry& a : ni.addressEntries()) {
            const QHostAddress ip = a.ip();
            QString text = ip.toString();
            const qsizetype pct = text.indexOf(QLatin1Char('%'));
            if (pct > 0)
                text.truncate(pct);
            f.addresses.push_back({text, ip.protocol() == QAbstractSocket::IPv4Protocol});
        }
        out.push_back(std::move(f));
    }
    return out;
}

} // namespace rt
