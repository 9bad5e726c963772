/*
 * Runs the two language downloads against the fixture's scripted web server. LangCustomUtil::init
 * asks for a version and then for custom strings, which LangResource lays over its main table;
 * ResourceLoadUtil checks a published file list and then updates a local folder from it. Answers
 * come later, so tests publish bodies with web.answer, start the download and wait with spinUntil
 * for a changed text or an event. Requests are read back from web.requested in order; an
 * unpublished path counts as a failure, one in web.silent stays unanswered.
 */
#include "LangFixture.h"

#include "runtime/core/Trace.h"
#include "runtime/time/Clock.h"

namespace {

// The code "H&G 1" from SetUp, percent-encoded: & is %26 and the space %20. A bare & would end the
// parameter after H.
const QString kVersionUrl = QStringLiteral("/pos/update/custom/version?hotelOrGroupCode=H%26G%201");
const QString kCustomUrl = QStringLiteral("/pos/update/custom?hotelOrGroupCode=H%26G%201");

class LangCustomTest : public LangFixture {
protected:
    void SetUp() override
    {
        LangFixture::SetUp();
        LangResource::init(XmlNode::parse("<Strings><hello>main</hello><bye>main bye</bye></Strings>"));
        LangCustomUtil::hotelOrGroupCode = QStringLiteral("H&G 1");
    }
    QString customFile() const { return storage + "/assets/locale/custom/zh_CN.xml"; }
};

TEST_F(LangCustomTest, OtherLocaleOrNoCodeSendsNothingAndDrops)
{
    // Set first so that dropping it shows; without a custom layer hello would read main anyway.
    // The check follows init directly, so the drop must happen inside the call.
    LangResource::initCustom(XmlNode::parse("<Strings><hello>custom</hello></Strings>"));
    LangCustomUtil::init("en_US");
    EXPECT_EQ(LangResource::getVal("hello"), QStringLiteral("main"));
    LangResource::initCustom(XmlNode::parse("<Strings><hello>custom</hello></Strings>"));
    LangCustomUtil::hotelOrGroupCode.clear();
    LangCustomUtil::init("zh_CN");
    EXPECT_EQ(LangResource::getVal("hello"), QStringLiteral("main"));
    // The condition never holds, so this waits out the full time and a request sent late would
    // still be recorded.
    spinUntil([] { return false; }, 100);
    EXPECT_TRUE(web.requested.isEmpty());
}

TEST_F(LangCustomTest, DownloadsKeepsACopyAndReusesIt)
{
    // The version answer and the version element in the strings both say 7, so the second init
    // finds its copy up to date.
    web.answer(kVersionUrl, "7");
    web.answer(kCustomUrl, "<Strings><version>7</version><hello>custom</hello><bye></bye></Strings>");
    LangCustomUtil::init("zh_CN");
    ASSERT_TRUE(spinUntil([&] { return LangResource::getVal("hello") == "custom"; }));
    EXPECT_EQ(LangResource::getVal("bye"), QStringLiteral("main bye")); // an empty custom text does not hide
    EXPECT_EQ(web.requested, QStringList({kVersionUrl, kCustomUrl}));
    // Read as soon as the custom text shows, so the copy must be written by the time the layer is
    // in use.
    auto copy = rt::files::readText(customFile());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->contains("<hello>custom</hello>"));
    EXPECT_FALSE(copy->startsWith("<?xml"));

    // same version: the local copy, no second request
    LangResource::initCustom(nullptr);
    web.requested.clear();
    LangCustomUtil::init("zh_CN");
    ASSERT_TRUE(spinUntil([&] { return LangResource::getVal("hello") == "custom"; }));
    spinUntil([] { return false; }, 100);
    EXPECT_EQ(web.requested, QStringList({kVersionUrl}));
}

