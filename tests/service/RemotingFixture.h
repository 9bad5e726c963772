/*
 * Gives each remoting test its own server on real sockets and a client whose static state has been
 * reset. SetUp points RemoteConn at the started server and registers listeners that copy mask and
 * error events into the fixture's members, where test bodies can read them. Answers arrive through
 * the event loop, so a test has to wait with waitFor before it checks a result.
 */
#pragma once
// A test POS server on loopback and a clean remoting client for each test;
// the Qt event loop runs with a bounded wait since real sockets are involved.

#include "support/WaitFor.h"
#include "posserver/PosServer.h"

#include "entity/ModelAliases.h"
#include "event/AppEvent.h"
#include "event/ServiceErrorEvent.h"
#include "service/AppEventDispatcher.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/ServiceAnalysis.h"
#include "service/vo/RemoteResults.h"

#include "runtime/net/HttpClient.h"
#include "runtime/time/Clock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class RemotingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model::registerModelAliases();
        registerServiceAliases();
        resetClient();
        server = std::make_unique<fake::PosServer>();
        // A failed start ends SetUp here and GoogleTest skips the test body; the address is read
        // only after this point.
        ASSERT_TRUE(server->start());
        RemoteConn::url = server->baseUrl();
        RemoteConn::endpoint = server->endpoint();
        Service::session_invalid = false;
        AppEventDispatcher::getInstance().addEventListener(model::AppEvent::MASK_ADD,
                                                           [this](rt::Event&) { ++maskAdds; });
        AppEventDispatcher::getInstance().addEventListener(model::AppEvent::MASK_REMOVE,
                                                           [this](rt::Event&) { ++maskRemoves; });
        Service::dispatcher().addEventListener(model::ServiceErrorEvent::SERVICE_ERROR, [this](rt::Event& e) {
            // The cast is unchecked, so SERVICE_ERROR must be dispatched with a ServiceErrorEvent.
            auto& se = static_cast<model::ServiceErrorEvent&>(e);
            serviceErrors.push_back({se.showAlert, se.errorMessage});
        });
        Service::dispatcher().addEventListener(model::ServiceErrorEvent::SERVICE_ERROR_LOG,
                                               [this](rt::Event&) { ++serviceErrorLogs; });
    }

    void TearDown() override
    {
        // Late events get a chance to arrive while the server and this fixture still exist; the
        // client is reset before the server goes.
        settle(50);
        resetClient();
        server.reset();
    }

    static void resetClient()
    {
        rt::HttpClient::reset();
        Service::reset();
        RemoteConn::reset();
        AppEventDispatcher::reset();
        ServiceAnalysis::reset(false);
    }

    static bool waitFor(const std::function<bool()>& done, int ms = 5000) { return testsupport::waitFor(done, ms); }
    // Lets the event loop run for `ms` (to show that nothing arrives).
    static void settle(int ms)
    {
        // The condition is never true, so the wait runs for its full time and its result is
        // dropped.
        waitFor([] { return false; }, ms);
    }

    struct ErrorSeen {
        bool showAlert;
        // Shared ownership keeps the message readable after the event itself is gone.
        std::shared_ptr<rt::Object> errorMessage;
    };

    std::unique_ptr<fake::PosServer> server;
    int maskAdds = 0;
    int maskRemoves = 0;
    std::vector<ErrorSeen> serviceErrors;
    int serviceErrorLogs = 0;
};
