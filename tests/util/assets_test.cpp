/*
 * Tests how asset files are looked up, remembered and replaced, using real files in the fixture's
 * temporary program and storage folders. Most tests write files, ask Assets for a path or text,
 * then change the files and ask again, so the order of writes and lookups is what they check.
 * Packs are zip archives built in memory and handed to applyPack(), or fetched from a loopback web
 * server in the last test. The fixture resets the shared state around each test, so no remembered
 * lookup passes from one to the next.
 */
#include "UtilFixture.h"

#include "event/AssetsEvent.h"
#include "runtime/files/Files.h"
#include "runtime/files/Zip.h"

#include <QUrl>

namespace {

class AssetsTest : public UtilFixture {};

TEST_F(AssetsTest, StorageCopyWinsOverTheProgramCopy)
{
    rt::files::writeText(program + "/assets/check.png", "program");
    rt::files::writeText(program + "/assets/find.png", "program");
    rt::files::writeText(storage + "/assets/check.png", "storage");
    EXPECT_EQ(Assets::getFile("check.png"), storage + "/assets/check.png");
    EXPECT_EQ(Assets::getFile("find.png"), program + "/assets/find.png");
    EXPECT_TRUE(Assets::getFile("missing.png").isNull());
    EXPECT_TRUE(Assets::getFileUrl("missing.png").isNull());
    EXPECT_TRUE(Assets::getFile("").isNull());
    // The name is refused for climbing out of the assets folder, and gives the same null result as
    // a missing file.
    EXPECT_TRUE(Assets::getFile("../db/LocalStore.db").isNull());
    EXPECT_TRUE(Assets::getFileUrl("find.png").startsWith("file:///"));
}

// Lookups are remembered: a pack applied afterwards still wins with its
// copies, a file put in place after a miss is found, and another storage
// folder is looked at anew.
TEST_F(AssetsTest, LaterFilesAndPacksAreFoundAfterEarlierLookups)
{
    rt::files::writeText(program + "/assets/check.png", "program");
    EXPECT_EQ(Assets::getFile("check.png"), program + "/assets/check.png");
    // This miss must not be remembered, or the file written next would stay unfound.
    EXPECT_TRUE(Assets::getFile("late.png").isNull());
    rt::files::writeText(program + "/assets/late.png", "program");
    EXPECT_EQ(Assets::getFile("late.png"), program + "/assets/late.png");

    // The program copy of check.png has been looked up by now, so applying the pack has to drop
    // that remembered path for the storage copy to win.
    rt::ZipWriter w;
    w.add("assets/check.png", "storage");
    ASSERT_TRUE(AssetsUtil::getInstance().applyPack(w.finish()));
    EXPECT_EQ(Assets::getFile("check.png"), storage + "/assets/check.png");
    EXPECT_EQ(Assets::getFileUrl("check.png"), QUrl::fromLocalFile(storage + "/assets/check.png").toString());
    EXPECT_EQ(Assets::getFile("late.png"), program + "/assets/late.png");

    const QString other = dir.path() + "/other";
    rt::files::writeText(other + "/assets/check.png", "other");
    // No reset is called here: changing the folder alone must make the remembered storage path
    // invalid.
    AssetsUtil::getInstance().storageFile = other;
    EXPECT_EQ(Assets::getFile("check.png"), other + "/assets/check.png");
}

TEST_F(AssetsTest, TextValuesAreReadOnce)
{
    EXPECT_EQ(Assets::getTextValue("a"), "");
    // The lookup above ran without this file. It must not settle the result, since the next call
    // is expected to read the file.
    rt::files::writeText(program + "/assets/text.xml",
                         "<texts><text><name>a</name><content>A</content></text></texts>");
    EXPECT_EQ(Assets::getTextValue("a"), "A");
    rt::files::writeText(program + "/assets/text.xml",
                         "<texts><text><name>a</name><content>changed</content></text></texts>");
    // Once the file has been read its values stay, so the rewritten content does not show.
    EXPECT_EQ(Assets::getTextValue("a"), "A");
    EXPECT_EQ(Assets::getTextValue("b"), "");
}

TEST_F(AssetsTest, PackEntriesAreWrittenOnlyUnderAssets)
{
    rt::files::writeText(storage + "/assets/old.png", "old");
    rt::ZipWriter w;
    w.add("assets/new.png", "new");
    w.add("assets/sub/deep.png", "deep");
    w.add("assets/../db/LocalStore.db", "overwritten");
    w.add("../outside.txt", "x");
    w.add("/tmp/abs.txt", "x");
    w.add("db/LocalStore.db", "x");
    w.add("assets/empty.png", "");
    QStringList skipped;
    ASSERT_TRUE(AssetsUtil::getInstance().applyPack(w.finish(), &skipped));
    // Of the seven entries four lead outside assets: one by ".." after the prefix, one by a
    // leading "..", one by an absolute path and one into db. The empty entry is not written
    // either, yet is not among the four.
    EXPECT_EQ(skipped.size(), 4);
    // A pack replaces the former storage assets: a file it does not contain is gone afterwards.
    EXPECT_FALSE(QFile::exists(storage + "/assets/old.png"));
    EXPECT_EQ(rt::files::readText(storage + "/assets/new.png").value(), "new");
    EXPECT_EQ(rt::files::readText(storage + "/assets/sub/deep.png").value(), "deep");
    EXPECT_FALSE(QFile::exists(storage + "/assets/empty.png"));
    EXPECT_FALSE(QFile::exists(storage + "/db/LocalStore.db"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/home/outside.txt"));

    // A damaged archive changes nothing.
    EXPECT_FALSE(AssetsUtil::getInstance().applyPack("garbage"));
    EXPECT_TRUE(QFile::exists(storage + "/assets/new.png"));
}

TEST_F(AssetsTest, CheckAndUpdateThroughTheList)
{
    LoopbackWeb web;
    AssetsUtil::setListUrl(web.url("/nolt/assetsupdate.xml"));
    // The pack's address is relative to the list's, so "pack.zip" is requested as /nolt/pack.zip.
    const QByteArray list = "<list xmlns=\"urn:a\"><versionNumber>3</versionNumber><url>pack.zip</url></list>";
    web.answer("/nolt/assetsupdate.xml", list);
    rt::ZipWriter w;
    w.add("assets/check.png", "v3");
    web.answer("/nolt/pack.zip", w.finish());
    AssetsUtil& a = AssetsUtil::getInstance();
    QStringList events;
    for (const QString& t : {model::AssetsEvent::CHECK_RESULT, model::AssetsEvent::UPDATE_RESULT,
                             model::AssetsEvent::UPDATE_FAULT, model::AssetsEvent::UPDATE_PROGRESS})
        a.addEventListener(t, [&events, t](rt::Event&) { events << t; });
    a.check();
    ASSERT_TRUE(spinUntil([&] { return events.size() == 1; }));
    EXPECT_TRUE(a.available); // no local list yet
    a.update();
    // Waits for the fault as well, so a failed update shows up in the checks below at once instead
    // of after the time-out.
    ASSERT_TRUE(spinUntil([&] { return events.contains("updateResult") || events.contains("updateFault"); }));
    EXPECT_EQ(events.first(), "checkResult");
    EXPECT_EQ(events.last(), "updateResult");
    EXPECT_TRUE(events.contains("updateProgress"));
    EXPECT_EQ(Assets::getFile("check.png"), storage + "/assets/check.png");
    events.clear();
    a.check();
    ASSERT_TRUE(spinUntil([&] { return events.size() == 1; }));
    // The update has recorded the version it installed, so the same list with version 3 offers
    // nothing new.
    EXPECT_FALSE(a.available);
    // The update fetches only the pack, relying on the list from the check before it; the second
    // check asks for the list again.
    EXPECT_EQ(web.requested, QStringList({"/nolt/assetsupdate.xml", "/nolt/pack.zip", "/nolt/assetsupdate.xml"}));
}

} // namespace