TEST_F(LangCustomTest, FailuresDropTheCustomLayer)
{
    struct Case {
        const char* version; // null: the version request fails
        const char* body;    // null: the download fails
    };
    // In order: no version, an empty version, strings that do not parse, strings that cannot be
    // fetched. The pointer decides, so an empty version is still published as an answer.
    const Case cases[] = {{nullptr, nullptr}, {"", nullptr}, {"8", "not xml <"}, {"8", nullptr}};
    for (const auto& c : cases) {
        // Without this the last case would be served the unparsable body of the third and never
        // reach its failed download.
        web.answers.clear();
        if (c.version)
            web.answer(kVersionUrl, c.version);
        if (c.body)
            web.answer(kCustomUrl, c.body);
        LangResource::initCustom(XmlNode::parse("<Strings><hello>custom</hello></Strings>"));
        LangCustomUtil::init("zh_CN");
        EXPECT_TRUE(spinUntil([&] { return LangResource::getVal("hello") == "main"; })) << (c.version ? c.version : "-");
    }
}

TEST_F(LangCustomTest, AServerSilentForTenSecondsIsLikeAnUnreachableOne)
{
    rt::TestClock clock;
    web.silent << kVersionUrl;
    LangResource::initCustom(XmlNode::parse("<Strings><hello>custom</hello></Strings>"));
    LangCustomUtil::init("zh_CN");
    ASSERT_TRUE(spinUntil([&] { return web.requested.size() == 1; }));
    clock.advance(9999);
    // 9999 ms is still inside the limit and the layer stays; one more makes 10000, and the failure
    // drops it within advance, without spinning.
    EXPECT_EQ(LangResource::getVal("hello"), QStringLiteral("custom"));
    clock.advance(1);
    EXPECT_EQ(LangResource::getVal("hello"), QStringLiteral("main"));
    EXPECT_EQ(rt::HttpClient::pendingCount(), 0);
}

class ResourceLoadTest : public LangFixture {
protected:
    void SetUp() override
    {
        LangFixture::SetUp();
        auto& r = ResourceLoadUtil::getInstance();
        r.storageFile = storage + "/lang";
        r.remoteResourceXmlUrl = web.url("/pub/resource.xml");
    }
    // Texts go into the XML unescaped, so pass only text that is valid there. The arrays hold bare
    // pointers: a temporary such as other + "en_US.xml" lasts long enough because the call sits in
    // the same full expression.
    static QByteArray list(const char* version, const QList<std::array<const char*, 4>>& files)
    {
        QByteArray out = QByteArray("<resource version=\"") + version + "\" description=\"d\" force=\"false\">";
        for (const auto& f : files)
            out += QByteArray("<file><name>") + f[0] + "</name><version>" + f[1] + "</version><dirname>" + f[2] +
                   "</dirname><url>" + f[3] + "</url></file>";
        return out + "</resource>";
    }
};

