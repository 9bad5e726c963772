#pragma once
// Workstation identity: hardware addresses, IP addresses and the computer
// name, gathered once per process; the active IPv4 addresses; the device id
// used in place of the hardware address on mobile platforms.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QProcess;

// One network interface as the platform lists it.
struct NetIface {
    QString hardwareAddress;
    bool active = false;
    struct Address {
        QString text;
        bool ipv4 = false;
    };
    std::vector<Address> addresses;
};

class IMachineManagerContainer {
public:
    virtual ~IMachineManagerContainer() = default;
    virtual void setMachineManager() = 0;
    virtual QString getMac() = 0;
    virtual QString getIp() = 0;
    virtual QString getComputerInfo() = 0;
};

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
    QProcess* process_ = nullptr;
};

class MachineManager {
public:
    MachineManager() = delete;
    static QString getMac();
    static QString getIp();
    static QString getComputerInfo();
    static IMachineManagerContainer& container();
    static void reset();
};

class NetWorkInfoUtil {
public:
    NetWorkInfoUtil() = delete;
    // Active IPv4 addresses, computed on each call.
    static QString getIp();
    static QString ipv4From(const std::vector<NetIface>& ifaces);
};

class UUIDUtil {
public:
    UUIDUtil() = delete;
    // "IOS-" and a unique identifier, created once and kept in the store
    // "com.zarvelle.uuid" under "comzarvelleuuid".
    static QString getUUID();
};
