#pragma once
// The machine's network interfaces: hardware address, whether each is up,
// and its addresses with their IP version.
#include <QString>

#include <functional>
#include <vector>

namespace rt {

struct NetworkInterface {
    QString hardwareAddress;
    bool active = false;   // up and running
    struct Address {
        QString text;      // without the scope of a link-local address
        bool ipv4 = false;
    };
    std::vector<Address> addresses;
};

class NetworkInterfaces {
public:
    static std::vector<NetworkInterface> list();
    // Replaces the platform's listing (tests); an empty function restores it.
    static void setSource(std::function<std::vector<NetworkInterface>()> source);
};

} // namespace rt
