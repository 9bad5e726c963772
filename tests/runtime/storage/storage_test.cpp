/*
 * Checks that settings come back from disk with their types and that folder overrides take effect.
 * Each test works in its own temporary directory, set as the storage folder before a store is
 * fetched. SettingsStore::reset() plays the part of a restart: the next getLocal() reads the file
 * again, so only flushed values can return.
 */
#include "runtime/storage/Folders.h"
#include "runtime/storage/SettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::Folders::setStorageDir(dir.path());
        rt::SettingsStore::reset();
    }
    void TearDown() override
    {
        // Stores and folder overrides are static state shared by the whole process, so leaving
        // them set would carry this directory into the next test.
        rt::SettingsStore::reset();
        rt::Folders::reset();
    }
    QTemporaryDir dir;
};

TEST_F(StorageTest, ValuesKeepTheirTypesAcrossAReload)
{
    // The value ends in 123 milliseconds, so a store that kept whole seconds would fail.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    {
        auto s = rt::SettingsStore::getLocal("nolt_pc");
        s->setValue("text", QString("服务器"));
        s->setValue("int", 7);
        s->setValue("real", 1.25);
        s->setValue("flag", true);
        s->setValue("when", when);
        // The length is given because a plain C string would end at the leading zero byte.
        s->setValue("bytes", QByteArray("\x00\xff", 2));
        s->setValue("list", QVariantList{1, QString("a")});
        ASSERT_TRUE(s->flush());
    }
    rt::SettingsStore::reset();
    auto s = rt::SettingsStore::getLocal("nolt_pc");
    EXPECT_EQ(s->value("text").typeId(), QMetaType::QString);
    EXPECT_EQ(s->value("text").toString(), QString("服务器"));
    EXPECT_EQ(s->value("int").typeId(), QMetaType::Int);
    EXPECT_EQ(s->value("real").typeId(), QMetaType::Double);
    EXPECT_EQ(s->value("flag").typeId(), QMetaType::Bool);
    EXPECT_EQ(s->value("when").toDateTime(), when);
    EXPECT_EQ(s->value("bytes").toByteArray(), QByteArray("\x00\xff", 2));
    EXPECT_EQ(s->value("list").toList().size(), 2);
    EXPECT_FALSE(s->contains("missing"));
}

TEST_F(StorageTest, UnflushedChangesAreNotOnDiskAndNamesStayInTheFolder)
{
    auto s = rt::SettingsStore::getLocal("../../escape");
    s->setValue("k", 1);
    // cleanPath resolves the ".." parts first, and the added slash keeps a sibling folder with the
    // same prefix from matching.
    EXPECT_TRUE(QDir::cleanPath(s->filePath()).startsWith(QDir::cleanPath(dir.path()) + "/"));
    rt::SettingsStore::reset();
    EXPECT_FALSE(rt::SettingsStore::getLocal("../../escape")->contains("k"));
}

TEST_F(StorageTest, DamagedFileReadsAsEmptyStore)
{
    auto s = rt::SettingsStore::getLocal("x");
    QFile f(s->filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("garbage");
    f.close();
    rt::SettingsStore::reset();
    EXPECT_TRUE(rt::SettingsStore::getLocal("x")->keys().isEmpty());
}

TEST_F(StorageTest, FolderOverridesWin)
{
    EXPECT_EQ(rt::Folders::storageDir(), QDir(dir.path()).absolutePath());
    rt::Folders::setProgramDir(dir.path() + "/prog");
    EXPECT_EQ(rt::Folders::programDir(), QDir(dir.path()).absolutePath() + "/prog");
}

} // namespace
