#pragma once
// Clean language state over temporary program and storage folders, with a
// fake HTTP client that can also stay silent.

#include "../UtilFixture.h"
#include "runtime/files/Files.h"
#include "util/lang/LangCustomUtil.h"
#include "util/lang/LangResource.h"
#include "util/lang/Language.h"
#include "util/lang/LocaleUtil.h"
#include "util/update/ResourceLoadUtil.h"
#include "service/RemoteConn.h"

#include <QCoreApplication>
#include <QElapsedTimer>

class SilentHttp : public FakeHttp {
public:
    QStringList silent; // requests that never answer
    void get(const QString& url, Done done, Progress progress) override
    {
        if (silent.contains(url)) {
            requested << url;
            return;
        }
        FakeHttp::get(url, std::move(done), std::move(progress));
    }
};

inline void resetLangState()
{
    LangResource::reset();
    LangCustomUtil::reset();
    Language::reset();
    LocaleUtil::reset();
    ResourceLoadUtil::reset();
}

// Runs the event loop until cond holds or ms pass.
template <class Cond>
bool spinUntil(Cond cond, int ms = 2000)
{
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return cond();
}

class LangFixture : public UtilFixture {
protected:
    void SetUp() override
    {
        UtilFixture::SetUp();
        resetLangState();
        http = std::make_shared<SilentHttp>();
        HttpFetch::setInstance(http);
        savedUrl = RemoteConn::url;
        RemoteConn::url = QStringLiteral("http://pos.test/");
    }
    void TearDown() override
    {
        resetLangState();
        RemoteConn::url = savedUrl;
        UtilFixture::TearDown();
    }
    void writeProgram(const QString& rel, const QByteArray& data)
    {
        ASSERT_TRUE(rt::files::writeAll(program + "/" + rel, data));
    }
    std::shared_ptr<SilentHttp> http;
    QString savedUrl;
};
