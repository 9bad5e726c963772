#pragma once
// The whole window (main class, root window) against the in-process test POS
// server, with message boxes caught.

#include "ShellFixture.h"

#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "event/AppEvent.h"
#include "theme/Theme.h"
#include "posserver/PosServer.h"
#include "service/ServiceAnalysis.h"
#include "service/vo/RemoteResults.h"
#include "shell/AssetImage.h"
#include "shell/LoginStatus.h"
#include "shell/LoginView.h"
#include "shell/LoginViewHeaderBar.h"
#include "shell/LoginViewHomeIcon.h"
#include "shell/LogoutView.h"
#include "shell/LogoutViewLoginPanel.h"
#include "shell/LogoutViewPanel1.h"
#include "shell/MainView.h"
#include "shell/NoltForPad.h"
#include "shell/ServerSettingView.h"
#include "shell/ShellAlert.h"
#include "shell/TableSelectView.h"
#include "shell/TimeOutLock.h"
#include "support/UiDriver.h"
#include "util/cache/SyncDBUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The main class on the offscreen stage with the test POS server running
// and every message box caught; no server address is stored yet.
class WindowFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        registerServiceAliases();
        ServiceAnalysis::reset(false);
        MainView::reset();
        LoginView::reset();
        ServerSettingView::reset();
        widgets::ViewContainer::reset();
        widgets::AppSearchTextInput::reset();
        server = std::make_unique<fake::PosServer>();
        ASSERT_TRUE(server->start());
        LogoutViewPanel1::skipVersionCheck = true;
        MySin::setUpdateServer(server->baseUrl());
        ShellAlert::setSink([this](const QString& text, const QString& title, unsigned, ShellAlert::Closed closed) {
            boxes.push_back({title, text});
            pending.push_back(std::move(closed));
        });
        testsupport::UiDriver::Options o;
        o.makeRoot = [] { return std::static_pointer_cast<ruvo::Application>(rt::make<NoltForPad>()); };
        ui = std::make_unique<testsupport::UiDriver>(o);
        ui->advance(600);
    }
    void TearDown() override
    {
        ui.reset();
        ShellAlert::reset();
        LogoutViewPanel1::skipVersionCheck = false;
        MainView::reset();
        LoginView::reset();
        ServerSettingView::reset();
        widgets::ViewContainer::reset();
        widgets::AppSearchTextInput::reset();
        SyncDBUtil::reset();
        server.reset();
        ShellFixture::TearDown();
    }
    // The server's address stored as the operator's setting would hold it.
    void useServer()
    {
        StaticVar::setOrvyPlatformURL(server->baseUrl());
        LoadConfig::orvyContext = server->context();
    }
    // Runs the network and the test clock until done.
    bool until(const std::function<bool()>& done, int ms = 8000)
    {
        return waitFor([&] {
            ui->advance(20);
            return done();
        }, ms);
    }
    bool shown(const QString& text) const
    {
        for (const auto& b : boxes)
            if (b.text == text)
                return true;
        return false;
    }
    void closeBoxes(int detail = 4)
    {
        auto list = std::move(pending);
        pending.clear();
        for (auto& c : list)
            if (c)
                c(detail);
    }

    std::unique_ptr<fake::PosServer> server;
    std::unique_ptr<testsupport::UiDriver> ui;
    std::vector<Shown> boxes;
    std::vector<ShellAlert::Closed> pending;
};

// The same against the test POS server's address, ready to log in.
class FrameFixture : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        useServer();
        RemoteConn::endpoint = server->endpoint();
    }
    // A logged-in session with the home frame shown.
    LoginView* enterHome(const QString& workStationDescript = QStringLiteral("前台一号"))
    {
        loginAs("ADMIN");
        Service::session_invalid = false;
        auto ws = std::make_shared<model::WorkStation>();
        ws->setId("77");
        ws->setCode("WS01");
        ws->setDescript(workStationDescript);
        UserManager::setWorkStation(ws);
        model::AppEvent in(model::AppEvent::APP_LOGIN);
        AppEventDispatcher::getInstance().dispatchEvent(in);
        ui->stepFrames(2);
        return ui->find<LoginView>().get();
    }
    // Waits until the server has `count` calls of `operation` and their
    // answers have lifted the busy mask.
    bool answered(const QString& operation, int count)
    {
        return until([&] {
            auto* mask = widgets::LoadingView::getInstance();
            return server->callsTo(operation).size() == count && (!mask || !mask->isShown());
        });
    }
};
