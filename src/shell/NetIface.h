#pragma once

#include <QString>

#include <vector>

// One network interface as the platform lists it.
struct NetIface {
    QString hardwareAddress;
    bool active = false;
    struct Address {
        QString text;
        bool ipv4 = false;
    };
    std::vector<Address> addresses;

    // A hardware address of at least 12 characters.
    bool qualifies() const { return !hardwareAddress.trimmed().isEmpty() && hardwareAddress.size() >= 12; }
};
