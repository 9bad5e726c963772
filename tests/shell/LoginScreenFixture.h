// The whole program on the offscreen stage against the test POS server on
// loopback: the starting point of the tests that drive the login screen like
// an operator would.
#pragma once

#include "ShellFixture.h"

#include "component/AppViewNavigator.h"
#include "component/CusTextInput.h"
#include "posserver/PosServer.h"
#include "service/ServiceAnalysis.h"
#include "service/vo/RemoteResults.h"
#include "shell/AssetImage.h"
#include "shell/LogoutView.h"
#include "shell/MainView.h"
#include "shell/NoltForPad.h"
#include "shell/ShellAlert.h"
#include "support/UiDriver.h"
#include "util/config/LoadConfig.h"
#include "util/update/MySin.h"
#include "util/update/Assets.h"
#include "util/cache/SyncDBUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <vector>

class LoginScreenFixture : public ShellFixture {
protected:
    // Set before SetUp: whether the server lists every table the client caches.
    bool listAllCachedTables = false;

    void SetUp() override
    {
        ShellFixture::SetUp();
        registerServiceAliases();
        ServiceAnalysis::reset(false);
        MainView::reset();
        ServerSettingView::reset();
        widgets::ViewContainer::reset();
        server = std::make_unique<fake::PosServer>();
        server->setListAllCachedTables(listAllCachedTables);
        ASSERT_TRUE(server->start());
        LoadConfig::orvyContext = server->context();
        LogoutViewPanel1::skipVersionCheck = true;
        MySin::setUpdateServer(server->baseUrl());
        ShellAlert::setSink([this](const QString& text, const QString&, unsigned, ShellAlert::Closed) {
            boxes.push_back(text);
        });
        testsupport::UiDriver::Options o;
        o.makeRoot = [] { return std::static_pointer_cast<ruvo::Application>(rt::make<NoltForPad>()); };
        ui = std::make_unique<testsupport::UiDriver>(o);
        setWorkstationClock();
        ui->advance(600);
    }
    void TearDown() override
    {
        ui.reset();
        ShellAlert::reset();
        LogoutViewPanel1::skipVersionCheck = false;
        MainView::reset();
        ServerSettingView::reset();
        widgets::ViewContainer::reset();
        SyncDBUtil::reset();
        server.reset();
        ShellFixture::TearDown();
    }
    bool until(const std::function<bool()>& done, int ms = 10000)
    {
        // test time runs at about real speed, so that the time-outs of the
        // network calls (on the test clock) do not expire before loopback answers
        return waitFor([&] {
            ui->advance(2);
            return done();
        }, ms);
    }
    LogoutViewPanel1* panel() { return ui->find<LogoutViewPanel1>().get(); }
    void typeInto(widgets::CusTextInput* input, const QString& text)
    {
        ASSERT_TRUE(ui->click(input)) << text.toStdString();
        ui->stepFrame();
        ui->type(text);
        ui->stepFrame();
        ASSERT_EQ(input->text(), text) << ui->dump().toStdString();
    }

    std::unique_ptr<fake::PosServer> server;
    std::unique_ptr<testsupport::UiDriver> ui;
    std::vector<QString> boxes;

    // A stage point of a component's local point.
    static QPointF at(const rt::DisplayObject* o, double x, double y) { return o->localToGlobal(QPointF(x, y)); }
    // The stage rectangle of a component.
    static QRectF box(const rt::DisplayObject* o)
    {
        const QPointF a = o->localToGlobal(QPointF(0, 0));
        return QRectF(a, QSizeF(o->width() * 1.0, o->height() * 1.0));
    }
    // Builds the window again (e.g. after installAssets, so that every
    // picture is looked up anew).
    void restartUi()
    {
        ui.reset();
        MainView::reset();
        ServerSettingView::reset();
        widgets::ViewContainer::reset();
        testsupport::UiDriver::Options o;
        o.makeRoot = [] { return std::static_pointer_cast<ruvo::Application>(rt::make<NoltForPad>()); };
        ui = std::make_unique<testsupport::UiDriver>(o);
        setWorkstationClock();
        ui->advance(600);
    }
    // The business date the test server answers: the seed's day at 00:00 in
    // the hotel's zone (UTC+8).
    QDateTime seedBizDate() const
    {
        QDateTime d = QDateTime::fromString(server->seed().value("bizDate").toString(), "yyyy-MM-dd HH:mm:ss");
        d.setTimeZone(QTimeZone(8 * 3600));
        return d;
    }
    // The workstation's clock at 14:00 on the business day as the workstation
    // reads it: in the window of the seed's second shift ("中班", 11:00-17:00).
    void setWorkstationClock(const QTime& time = QTime(14, 0))
    {
        ui->clock().setWall(QDateTime(seedBizDate().toLocalTime().date(), time, Qt::LocalTime));
    }
    // Fills the three login inputs as typed by the operator.
    void fillLogin(const QString& code, const QString& user, const QString& password)
    {
        auto* p = panel();
        ASSERT_TRUE(p);
        p->codeInput()->setText(code);
        p->userInput()->setText(user);
        p->passwordInput()->setText(password);
    }
};
