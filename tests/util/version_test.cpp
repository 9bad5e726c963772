/*
 * Drives the version comparison, the update check with its download and signature test, and the
 * start-up check against a loopback web server. The VersionTest fixture swaps the outside effects
 * for recorders, so process starts, quits, masks and prompts end up in members that the tests
 * read. A test publishes a version file, calls check(), which waits until the masks show that the
 * run has ended, and then looks at the verdict, the recorders and the temporary folder.
 */
#include "UtilFixture.h"

#include "event/AppEvent.h"
#include "event/UpdateEvent.h"
#include "runtime/core/AppDescriptor.h"
#include "service/RemoteConn.h"
#include "runtime/files/Files.h"
#include "runtime/process/Process.h"
#include "runtime/time/Clock.h"

#include <QDir>
#include <QTemporaryDir>

#include <openssl/evp.h>

namespace {

TEST(VersionCompare, DottedPartsCompareAsNumbers)
{
    // cmp is the expected sign, -1, 0 or 1. The 2 lies outside that range and marks pairs for
    // which compareVersions must return no value.
    struct Case {
        const char* a;
        const char* b;
        int cmp; // 2: unreadable
    };
    // 1.2.10 is above 1.2.9 because 10 > 9 as numbers, although it sorts lower as text. Absent
    // trailing parts count as zero and leading zeros do not matter, while a letter, an empty
    // string or an empty part between dots makes the pair unreadable.
    const Case cases[] = {
        {"1.2.10", "1.2.9", 1}, {"1.2.9", "1.2.10", -1}, {"1.2.10", "1.21.0", -1}, {"1.0", "1.0.0", 0},
        {"1.0.0", "1.0.0", 0},  {"2", "10", -1},          {"1.0.a", "1.0.0", 2},    {"", "1.0", 2},
        {"1..0", "1.0.0", 2},   {"01.2", "1.2", 0},
    };
    for (const auto& c : cases) {
        const auto r = VersionUtil::compareVersions(c.a, c.b);
        if (c.cmp == 2) {
            EXPECT_FALSE(r.has_value()) << c.a << " " << c.b;
        } else {
            // 99 is not an expected sign, so a pair that wrongly comes back unreadable fails here.
            EXPECT_EQ(r.value_or(99), c.cmp) << c.a << " " << c.b;
        }
    }
    EXPECT_TRUE(VersionUtil::versionsDiffer("1.2.10", "1.21.0"));
    EXPECT_TRUE(VersionUtil::versionsDiffer("1.0.0", "0.9.0")); // a lower one is offered too
    EXPECT_FALSE(VersionUtil::versionsDiffer("1.0", "1.0.0"));
    // An empty version has no order, yet it counts as different.
    EXPECT_TRUE(VersionUtil::versionsDiffer("1.0.0", ""));
}

// A fresh Ed25519 pair for each object. The object owns key and frees it in the destructor, so
// hand it on by reference: a copy would free the same pointer again.
struct KeyPair {
    QString publicKey;
    EVP_PKEY* key = nullptr;
    KeyPair()
    {
        EVP_PKEY_CTX* c = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(c);
        // key must still be null here, which makes EVP_PKEY_keygen allocate the key itself.
        EVP_PKEY_keygen(c, &key);
        EVP_PKEY_CTX_free(c);
        unsigned char pub[32];
        // n goes in as the buffer size and comes back as the length written; a raw Ed25519 public
        // key is 32 bytes.
        size_t n = 32;
        EVP_PKEY_get_raw_public_key(key, pub, &n);
        publicKey = QString::fromLatin1(QByteArray(reinterpret_cast<char*>(pub), 32).toBase64());
    }
    ~KeyPair() { EVP_PKEY_free(key); }
    // Returns the 64-byte signature as base64 text, the form in which the tests serve the .sig
    // file.
    QByteArray sign(const QByteArray& data) const
    {
        unsigned char sig[64];
        size_t n = 64;
        EVP_MD_CTX* md = EVP_MD_CTX_new();
        // Ed25519 does its own hashing, so the digest must be null and the data has to go through
        // the one-shot EVP_DigestSign.
        EVP_DigestSignInit(md, nullptr, nullptr, nullptr, key);
        EVP_DigestSign(md, sig, &n, reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()));
        EVP_MD_CTX_free(md);
        return QByteArray(reinterpret_cast<char*>(sig), 64).toBase64();
    }
};

