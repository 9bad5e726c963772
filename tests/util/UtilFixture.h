#pragma once
// A clean process state over a temporary program and storage folder.

#include "entity/ModelAliases.h"
#include "posserver/HttpServer.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/Folders.h"
#include "runtime/storage/SettingsStore.h"
#include "service/AppEventDispatcher.h"
#include "util/update/Assets.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/cache/EntityManager.h"
#include "util/config/FilePathUtil.h"
#include "util/config/LoadConfig.h"
#include "util/cache/LocalDBUtil.h"
#include "util/cache/LocalEntityManager.h"
#include "util/update/MySin.h"
#include "util/cache/PosIpUtil.h"
#include "util/config/RemoteSettings.h"
#include "util/config/ServerUrlUtil.h"
#include "util/config/SessionScope.h"
#include "util/config/StaticVar.h"
#include "util/cache/SyncDBUtil.h"
#include "util/cache/SysOptionUtil.h"
#include "util/update/VersionUtil.h"
#include "util/UtilState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The utilities and what they stand on: the settings stores, the folders
// and the application bus.
inline void resetUtilTestState()
{
    resetUtilState();
    rt::HttpClient::reset();
    AppEventDispatcher::reset();
    rt::SettingsStore::reset();
    rt::Folders::reset();
}

class UtilFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        resetUtilTestState();
        static bool registered = false;
        if (!registered) {
            model::registerModelAliases();
            registered = true;
        }
        program = dir.path() + "/app/program";
        storage = dir.path() + "/home/storage";
        QDir().mkpath(program);
        QDir().mkpath(storage);
        rt::Folders::setProgramDir(program);
        rt::Folders::setStorageDir(storage);
    }
    void TearDown() override { resetUtilTestState(); }

    QTemporaryDir dir;
    QString program, storage;
};

// A web server on loopback that answers requests from a table: the update
// web server, the POS server's web folders, a resource host. Requests with
// no entry get 404; "silent" ones are never answered.
class LoopbackWeb {
public:
    LoopbackWeb()
    {
        server.listen();
        server.setHandler([this](const fake::HttpRequest& r) {
            const QString key = r.query.isEmpty() ? r.path : r.path + QLatin1Char('?') + r.query;
            requested << key;
            fake::HttpResponse res;
            if (silent.contains(key)) {
                res.delayMs = 600000;
            } else if (answers.contains(key)) {
                res.body = answers.value(key);
            } else {
                res.status = 404;
                res.body = "not found";
            }
            return res;
        });
    }
    // "http://127.0.0.1:<port>" + path
    QString url(const QString& path = {}) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(server.port()) + path;
    }
    // Answers a GET or POST of path (with "?query" when it has one).
    void answer(const QString& pathAndQuery, const QByteArray& body) { answers.insert(pathAndQuery, body); }
    void clear() { answers.clear(); }

    QHash<QString, QByteArray> answers;
    QStringList silent;
    QStringList requested;
    fake::HttpServer server;
};

// Runs the event loop until cond holds or ms of real time pass.
template <class Cond>
bool spinUntil(Cond cond, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return cond();
}
