// The plain HTTP services of the test server: version service and probe.

#include "RemotingFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

TEST_F(RemotingTest, TestServerAnswersVersionServiceAndProbe)
{
    QNetworkAccessManager nam;
    // Sends one request, waits for its end and hands back the body. Without an HTTP answer the
    // status attribute is unset and reads as 0.
    auto fetch = [&](const QString& path, bool post, int* status) {
        QNetworkRequest req{QUrl(server->baseUrl() + path)};
        QNetworkReply* r = post ? nam.post(req, QByteArray()) : nam.get(req);
        waitFor([r] { return r->isFinished(); });
        *status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = r->readAll();
        // Qt leaves the reply object to the caller, so it is deleted once the body has been copied
        // out.
        delete r;
        return body;
    };
    int status = 0;
    const QByteArray version = fetch(QStringLiteral("pos/supported/app/version?appcode=noltforpad"), true, &status);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(version).object().value(QStringLiteral("version")).toString(),
              QStringLiteral("1.0.0"));
    EXPECT_EQ(fetch(QStringLiteral("pos/TestServlet"), false, &status), QByteArray("OK"));
    // The size parameter counts units of 1024 bytes: size=3 gives 3072.
    EXPECT_EQ(fetch(QStringLiteral("pos/TestServlet?size=3"), false, &status).size(), 3 * 1024);
    // The same servlet name outside "pos/" is not served.
    fetch(QStringLiteral("other/TestServlet"), false, &status);
    EXPECT_EQ(status, 404);
}
