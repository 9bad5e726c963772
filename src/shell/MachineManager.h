#pragma once
// Workstation identity: hardware addresses, IP addresses and the computer
// name, gathered once per process.

#include <QString>

class IMachineManagerContainer;

class MachineManager {
public:
    MachineManager() = delete;
    static QString getMac();
    static QString getIp();
    static QString getComputerInfo();
    static IMachineManagerContainer& container();
    static void reset();
};
