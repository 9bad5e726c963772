#pragma once
// A clean process state over temporary settings folders: the workstation
// settings store starts empty in each test and is dropped after it.

#include "runtime/storage/Folders.h"
#include "runtime/storage/SettingsStore.h"
#include "util/UtilState.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        resetAll();
        QDir().mkpath(dir.path() + "/program");
        QDir().mkpath(dir.path() + "/storage");
        rt::Folders::setProgramDir(dir.path() + "/program");
        rt::Folders::setStorageDir(dir.path() + "/storage");
    }
    void TearDown() override { resetAll(); }
    // Drops the process-wide holders a test touches; fixtures add theirs.
    virtual void resetAll()
    {
        resetUtilState();
        rt::SettingsStore::reset();
        rt::Folders::reset();
    }

    QTemporaryDir dir;
};