class VersionTest : public UtilFixture {
protected:
    void SetUp() override
    {
        UtilFixture::SetUp();
        // downloads land in a temporary folder of this test's own
        savedTmp = qgetenv("TMPDIR");
        // tmp is a member, so its folder was already created under the old TMPDIR before the
        // variable is pointed at it.
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        // Records the program path, drops the arguments and reports success, so no installer
        // really runs.
        rt::process::setStarter([this](const QString& p, const QStringList&) {
            started << p;
            return true;
        });
        VersionUtil::quitProgram = [this] { ++quits; };
        // The callbacks write one ordered log: a shown mask becomes its text and number, such as
        // "Version Checking -1", and a removal becomes "remove".
        VersionUpdateManager::setUi({[this](const QString& t, int p) { masks << QString("%1 %2").arg(t).arg(p); },
                                     [this] { masks << "remove"; },
                                     [this](const QString&, const QString& text, std::function<void()> ok) {
                                         // With acceptPrompt set, ok() runs inside the prompt
                                         // call; otherwise the prompt is recorded and left
                                         // unanswered.
                                         prompts << text;
                                         if (acceptPrompt)
                                             ok();
                                     }});
        StaticVar::setOrvyPlatformURL(web.url());
    }
    void TearDown() override
    {
        // The recorder captures this fixture, so it is replaced before the object goes away.
        rt::process::setStarter({});
        // A null value means TMPDIR was not set before, so it is removed again instead of being
        // set to an empty string.
        if (savedTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp);
        UtilFixture::TearDown();
    }
    QStringList tmpEntries() const
    {
        return QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }
    QTemporaryDir tmp;
    QByteArray savedTmp;
    // Runs a check to its end (the mask removed, or the prompt answered and
    // the download ended).
    void check()
    {
        // Counted before the start, so that removals from an earlier check() in the same test do
        // not end the wait.
        const int removes = masks.count("remove");
        VersionUpdateManager::checkVersionUpdate();
        // One removal is not enough after an accepted prompt: while the last entry is a "Version
        // Downloading" mask the download still runs. A failed assertion leaves only check(), not
        // the calling test.
        ASSERT_TRUE(spinUntil([&] { return masks.count("remove") > removes && !downloading(); }));
    }
    bool downloading() const
    {
        return !masks.isEmpty() && masks.last().startsWith("Version Downloading");
    }
    // The values go into the XML unescaped, so they must not contain & or <. air may be empty,
    // relative to the version file or a full address.
    void publish(const QString& version, const QString& air, const QString& name = "setup.exe")
    {
        web.answer(versionFile, QString("<?xml version=\"1.0\"?><application xmlns=\"urn:x\"><versionNumber>%1"
                                          "</versionNumber><versionLabel>v%1</versionLabel><airUrl>%2</airUrl>"
                                          "<airName>%3</airName></application>")
                                      .arg(version, air, name)
                                      .toUtf8());
    }

    const QString versionFile = "/noltforpc/versionupdate.xml";
    LoopbackWeb web;
    QStringList started, masks, prompts;
    int quits = 0;
    bool acceptPrompt = false;
    rt::TestClock clock;
};

