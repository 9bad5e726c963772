#pragma once

#include "shell/IMachineManagerContainer.h"
#include "shell/NetIface.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace rt::process {
class ToolProcess;
}

class MachineManagerContainer : public IMachineManagerContainer {
public:
    MachineManagerContainer(); // gathers at once
    ~MachineManagerContainer() override;

    void setMachineManager() override;
    QString getMac() override { return mac_; }
    QString getIp() override { return ip_; }
    // Absent until the network-configuration tool has answered.
    QString getComputerInfo() override { return computerName_; }

    // The interfaces as the platform lists them.
    static std::vector<NetIface> listInterfaces();
    // Hardware and IP address texts of a listing.
    static void formAddresses(const std::vector<NetIface>& ifaces, QString* mac, QString* ip);
    // The computer name from the tool's output lines.
    static QString computerNameFrom(const QStringList& lines);
    // Replaces the platform's listing (tests); empty function: the platform.
    static void setInterfaceSource(std::vector<NetIface> (*fn)());

    // Output of the tool as it arrives (decoded GB2312 bytes).
    void appendToolOutput(const QByteArray& bytes);

private:
    QString mac_, ip_, computerName_;
    QStringList lines_;
    QString pending_;
    std::unique_ptr<rt::process::ToolProcess> tool_;
};
