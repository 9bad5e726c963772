#include "runtime/net/NetworkAccess.h"

#include "runtime/net/NetworkModule.h"

namespace rt {

QNetworkAccessManager& NetworkAccess::manager() { return *network().manager(); }

void NetworkAccess::reset()
{
    // no manager was ever made while the module is not loaded
    if (const NetworkModule* net = networkIfLoaded())
        net->resetManager();
}

} // namespace rt
