#pragma once

#include "shell/NetIface.h"

#include <QString>

#include <vector>

class NetWorkInfoUtil {
public:
    NetWorkInfoUtil() = delete;
    // Active IPv4 addresses, computed on each call.
    static QString getIp();
    static QString ipv4From(const std::vector<NetIface>& ifaces);
};