TEST_F(VersionTest, EqualVersionsAllowTheLoginAndADifferentOneIsOffered)
{
    publish(rt::AppDescriptor::current().versionNumber, "");
    check();
    EXPECT_FALSE(VersionUpdateManager::versionInvalid);
    EXPECT_EQ(masks, QStringList({"Version Checking -1", "remove"}));
    EXPECT_TRUE(prompts.isEmpty());

    // acceptPrompt is still false, so the run ends with the offer and no download follows.
    publish("0.9.0", "SETUP.exe");
    check();
    EXPECT_TRUE(VersionUpdateManager::versionInvalid);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains(QString::fromUtf8("最新版本:v0.9.0")));
    // A relative address is resolved against the folder of the version file.
    EXPECT_EQ(VersionUtil::getInstance().airUrl, web.url("/noltforpc/SETUP.exe"));

    // The scheme is recognised in capitals too, so this address is kept unchanged.
    publish("2.0", "HTTP://cdn/x.exe");
    check();
    EXPECT_EQ(VersionUtil::getInstance().airUrl, "HTTP://cdn/x.exe");
}

TEST_F(VersionTest, CheckFaultsKeepTheVerdict)
{
    // Set beforehand, so that a fault which cleared the verdict would show up.
    VersionUpdateManager::versionInvalid = true;
    check(); // nothing published
    EXPECT_TRUE(VersionUpdateManager::versionInvalid);
    web.answer(versionFile, "not xml <");
    check();
    EXPECT_TRUE(VersionUpdateManager::versionInvalid);
    EXPECT_EQ(masks.count("remove"), 2);
}

TEST_F(VersionTest, AnEmptyInstallerAddressIsADownloadFault)
{
    publish("9.9.9", "");
    acceptPrompt = true;
    int faults = 0;
    VersionUtil::getInstance().addEventListener(model::UpdateEvent::DOWNLAOD_FAULT, [&](rt::Event&) { ++faults; });
    check();
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(masks.last(), "remove"); // the download mask does not stay up
}

TEST_F(VersionTest, AFailedDownloadIsAFaultAndLeavesNothingBehind)
{
    // The server has no answer for this path, so the version check succeeds and only the download
    // fails.
    publish("9.9.9", web.url("/noltforpc/missing.exe"));
    acceptPrompt = true;
    int faults = 0;
    VersionUtil::getInstance().addEventListener(model::UpdateEvent::DOWNLAOD_FAULT, [&](rt::Event&) { ++faults; });
    check();
    EXPECT_EQ(faults, 1);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(tmpEntries(), QStringList());
}

TEST_F(VersionTest, OnlyASignedInstallerIsStarted)
{
    KeyPair keys;
    const QByteArray installer("MZ installer body");
    // The name in the version file tries to climb out of the folder; the checks on started[0]
    // below show that only its last part is used.
    publish("9.9.9", "setup.exe", "../../evil/setup.exe");
    web.answer("/noltforpc/setup.exe", installer);
    // The right key signs other bytes, so the signature is well formed but does not match the
    // installer.
    web.answer("/noltforpc/setup.exe.sig", keys.sign("something else"));
    acceptPrompt = true;

    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::UPDATE_PUBLIC_KEY, keys.publicKey);
    check();
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(VersionUtil::getInstance().savedFile.isEmpty()); // the unverified file is deleted,
    EXPECT_EQ(tmpEntries(), QStringList());                       // with the folder made for it

    web.answer("/noltforpc/setup.exe.sig", keys.sign(installer));
    check();
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started[0].endsWith("/setup.exe"));
    EXPECT_FALSE(started[0].contains(".."));
    EXPECT_EQ(rt::files::readAll(started[0]).value(), installer);
    // The quit comes on a delay after the start, so the clock has to move before it is counted.
    clock.advance(200);
    EXPECT_EQ(quits, 1);

    // Without a key in the settings nothing is started.
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::UPDATE_PUBLIC_KEY, "");
    // started keeps the entry of the run before, so a size of 1 means that nothing was added.
    check();
    EXPECT_EQ(started.size(), 1);
}