TEST_F(ResourceLoadTest, FirstUpdateFetchesEverythingWithProgressByPosition)
{
    auto& r = ResourceLoadUtil::getInstance();
    writeProgram("assets/locale/language/Language.xml", "<languages/>");
    EXPECT_EQ(r.getFile("Language.xml"), program + "/assets/locale/language/Language.xml");
    EXPECT_EQ(r.getFile("missing.xml"), QString());
    EXPECT_EQ(r.getFile(""), QString());

    const QByteArray other = web.url("/other/").toUtf8();
    const QByteArray secure = QByteArray("https://127.0.0.1:1/other/ja_JP.xml");
    // One entry for each route: an address relative to the list, so Language.xml is asked as
    // /pub/Language.xml; an absolute address; a dirname that climbs out; an https address; and
    // zh_TW.xml, which has no answer yet.
    web.answer("/pub/resource.xml", list("2", {{"Language.xml", "1", "", "Language.xml"},
                                               {"en_US.xml", "1", "i18n", other + "en_US.xml"},
                                               {"evil.xml", "1", "../..", "evil.xml"},
                                               {"ja_JP.xml", "1", "i18n", secure.constData()},
                                               {"zh_TW.xml", "1", "", "zh_TW.xml"}}));
    web.answer("/pub/Language.xml", "<languages>new</languages>");
    web.answer("/other/en_US.xml", "<Strings/>");
    // With an answer available, the file can only be missing because its dirname was refused.
    web.answer("/pub/evil.xml", "evil");
    rt::TraceCapture trace;
    // zh_TW.xml fails: passed over
    QStringList events;
    QList<int> progress;
    bool available = false, force = false;
    using model::ResourceLoadEvent;
    for (const QString& t : {ResourceLoadEvent::CHECK_RESULT, ResourceLoadEvent::CHECK_FAULT,
                             ResourceLoadEvent::UPDATE_PROGRESS, ResourceLoadEvent::UPDATE_RESULT})
        r.addEventListener(t, [&](rt::Event& e) {
            auto& ev = static_cast<ResourceLoadEvent&>(e);
            events << ev.type();
            if (ev.type() == "updateProgress")
                progress << ev.progressValue;
            if (ev.type() == "checkResult") {
                available = ev.available;
                force = ev.force;
            }
        });
    r.check();
    ASSERT_TRUE(spinUntil([&] { return events.contains("checkResult"); }));
    EXPECT_TRUE(available);
    EXPECT_TRUE(force); // no local list
    r.update();
    ASSERT_TRUE(spinUntil([&] { return events.contains("updateResult"); }));
    // Position over count: 1 of 5 is 20, 5 of 5 is 100. Refused and failed entries count too, so
    // the last value is still 100.
    EXPECT_EQ(progress, QList<int>({20, 40, 60, 80, 100}));
    EXPECT_EQ(*rt::files::readText(storage + "/lang/Language.xml"), QStringLiteral("<languages>new</languages>"));
    EXPECT_TRUE(rt::files::exists(storage + "/lang/i18n/en_US.xml"));
    // a secure address is asked as it stands (nothing answers it here)
    EXPECT_TRUE(trace.contains(QStringLiteral("GET ") + QString::fromLatin1(secure)));
    EXPECT_FALSE(rt::files::exists(storage + "/lang/i18n/ja_JP.xml"));
    EXPECT_FALSE(rt::files::exists(storage + "/evil.xml"));
    EXPECT_FALSE(rt::files::exists(dir.path() + "/home/evil.xml"));
    EXPECT_TRUE(rt::files::exists(storage + "/lang/resource.xml"));
    EXPECT_EQ(r.getFile("Language.xml"), storage + "/lang/Language.xml");
    EXPECT_EQ(r.getFile("zh_TW.xml"), storage + "/lang/zh_TW.xml"); // listed: answered even if missing
    EXPECT_EQ(r.getFile("evil.xml"), QString());

    // same version again: nothing to do; a changed entry only is fetched
    events.clear();
    progress.clear();
    web.answer("/pub/resource.xml",
               list("3", {{"Language.xml", "1", "", "Language.xml"}, {"zh_TW.xml", "2", "", "zh_TW.xml"}}));
    web.answer("/pub/zh_TW.xml", "<Strings/>");
    r.check();
    ASSERT_TRUE(spinUntil([&] { return events.contains("checkResult"); }));
    EXPECT_TRUE(available);
    EXPECT_FALSE(force);
    // Cleared after check, so the rest is update's own traffic: it uses the list already fetched
    // and does not ask for it again.
    web.requested.clear();
    r.update();
    ASSERT_TRUE(spinUntil([&] { return events.contains("updateResult"); }));
    // Language.xml keeps version 1 and is skipped, zh_TW.xml goes from 1 to 2. Progress counts the
    // changed entries, so 1 of 1 is 100.
    EXPECT_EQ(progress, QList<int>({100}));
    EXPECT_EQ(web.requested, QStringList({"/pub/zh_TW.xml"}));
}

TEST_F(ResourceLoadTest, BadOrMissingListRaisesCheckFault)
{
    auto& r = ResourceLoadUtil::getInstance();
    int faults = 0;
    r.addEventListener("checkFault", [&](rt::Event&) { ++faults; });
    r.check(); // not published
    EXPECT_TRUE(spinUntil([&] { return faults == 1; }));
    web.answer("/pub/resource.xml", "<oops");
    r.check();
    EXPECT_TRUE(spinUntil([&] { return faults == 2; }));
    r.remoteResourceXmlUrl.clear();
    web.requested.clear();
    r.check();
    spinUntil([] { return false; }, 100);
    EXPECT_TRUE(web.requested.isEmpty());
}

} // namespace
