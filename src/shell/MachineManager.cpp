#include "shell/MachineManager.h"

#include "shell/MachineManagerContainer.h"

#include <memory>

namespace {
std::unique_ptr<MachineManagerContainer> g_container;
}

IMachineManagerContainer& MachineManager::container()
{
    if (!g_container)
        g_container = std::make_unique<MachineManagerContainer>();
    return *g_container;
}

QString MachineManager::getMac() { return container().getMac(); }
QString MachineManager::getIp() { return container().getIp(); }
QString MachineManager::getComputerInfo() { return container().getComputerInfo(); }

void MachineManager::reset()
{
    g_container.reset();
    MachineManagerContainer::setInterfaceSource(nullptr);
}
