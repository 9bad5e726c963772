#pragma once
// A server that took an address and went away, standing in for the test
// server: every call the client makes meets a refused connection until the
// client is pointed at the test server again.

#include "posserver/PosServer.h"
#include "service/RemoteConn.h"
#include "service/Service.h"

#include <memory>

namespace testsupport {

class RefusedConnections {
public:
    // The client calls the server that is gone; false when none could be had.
    bool refuse()
    {
        m_gone = std::make_unique<fake::PosServer>();
        if (!m_gone->start())
            return false;
        RemoteConn::endpoint = m_gone->endpoint();
        m_gone->stop();
        Service::clearChannelSet();
        return true;
    }
    // The client calls `server` again, on a new channel, its session valid.
    static void restore(const fake::PosServer& server)
    {
        RemoteConn::endpoint = server.endpoint();
        Service::clearChannelSet();
        Service::session_invalid = false;
    }

private:
    std::unique_ptr<fake::PosServer> m_gone;
};

} // namespace testsupport
