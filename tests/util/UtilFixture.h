#pragma once
// A clean process state over a temporary program and storage folder.

#include "entity/ModelAliases.h"
#include "runtime/storage/Folders.h"
#include "runtime/storage/SettingsStore.h"
#include "service/AppEventDispatcher.h"
#include "util/Assets.h"
#include "util/EncryptedLocalStoreUtil.h"
#include "util/EntityManager.h"
#include "util/FilePathUtil.h"
#include "util/HttpFetch.h"
#include "util/LoadConfig.h"
#include "util/LocalDBUtil.h"
#include "util/LocalEntityManager.h"
#include "util/MySin.h"
#include "util/PosIpUtil.h"
#include "util/RemoteSettings.h"
#include "util/SessionScope.h"
#include "util/StaticVar.h"
#include "util/SyncDBUtil.h"
#include "util/SysOptionUtil.h"
#include "util/VersionUtil.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void resetUtilState()
{
    EntityManager::reset();
    LocalEntityManager::reset();
    LocalSQLConnection::reset();
    FilePathUtil::reset();
    LoadConfig::reset();
    StaticVar::reset();
    rt::SettingsStore::reset();
    SessionScope::reset();
    SyncDBUtil::reset();
    SysOptionUtil::reset();
    HttpFetch::reset();
    VersionUtil::reset();
    VersionUpdateManager::reset();
    AssetsUtil::reset();
    Assets::reset();
    MySin::reset();
    LocalPlu::reset();
    RemoteSettings::reset();
    EncryptedLocalStoreUtil::reset();
    AppEventDispatcher::reset();
    rt::Folders::reset();
}

class UtilFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        resetUtilState();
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
    void TearDown() override { resetUtilState(); }

    QTemporaryDir dir;
    QString program, storage;
};

// Answers GET requests from a table, at once.
class FakeHttp : public HttpFetch {
public:
    QHash<QString, Result> answers;
    QStringList requested;
    void get(const QString& url, Done done, Progress progress) override
    {
        requested << url;
        if (progress)
            progress(50, 100);
        Result r;
        r.error = QStringLiteral("Host not found");
        if (answers.contains(url))
            r = answers.value(url);
        if (done)
            done(r);
    }
    void answer(const QString& url, const QByteArray& body)
    {
        Result r;
        r.ok = true;
        r.status = 200;
        r.body = body;
        answers.insert(url, r);
    }
};
