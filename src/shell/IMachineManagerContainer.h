/*
 * Lets callers read the machine's MAC, IP and computer information as text without knowing the
 * implementing class.
 */
#pragma once

#include <QString>

class IMachineManagerContainer {
public:
    virtual ~IMachineManagerContainer() = default;
    virtual void setMachineManager() = 0;
    virtual QString getMac() = 0;
    virtual QString getIp() = 0;
    virtual QString getComputerInfo() = 0;
};
