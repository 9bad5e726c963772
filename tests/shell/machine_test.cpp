#include "ShellFixture.h"

#include "shell/MachineManagerContainer.h"
#include "shell/NetWorkInfoUtil.h"
#include "shell/UUIDUtil.h"

namespace {

std::vector<NetIface> sample()
{
    NetIface a;
    a.hardwareAddress = "00-1A-2B-3C-4D-5E";
    a.active = true;
    a.addresses = {{"192.168.1.20", true}, {"fe80::1c2d:3e4f:5a6b:7c8d", false}};
    NetIface inactive;
    inactive.hardwareAddress = "00:1A:2B:3C:4D:5F";
    inactive.addresses = {{"10.1.1.9", true}};
    NetIface tunnel;
    tunnel.hardwareAddress = "00-00-00-00-00-00-00-E0";
    tunnel.active = true;
    NetIface loopback;
    loopback.active = true;
    loopback.addresses = {{"127.0.0.1", true}, {"::1", false}};
    return {a, inactive, tunnel, loopback};
}

class Identity : public ShellFixture {};

TEST_F(Identity, AddressesOfQualifyingInterfaces)
{
    QString mac, ip;
    MachineManagerContainer::formAddresses(sample(), &mac, &ip);
    EXPECT_EQ(mac, "001A2B3C4D5E;001A2B3C4D5F;00000000000000E0");
    EXPECT_EQ(ip, "192.168.1.20;fe80::1c2d:3e4f:5a6b:7c8d;10.1.1.9");
    EXPECT_EQ(NetWorkInfoUtil::ipv4From(sample()), "192.168.1.20");
}

TEST_F(Identity, ContainerGathersFromThePlatformListingOnce)
{
    MachineManagerContainer::setInterfaceSource(&sample);
    EXPECT_EQ(MachineManager::getMac(), "001A2B3C4D5E;001A2B3C4D5F;00000000000000E0");
    EXPECT_TRUE(MachineManager::getComputerInfo().isNull()); // no tool on this system
}

TEST_F(Identity, ComputerNameFromTheToolOutput)
{
    MachineManagerContainer c;
    c.appendToolOutput("\r\nWindows IP Configuration\r\n\r\n   Host Name . . . . : PO");
    EXPECT_EQ(c.getComputerInfo(), "PO");
    c.appendToolOutput("S01\r\n   Primary Dns Suffix  . . : corp\r\n");
    EXPECT_EQ(c.getComputerInfo(), "POS01");
    EXPECT_EQ(MachineManagerContainer::computerNameFrom({"no colon here"}), "");
}

TEST_F(Identity, DeviceIdIsCreatedOnceAndKept)
{
    const QString id = UUIDUtil::getUUID();
    EXPECT_TRUE(id.startsWith("IOS-"));
    EXPECT_EQ(id.size(), 40);
    EXPECT_EQ(id, id.toUpper());
    rt::SettingsStore::reset(); // as after a restart
    EXPECT_EQ(UUIDUtil::getUUID(), id);
}

} // namespace
