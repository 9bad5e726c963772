// Addresses from a server answer are opened only when they are web pages:
// http or https with a host; what the replaced opener receives.

#include "shell/LoginSupport.h"

#include "runtime/process/Process.h"

#include <gtest/gtest.h>

TEST(ShellUrls, OnlyHttpAndHttpsAddressesWithAHostReachTheOpener)
{
    QStringList opened;
    rt::process::setOpener([&](const QString& url) {
        opened << url;
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://h/p", true},
        {"http://127.0.0.1:8080/inv/7", true},
        {" HTTP://Example.com/a?b=1 ", true},
        {"http://", false},
        {"https://", false},
        {"http:///etc/hosts", false},
        {"https:/h/p", false},
        {"file:///etc/hosts", false},
        {"javascript:x", false},
        {"", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        EXPECT_EQ(LoginSupport::openUrl(QString::fromUtf8(c.url)), c.opens) << c.url;
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.url;
    }
    opened.clear();
    LoginSupport::openUrl(QStringLiteral("https://h/p"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://h/p")});
    rt::process::setOpener({});
}
