#pragma once
// A clean process state for the shell tests: session context, buses, fault
// router, remoting client and a temporary program and storage folder.

#include "support/WaitFor.h"
#include "entity/ModelAliases.h"
#include "runtime/storage/Folders.h"
#include "runtime/storage/SettingsStore.h"
#include "runtime/time/Clock.h"
#include "service/AppEventDispatcher.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "shell/AssetImage.h"
#include "shell/EventLocator.h"
#include "shell/ExceptUtil.h"
#include "shell/KeyboardManager.h"
#include "shell/FocusManager.h"
#include "shell/MachineManager.h"
#include "shell/TimeOutUtil.h"
#include "shell/TimeOutUtilCore.h"
#include "shell/UserManager.h"
#include "util/update/Assets.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/cache/EntityManager.h"
#include "util/lang/LangResource.h"
#include "util/cache/LocalDBUtil.h"
#include "util/cache/LocalEntityManager.h"
#include "util/config/SessionScope.h"
#include "util/config/StaticVar.h"

#include "util/UtilFixture.h"
#include "view/ResetAll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

inline void resetShellTestState() { views::resetAll(); }

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        resetShellTestState();
        static bool registered = false;
        if (!registered) {
            model::registerModelAliases();
            registered = true;
        }
        program = dir.path() + "/program";
        storage = dir.path() + "/storage";
        QDir().mkpath(program);
        QDir().mkpath(storage);
        QDir().mkpath(storage + "/db");
        rt::Folders::setProgramDir(program);
        rt::Folders::setStorageDir(storage);
        UserManager::installProviders();
    }
    void TearDown() override { resetShellTestState(); }

    static bool waitFor(const std::function<bool()>& done, int ms = 5000) { return testsupport::waitFor(done, ms); }

    // Copies the bundled pictures into the program folder's "assets" and
    // forgets the pictures looked up so far, so that the screens show them.
    void installAssets()
    {
        const QDir src(QStringLiteral(POS_SOURCE_DIR "/assets"));
        QDir().mkpath(program + QStringLiteral("/assets"));
        for (const QString& f : src.entryList({QStringLiteral("*.png")}, QDir::Files))
            QFile::copy(src.filePath(f), program + QStringLiteral("/assets/") + f);
        AssetImage::reset();
        Assets::reset();
    }

    struct Shown {
        QString title, text;
    };
    QTemporaryDir dir;
    QString program, storage;
};

// A session context as a login fills it.
inline void loginAs(const QString& userCode, const QString& hotelId = "11", const QString& groupId = "1")
{
    UserManager::setToken("TK");
    auto u = std::make_shared<model::User>();
    u->setId("1001");
    u->setCode(userCode);
    u->setCashier("2");
    UserManager::setUser(u);
    auto h = std::make_shared<model::Hotel>();
    h->setId(hotelId);
    h->setCode("H001");
    UserManager::setHotel(h);
    auto g = std::make_shared<model::HotelGroup>();
    g->setId(groupId);
    g->setCode("ZV");
    UserManager::setHotelGroup(g);
}
