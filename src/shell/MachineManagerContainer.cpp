#include "shell/MachineManagerContainer.h"

#include "runtime/core/NetworkInterfaces.h"
#include "runtime/process/Process.h"
#include "runtime/process/ToolProcess.h"

#include <QStringDecoder>

namespace {

std::vector<NetIface> (*g_source)() = nullptr;

QString cleanMac(const QString& m)
{
    QString s = m;
    s.remove(QLatin1Char('-')).remove(QLatin1Char('.')).remove(QLatin1Char(':'));
    return s;
}

} // namespace

std::vector<NetIface> MachineManagerContainer::listInterfaces()
{
    if (g_source)
        return g_source();
    std::vector<NetIface> out;
    for (const rt::NetworkInterface& ni : rt::NetworkInterfaces::list()) {
        NetIface f;
        f.hardwareAddress = ni.hardwareAddress;
        f.active = ni.active;
        for (const auto& a : ni.addresses)
            f.addresses.push_back({a.text, a.ipv4});
        out.push_back(std::move(f));
    }
    return out;
}

void MachineManagerContainer::setInterfaceSource(std::vector<NetIface> (*fn)())
{
    g_source = fn;
}

void MachineManagerContainer::formAddresses(const std::vector<NetIface>& ifaces, QString* mac, QString* ip)
{
    QStringList macs, ips;
    for (const NetIface& f : ifaces) {
        if (!f.qualifies())
            continue;
        macs << cleanMac(f.hardwareAddress);
        for (const auto& a : f.addresses)
            if (a.text.size() > 5)
                ips << a.text;
    }
    *mac = macs.join(QLatin1Char(';'));
    *ip = ips.join(QLatin1Char(';'));
}

QString MachineManagerContainer::computerNameFrom(const QStringList& lines)
{
    for (const QString& line : lines) {
        QString s = line;
        s.remove(QLatin1Char(' ')).remove(QLatin1Char('\r'));
        const int colon = s.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            // blanks and the dots before the colon go with the label
            return s.mid(colon + 1);
        }
    }
    return QStringLiteral("");
}

MachineManagerContainer::MachineManagerContainer()
{
    setMachineManager();
}

MachineManagerContainer::~MachineManagerContainer() = default;

void MachineManagerContainer::appendToolOutput(const QByteArray& bytes)
{
    QStringDecoder dec("GB2312");
    QString text = dec.isValid() ? QString(dec(bytes)) : QString::fromLocal8Bit(bytes);
    pending_ += text;
    QStringList parts = pending_.split(QStringLiteral("\r\n"));
    pending_ = parts.takeLast();
    lines_ += parts;
    QStringList all = lines_;
    if (!pending_.isEmpty())
        all << pending_;
    computerName_ = computerNameFrom(all);
}

void MachineManagerContainer::setMachineManager()
{
    mac_.clear();
    ip_.clear();
    computerName_ = QString();
    lines_.clear();
    pending_.clear();
    // gathering again asks the tool again
    tool_.reset();
    if (rt::process::isWindows()) {
        tool_ = std::make_unique<rt::process::ToolProcess>();
        tool_->start(QStringLiteral("C:/Windows/System32/ipconfig.exe"), {QStringLiteral("-all")},
                     [this](const QByteArray& bytes) { appendToolOutput(bytes); });
    }
    formAddresses(listInterfaces(), &mac_, &ip_);
}
