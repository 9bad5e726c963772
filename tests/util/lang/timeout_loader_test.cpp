// The loader that the language downloads go through: each load has its own
// time-out on the runtime clock, reported as an I/O error; and the language
// file the program ships.
#include "LangFixture.h"

#include "runtime/core/Trace.h"
#include "support/SourceDir.h"
#include "runtime/net/HttpClient.h"
#include "runtime/time/Clock.h"
#include "util/lang/I18N.h"
#include "util/update/TimeoutLoader.h"

#include <QFile>
#include <optional>

namespace {

class TimeoutLoaderTest : public LangFixture {
protected:
    // What a load ended with, once it ended.
    struct Outcome {
        std::optional<rt::HttpResult> result;
        int calls = 0;
    };
    TimeoutLoader::Done record(Outcome& o)
    {
        return [&o](const rt::HttpResult& r) {
            o.result = r;
            ++o.calls;
        };
    }
};

TEST_F(TimeoutLoaderTest, ALoadOutlivingItsTimeIsAnIoErrorAtThatMoment)
{
    struct Case {
        int timeout;      // the loader's time-out
        int quietAt;      // still waiting after this many ms
        int failsAt;      // an I/O error after this many ms; 0: none of its own (the
                          // process-wide idle time-out of plain HTTP still holds)
    };
    const Case cases[] = {{10000, 9999, 10000}, {250, 249, 250}, {0, 500000, 0}, {-5, 500000, 0}};
    for (const Case& c : cases) {
        rt::TestClock clock;
        web.silent = {QStringLiteral("/slow")};
        TimeoutLoader loader(c.timeout);
        Outcome o;
        loader.load(rt::HttpRequest(web.url("/slow")), record(o));
        ASSERT_TRUE(spinUntil([&] { return web.requested.contains("/slow"); })) << c.timeout;
        clock.advance(c.quietAt);
        EXPECT_EQ(o.calls, 0) << c.timeout;
        EXPECT_TRUE(loader.loading()) << c.timeout;
        if (c.failsAt) {
            clock.advance(c.failsAt - c.quietAt);
            ASSERT_EQ(o.calls, 1) << c.timeout;
            EXPECT_EQ(o.result->error, rt::HttpError::Io) << c.timeout;
            EXPECT_TRUE(o.result->errorText.isEmpty()) << c.timeout;
            EXPECT_FALSE(loader.loading()) << c.timeout;
        }
        loader.close();
        web.requested.clear();
    }
    EXPECT_EQ(TimeoutLoader().timeout, 10000);
}

TEST_F(TimeoutLoaderTest, EachLoadHasItsOwnTimeAndCloseEndsWithoutAnAnswer)
{
    rt::TestClock clock;
    web.answer("/first", "one");
    web.silent = {QStringLiteral("/second")};
    TimeoutLoader loader(1000);
    Outcome first, second;
    // the second load starts from the first one's answer, late in its time
    loader.load(rt::HttpRequest(web.url("/first")), [&](const rt::HttpResult& r) {
        record(first)(r);
        loader.load(rt::HttpRequest(web.url("/second")), record(second));
    });
    clock.advance(900);
    ASSERT_TRUE(spinUntil([&] { return first.calls == 1 && web.requested.contains("/second"); }));
    EXPECT_TRUE(first.result->ok());
    EXPECT_EQ(first.result->text(), QStringLiteral("one"));
    clock.advance(999);
    EXPECT_EQ(second.calls, 0);
    clock.advance(1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.result->error, rt::HttpError::Io);

    // closed: no answer ever, nothing left under way
    Outcome third;
    loader.load(rt::HttpRequest(web.url("/second")), record(third));
    loader.close();
    clock.advance(5000);
    spinUntil([] { return false; }, 50);
    EXPECT_EQ(third.calls, 0);
    EXPECT_EQ(rt::HttpClient::pendingCount(), 0);
}

TEST_F(TimeoutLoaderTest, TheTraceNamesTheAddressWithoutItsQuery)
{
    rt::TestClock clock;
    QStringList lines;
    rt::setTraceSink([&](const QString& line) { lines << line; });
    web.silent = {QStringLiteral("/slow?hotelOrGroupCode=H1")};
    TimeoutLoader loader(100);
    Outcome o;
    loader.load(rt::HttpRequest(web.url("/slow?hotelOrGroupCode=H1")), record(o));
    ASSERT_TRUE(spinUntil([&] { return !web.requested.isEmpty(); }));
    clock.advance(100);
    rt::setTraceSink({});
    const QString address = web.url("/slow");
    EXPECT_TRUE(lines.contains(QStringLiteral("加载:") + address)) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("超时设置:100")));
    EXPECT_TRUE(lines.contains(QStringLiteral("加载:") + address + QStringLiteral("超时")));
    EXPECT_FALSE(lines.join('\n').contains("H1"));
}

TEST_F(LangFixture, TheShippedLanguageFileAnswersAnEmptyTextForEveryKey)
{
    QFile shipped(testsupport::sourceDir() + QStringLiteral("/assets/i18n/zh_CN.xml"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray text = shipped.readAll();
    writeProgram("assets/i18n/zh_CN.xml", text);
    LangResource::init(XmlNode::parse("<Strings><hello>before</hello></Strings>"));
    ASSERT_TRUE(I18N::init(QString()));
    for (const char* key : {"hello", "login", "结账", ""})
        EXPECT_EQ(LangResource::getVal(QString::fromUtf8(key)), QString()) << key;
    EXPECT_EQ(XmlNode::parse(QString::fromUtf8(text))->name, QStringLiteral("Strings"));
}

} // namespace
