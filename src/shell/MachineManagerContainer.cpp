#include "shell/MachineManagerContainer.h"

#include <QNetworkInterface>
#include <QProcess>
#include <QStringDecoder>
#include <QSysInfo>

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
    for (const QNetworkInterface& ni : QNetworkInterface::allInterfaces()) {
        NetIface f;
        f.hardwareAddress = ni.hardwareAddress();
        f.active = ni.flags().testFlag(QNetworkInterface::IsUp) && ni.flags().testFlag(QNetworkInterface::IsRunning);
        for (const QNetworkAddressEntry& a : ni.addressEntries()) {
            QHostAddress ip = a.ip();
            QString text = ip.toString();
            const int pct = text.indexOf(QLatin1Char('%')); // drop the scope of link-local addresses
            if (pct > 0)
                text.truncate(pct);
            f.addresses.push_back({text, ip.protocol() == QAbstractSocket::IPv4Protocol});
        }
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

namespace {
void stopTool(QProcess*& p)
{
    if (!p)
        return;
    p->disconnect();
    p->kill();
    p->waitForFinished(500);
    delete p;
    p = nullptr;
}
} // namespace

MachineManagerContainer::~MachineManagerContainer()
{
    stopTool(process_);
}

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
    stopTool(process_);
    if (QSysInfo::productType().toLower().contains(QLatin1String("win"))) {
        process_ = new QProcess();
        QObject::connect(process_, &QProcess::readyReadStandardOutput,
                         [this] { appendToolOutput(process_->readAllStandardOutput()); });
        QObject::connect(process_, &QProcess::readyReadStandardError, [this] { process_->readAllStandardError(); });
        process_->start(QStringLiteral("C:/Windows/System32/ipconfig.exe"), {QStringLiteral("-all")});
    }
    formAddresses(listInterfaces(), &mac_, &ip_);
}
