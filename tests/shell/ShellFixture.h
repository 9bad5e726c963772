/*
 * Points the program and storage folders at a temporary directory and resets the shared view state
 * both before and after a test, so neither files nor settings pass from one test to the next.
 * Derived fixtures call this SetUp first and this TearDown last, because the window they build in
 * between relies on the folders set here.
 */
#pragma once
// A clean process state for the shell tests: session context, buses, fault
// router, remoting client and a temporary program and storage folder.

#include "support/InstallAssets.h"
#include "support/LoginAs.h"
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
        // A failed assertion returns from this function only; the rest of a derived SetUp still
        // runs after it.
        ASSERT_TRUE(dir.isValid());
        resetShellTestState();
        // The aliases belong to the process, not to a fixture object, so the static flag limits
        // their registration to the first test that gets here.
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

    // The bundled pictures in the program folder, shown from now on.
    void installAssets() { testsupport::installAssets(program); }

    struct Shown {
        QString title, text;
    };
    // Removed together with the fixture object, that is after TearDown, so whatever keeps files
    // open in it has to be released by then.
    QTemporaryDir dir;
    QString program, storage;
};

using testsupport::loginAs;
