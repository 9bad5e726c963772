#pragma once
// The whole program in a test: every process-wide holder reset, a temporary
// program and storage folder, the test POS server on loopback, the screens
// registered as at start-up, and the real main class and window on the
// offscreen stage driven by the UI driver on the test clock. Message boxes
// are read from the stage (ui->boxes()) and answered by their buttons.
//
// Knobs, set in the constructor of a derived fixture (before SetUp):
// `withWindow` false puts a plain toolkit application on the stage in place
// of the main class (for the parts of the shell that need no screen);
// `startWindow` false leaves the start of the window to the test (startUi(),
// after it set what the start-up reads);
// `storeServerAddress` false starts without the server's address stored, as a
// fresh installation does; `listAllCachedTables` has the server list every
// table the client caches; `stepMs` is the test time one idle turn of
// until() runs (never while an answer is awaited).

#include "support/InstallAssets.h"
#include "support/LoginAs.h"
#include "support/RunUntil.h"
#include "support/WaitFor.h"
#include "entity/ModelAliases.h"
#include "entity/User.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/WorkStation.h"
#include "event/AppEvent.h"
#include "component/CusTextInput.h"
#include "component/LoadingView.h"
#include "component/SoftKeyBoardItem.h"
#include "component/ViewContainer.h"
#include "posserver/PosServer.h"
#include "runtime/core/Make.h"
#include "runtime/storage/Folders.h"
#include "service/AppEventDispatcher.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/vo/RemoteResults.h"
#include "shell/AssetImage.h"
#include "shell/LoginView.h"
#include "shell/LogoutView.h"
#include "shell/LogoutViewLoginPanel.h"
#include "shell/LogoutViewPanel1.h"
#include "shell/LogoutViewPanel2.h"
#include "shell/ServerSettingView.h"
#include "shell/MainView.h"
#include "shell/NoltForPad.h"
#include "shell/UserManager.h"
#include "support/UiDriver.h"
#include "util/cache/SyncDBUtil.h"
#include "util/config/LoadConfig.h"
#include "util/config/StaticVar.h"
#include "util/update/Assets.h"
#include "util/update/MySin.h"
#include "view/ResetAll.h"
#include "view/ViewInstall.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>
#include <QTimeZone>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testsupport {

class AppFixture : public ::testing::Test {
protected:
    bool withWindow = true;
    bool startWindow = true;
    bool storeServerAddress = true;
    bool listAllCachedTables = false;
    double stepMs = 20;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        views::resetAll();
        static bool registered = false;
        if (!registered) {
            model::registerModelAliases();
            registered = true;
        }
        registerServiceAliases();
        // an installed program folder when one is given: read as it is, never written
        const QString installed = qEnvironmentVariable("POS_PROGRAM_DIR");
        program = installed.isEmpty() ? dir.path() + "/program" : installed;
        storage = dir.path() + "/storage";
        if (installed.isEmpty())
            QDir().mkpath(program);
        QDir().mkpath(storage + "/db");
        rt::Folders::setProgramDir(program);
        rt::Folders::setStorageDir(storage);
        UserManager::installProviders();

