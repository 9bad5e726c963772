#pragma once
// A clean process state over a temporary program and storage folder.

#include "entity/ModelAliases.h"
#include "runtime/storage/Folders.h"
#include "runtime/storage/SettingsStore.h"
#include "service/AppEventDispatcher.h"
#include "util/update/Assets.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/cache/EntityManager.h"
#include "util/config/FilePathUtil.h"
#include "util/update/HttpFetch.h"
#include "util/config/LoadConfig.h"
#include "util/cache/LocalDBUtil.h"
#include "util/cache/LocalEntityManager.h"
#include "util/update/MySin.h"
#include "util/cache/PosIpUtil.h"
#include "util/config/RemoteSettings.h"
#include "util/config/SessionScope.h"
#include "util/config/StaticVar.h"
#include "util/cache/SyncDBUtil.h"
#include "util/cache/SysOptionUtil.h"
#include "util/update/VersionUtil.h"
#include "util/UtilState.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The utilities and what they stand on: the settings stores, the folders
// and the application bus.
inline void resetUtilTestState()
{
    resetUtilState();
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
