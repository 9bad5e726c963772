#include "shell/NetWorkInfoUtil.h"

#include "shell/MachineManagerContainer.h"

#include <QStringList>

QString NetWorkInfoUtil::ipv4From(const std::vector<NetIface>& ifaces)
{
    QStringList out;
    for (const NetIface& f : ifaces) {
        if (!f.active || !f.qualifies())
            continue;
        for (const auto& a : f.addresses) {
            if (!a.ipv4 || a.text.isEmpty() || a.text == QLatin1String("127.0.0.1") ||
                a.text == QLatin1String("localhost") || a.text.size() <= 5)
                continue;
            out << a.text;
        }
    }
    return out.join(QLatin1Char(';'));
}

QString NetWorkInfoUtil::getIp()
{
    return ipv4From(MachineManagerContainer::listInterfaces());
}