        server = std::make_unique<fake::PosServer>();
        server->setListAllCachedTables(listAllCachedTables);
        ASSERT_TRUE(server->start());
        LoadConfig::orvyContext = server->context();
        MySin::setUpdateServer(server->baseUrl());
        if (storeServerAddress) {
            useServer();
            RemoteConn::endpoint = server->endpoint();
        }
        LogoutViewPanel1::skipVersionCheck = true;
        views::installViews();
        if (startWindow)
            startUi();
    }
    void TearDown() override
    {
        ui.reset();
        server.reset();
        views::resetAll();
    }

    // The table map's first load over, in hotel mode: it runs under the busy
    // mask, which takes the pointer while it is shown.
    void waitForTableMap()
    {
        if (LoadConfig::isHotel != QLatin1String("T"))
            return;
        EXPECT_TRUE(until([&] {
            auto* mask = widgets::LoadingView::getInstance();
            return !server->callsTo("getTableMap").isEmpty() && (!mask || !mask->isShown());
        }));
        settle();
    }

    // The test server's rows for a query, as texts ("" for null).
    std::vector<QStringList> db(const QString& sql, const std::vector<rt::Value>& params = {}) const
    {
        std::vector<QStringList> out;
        for (const auto& row : server->db().query(sql, params).rows) {
            QStringList cells;
            for (const auto& c : row)
                cells << (c.isNullOrUndefined() ? QString() : c.toString());
            out.push_back(cells);
        }
        return out;
    }

    // The main class on a fresh stage, its deferred start-up run.
    void startUi()
    {
        UiDriver::Options o;
        if (!withWindow) {
            ui = std::make_unique<UiDriver>(o);
            setWorkstationClock();
            return;
        }
        o.makeRoot = [] { return std::static_pointer_cast<ruvo::Application>(rt::make<NoltForPad>()); };
        ui = std::make_unique<UiDriver>(o);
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
    // The workstation's clock at 14:00 of its own zone on the hotel's
    // business day: in the window of the seed's second shift ("中班",
    // 11:00-17:00).
    void setWorkstationClock(const QTime& time = QTime(14, 0))
    {
        ui->clock().setWall(QDateTime(seedBizDate().date(), time, Qt::LocalTime));
    }
    // Builds the window again (e.g. after installAssets, so that every
    // picture is looked up anew); the session and settings stay.
    void restartUi()
    {
        ui.reset();
        MainView::reset();
        ServerSettingView::reset();
        widgets::ViewContainer::reset();
        startUi();
    }

    // The server's address stored as the operator's setting would hold it.
    void useServer()
    {
        StaticVar::setOrvyPlatformURL(server->baseUrl());
        LoadConfig::orvyContext = server->context();
    }

    static bool waitFor(const std::function<bool()>& done, int ms = 5000) { return testsupport::waitFor(done, ms); }
    // Runs the network until done. While the program awaits an answer the
    // test clock stays where it is; only once nothing is under way and the
    // loop is idle does it move by stepMs (support/RunUntil.h). So the test
    // time that passes depends on what the program does, never on how long
    // a busy machine takes to answer.
    bool until(const std::function<bool()>& done, int ms = 10000)
    {
        return testsupport::runUntil(done, [&] { ui->advance(stepMs); }, ms);
    }
    // Every remote call answered and handled.
    void settle()
    {
        ui->stepFrames(2);
        ASSERT_TRUE(until([] { return Service::num == 0; }));
        // one step of test time for what the answers' handlers scheduled
        ui->advance(stepMs);
        ui->stepFrames(3);
    }
    // Downloads every cached table of the server into the local cache, as a
    // login does; a failed download fails the test.
    void syncCache()
    {
        auto sync = SyncDBUtil::create();
        bool done = false, failed = false;
        sync->addEventListener(SyncDBUtil::SYNC_SUCCESS, [&](rt::Event&) { done = true; });
        sync->addEventListener(SyncDBUtil::SYNC_ERROR, [&](rt::Event&) { failed = true; });
        sync->run();
        ASSERT_TRUE(until([&] { return done || failed; }));
        ASSERT_FALSE(failed) << sync->lastError.toStdString();
        settle();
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

    // The bundled pictures in the program folder, shown from now on.
    void installAssets() { testsupport::installAssets(program); }

    // --- message boxes on the stage ---
    std::vector<Box> boxes() const { return ui->boxes(); }
    QStringList boxTexts() const { return ui->boxTexts(); }
    bool boxShown(const QString& text) const { return ui->boxShown(text); }
    // Presses the button of that label in the topmost box, then lets the
    // remote work it started finish.
    bool answer(const QString& label = QStringLiteral("确定"))
    {
        const bool hit = ui->answer(label);
        ui->stepFrames(2);
        return hit;
    }
    // Taps the on-screen key with that label.
    void tapKey(const QString& label)
    {
        for (auto& k : ui->findAll<widgets::SoftKeyBoardItem>())
            if (k->label() == label) {
                ASSERT_TRUE(ui->click(k)) << label.toStdString();
                ui->stepFrames(2);
                return;
            }
        FAIL() << "no key " << label.toStdString();
    }
    // A box as the operator reads it.
    static Box box(const QString& text, const QString& title = QString(),
                   const QStringList& buttons = {QStringLiteral("确定")})
    {
        Box b;
        b.title = title;
        b.text = text;
        b.buttons = buttons;
        return b;
    }
    // The open boxes as a list of exactly one box, or none for "".
    static std::vector<Box> onlyBox(const QString& text, const QString& title = QString())
    {
        if (text.isEmpty())
            return {};
        return {box(text, title)};
    }
    // The texts of the open boxes, for failure messages.
    std::string boxesText() const { return boxTexts().join(QStringLiteral(" | ")).toStdString(); }

    // --- the session ---
    // A logged-in session with the home frame shown, as the cashier panel
    // leaves it.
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
        // the home screen's start-up question (is a local server version
        // waiting?) is answered before the operator's first touch
        waitFor([] { return Service::num == 0; });
        ui->stepFrames(2);
        return ui->find<LoginView>().get();
    }

    // --- the login screen ---
    LogoutViewPanel1* panel() { return ui->find<LogoutViewPanel1>().get(); }
    void typeInto(widgets::CusTextInput* input, const QString& text)
    {
        ASSERT_TRUE(ui->click(input)) << text.toStdString();
        ui->stepFrame();
        ui->type(text);
        ui->stepFrame();
        ASSERT_EQ(input->text(), text) << ui->dump().toStdString();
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

    // A stage point of a component's local point.
    static QPointF at(const rt::DisplayObject* o, double x, double y) { return o->localToGlobal(QPointF(x, y)); }
    // The stage rectangle of a component.
    static QRectF rectOf(const rt::DisplayObject* o)
    {
        const QPointF a = o->localToGlobal(QPointF(0, 0));
        return QRectF(a, QSizeF(o->width() * 1.0, o->height() * 1.0));
    }

    QTemporaryDir dir;
    QString program, storage;
    std::unique_ptr<fake::PosServer> server;
    std::unique_ptr<UiDriver> ui;
};

} // namespace testsupport