TEST_F(VersionTest, TheVersionFileWaitsForTheIdleTimeOutOfPlainHttp)
{
    // No time-out of its own: a server that stays silent is given up after
    // 600,000 ms without data, whatever the remoting time-out says.
    web.silent << versionFile;
    rt::files::writeText(program + "/config.xml", "<root><orvyPlatformURL>" + web.url() +
                                                      "</orvyPlatformURL><requestTimeout>30</requestTimeout></root>");
    LoadConfig::load();
    // Shows that the 30 was really loaded; otherwise the long wait below would prove nothing about
    // it.
    EXPECT_EQ(RemoteConn::requestTimeout, 30);
    int faults = 0;
    VersionUtil::getInstance().addEventListener(model::UpdateEvent::CHECK_FAULT, [&](rt::Event&) { ++faults; });
    VersionUpdateManager::checkVersionUpdate();
    // The request has to reach the server before the clock moves, so that the idle time is already
    // running.
    ASSERT_TRUE(spinUntil([&] { return web.requested.size() == 1; }));
    // One millisecond short of the limit: 599,999 must not end the request, and the 1 added below
    // must.
    clock.advance(599999);
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(masks.last(), "Version Checking -1");
    clock.advance(1);
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(masks.last(), "remove");
    EXPECT_EQ(rt::HttpClient::pendingCount(), 0);
}

TEST_F(VersionTest, StartupCheckPrompts)
{
    MySin::setUpdateServer(web.url());
    // The program's own version is part of the path, so the answer is looked up per installed
    // version.
    const QString path = "/update/com.zarvelle.noltforpc/" + rt::AppDescriptor::current().versionNumber +
                         "/version.json";
    const QString url = web.url(path);
    QList<MySin::Prompt> ok, bad;
    // Runs one check with fresh lists: ok collects prompts from the first callback, bad those from
    // the second.
    auto run = [&] {
        ok.clear();
        bad.clear();
        // Remembered because the server keeps the requests of earlier runs.
        const int asked = web.requested.size();
        MySin::getInstance().erase([&](const MySin::Prompt& p) { ok << p; }, [&](const MySin::Prompt& p) { bad << p; });
        // the answer has been handled once the next turn after it ran
        ASSERT_TRUE(spinUntil([&] { return web.requested.size() > asked && rt::HttpClient::pendingCount() == 0; }));
    };
    const QString cur = rt::AppDescriptor::current().versionNumber;
    web.answer(path, QString("{\"appVersion\":\"%1\",\"profileVersion\":\"2025\",\"navigateURL\":\"http://d\"}")
                          .arg(cur)
                          .toUtf8());
    run(); // no version.json: only the program version counts
    EXPECT_TRUE(ok.isEmpty() && bad.isEmpty());

    // Now the local profile 2024 can be compared with the served 2025, and the certificate prompt
    // appears.
    rt::files::writeText(program + "/version.json", "{\"profileVersion\":\"2024\"}");
    run();
    ASSERT_EQ(ok.size(), 1);
    EXPECT_EQ(ok[0].title, QString::fromUtf8("证书更新"));

    // Both versions differ now, 0.1 from the program's and 2025 from 2024, but only the program
    // update is prompted.
    web.answer(path, "{\"appVersion\":\"0.1\",\"profileVersion\":\"2025\",\"navigateURL\":\"http://d\"}");
    run();
    ASSERT_EQ(ok.size(), 1);
    EXPECT_EQ(ok[0].title, QString::fromUtf8("版本更新"));
    EXPECT_EQ(ok[0].descript, QString::fromUtf8("当前版本:") + cur + QString::fromUtf8("\r\n更新版本:0.1\r\n"));
    EXPECT_EQ(ok[0].url, "http://d");

    // An empty profileVersion makes the whole answer a failure, even though appVersion differs.
    // The prompt then carries the address that was asked, not navigateURL.
    web.answer(path, "{\"appVersion\":\"0.1\",\"profileVersion\":\"\",\"navigateURL\":\"http://d\"}");
    run();
    ASSERT_EQ(bad.size(), 1);
    EXPECT_EQ(bad[0].title, QString::fromUtf8("更新失败"));
    EXPECT_EQ(bad[0].url, url);
}

} // namespace
