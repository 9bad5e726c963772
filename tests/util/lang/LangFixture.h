/*
 * SetUp clears the static language state and points RemoteConn::url at the loopback server, after
 * the base fixture is ready; TearDown undoes this before the base goes.
 */
#pragma once
// Clean language state over temporary program and storage folders, with a
// loopback web server for the downloads.

#include "../UtilFixture.h"
#include "runtime/files/Files.h"
#include "util/lang/LangCustomUtil.h"
#include "util/lang/LangResource.h"
#include "util/lang/Language.h"
#include "util/lang/LocaleUtil.h"
#include "util/update/ResourceLoadUtil.h"
#include "service/RemoteConn.h"

inline void resetLangState()
{
    LangResource::reset();
    LangCustomUtil::reset();
    Language::reset();
    LocaleUtil::reset();
    ResourceLoadUtil::reset();
}

class LangFixture : public UtilFixture {
protected:
    void SetUp() override
    {
        UtilFixture::SetUp();
        resetLangState();
        // The address is static and outlives the fixture, so it is kept for TearDown to restore.
        savedUrl = RemoteConn::url;
        RemoteConn::url = web.url("/");
    }
    void TearDown() override
    {
        resetLangState();
        RemoteConn::url = savedUrl;
        UtilFixture::TearDown();
    }
    // The path is relative to the program folder, without a leading slash.
    void writeProgram(const QString& rel, const QByteArray& data)
    {
        ASSERT_TRUE(rt::files::writeAll(program + "/" + rel, data));
    }
    LoopbackWeb web;
    QString savedUrl;
};
