#pragma once
// The local interface client against the fake service, over a clean process
// state: temporary settings folders, a test clock for the queue's pacing,
// and the workstation settings of every service host pointing at the fake.

#include "StoreFixture.h"
#include "support/WaitFor.h"
#include "interfaceservice/InterfaceService.h"

#include "event/IntServerEvent.h"
#include "posInterface/IntSocketUtil.h"
#include "runtime/storage/Folders.h"
#include "runtime/storage/SettingsStore.h"
#include "runtime/time/Clock.h"
#include "service/RemoteConn.h"
#include "util/UtilState.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class InterfaceFixture : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        for (const QString& key : {IntSocketUtil::SYS_PRINT_SERVER, IntSocketUtil::SYS_MEMBERCARD_SERVER,
                                   IntSocketUtil::SYS_POS303, IntSocketUtil::SYS_CARD_SERVER,
                                   IntSocketUtil::SYS_CRS_HJZX, IntSocketUtil::SYS_DZFP, IntSocketUtil::SYS_PS_SERVER,
                                   IntSocketUtil::SYS_FUZHU})
            EncryptedLocalStoreUtil::setItem(key, service.hostText());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_DOOR_SERVER, service.doorCardHostText());
        for (const QString& code : {QStringLiteral("107"), QStringLiteral("208"), QStringLiteral("303"),
                                    QStringLiteral("206"), QStringLiteral("105"), QStringLiteral("101")}) {
            IntSocketUtil::dispatcher().addEventListener(model::IntServerEvent::typeFor(code), [this](rt::Event& e) {
                errors << e.type() + " " + static_cast<model::IntServerEvent&>(e).msg;
            });
        }
    }
    void TearDown() override
    {
        resetAll();
        service.close();
    }
    void resetAll() override
    {
        IntSocketUtil::reset();
        RemoteConn::reset();
        StoreFixture::resetAll();
    }

    // Runs the event loop until the fake has received n frames.
    bool received(int n, int ms = 5000)
    {
        return testsupport::waitFor([&] { return service.frames().size() >= n; }, ms);
    }
    // Runs the event loop for a little real time, letting anything in flight land.
    static void settle(int ms = 60) { testsupport::waitFor([] { return false; }, ms); }
    // Records the bodies handed to the handler of a code.
    void record(const QString& code)
    {
        IntSocketUtil::registerHandler(code, this, [this, code](const QString& body) { replies << body; });
    }

    rt::TestClock clock;
    fake::InterfaceService service;
    QStringList replies;
    QStringList errors;
};
