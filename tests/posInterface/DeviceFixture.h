#pragma once
// The device side of a logged-in workstation: the test POS server and the
// offscreen stage of AppFixture (a plain toolkit application, so boxes can
// be read and answered), the fake local interface service with every
// service host setting pointing at it, and the session of user ADMIN at
// workstation POS01 of hotel 11.

#include "support/AppFixture.h"
#include "interfaceservice/InterfaceService.h"

#include "entity/WorkStation.h"
#include "posInterface/IntSocketUtil.h"
#include "runtime/events/InputSwitch.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"

class DeviceFixture : public testsupport::AppFixture {
protected:
    DeviceFixture() { withWindow = false; }

    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        for (const QString& key : {IntSocketUtil::SYS_PRINT_SERVER, IntSocketUtil::SYS_MEMBERCARD_SERVER,
                                   IntSocketUtil::SYS_POS303})
            EncryptedLocalStoreUtil::setItem(key, service.hostText());
        testsupport::loginAs("ADMIN");
        Service::session_invalid = false;   // the session of a login
        auto ws = std::make_shared<model::WorkStation>();
        ws->setId("501");
        ws->setCode("POS01");
        UserManager::setWorkStation(ws);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        service.close();
    }

    // Runs the network until the fake holds n frames.
    bool received(int n) { return until([&] { return service.frames().size() >= n; }); }
    // Runs the network for a little real time; the test clock stays.
    void settleDevices(int ms = 80) { waitFor([] { return false; }, ms); }
    QStringList bodies() const { return service.bodies(); }

    fake::InterfaceService service;
};
