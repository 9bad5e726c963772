/*
 * Asks the update server for the published program and profile versions and compares them with the
 * local ones. erase() reads the local versions first, builds the request address from the
 * program's id and version, and handles the answer in a callback. A local profile that cannot be
 * read ends the check before any request. The success callback is called only when something
 * differs; equal versions leave just trace lines.
 */
#include "util/update/MySin.h"

#include "runtime/core/AppDescriptor.h"
#include "runtime/core/Trace.h"
#include "runtime/files/Files.h"
#include "runtime/storage/Folders.h"
#include "runtime/net/HttpClient.h"
#include "util/update/UpdateAnswer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

std::unique_ptr<MySin>& instanceSlot()
{
    static std::unique_ptr<MySin> p;
    return p;
}

QString& serverOverride()
{
    static QString s;
    return s;
}

// Writes the prompt as one line of JSON, leaving out the address when there is none.
void traceFailure(const MySin::Prompt& p)
{
    QJsonObject o;
    o.insert(QStringLiteral("title"), p.title);
    o.insert(QStringLiteral("descript"), p.descript);
    if (!p.url.isEmpty())
        o.insert(QStringLiteral("url"), p.url);
    rt::trace(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

} // namespace

MySin& MySin::getInstance()
{
    if (!instanceSlot())
        instanceSlot().reset(new MySin());
    return *instanceSlot();
}

// The request's callback uses this object through a raw pointer, so the call is cancelled before
// the object goes.
MySin::~MySin()
{
    if (call_)
        call_->cancel();
}

void MySin::reset()
{
    instanceSlot().reset();
    serverOverride().clear();
}

QString MySin::updateServer()
{
    // An override comes before the environment variable, and an empty value in either one falls
    // through to the next source.
    if (!serverOverride().isEmpty())
        return serverOverride();
    const QByteArray env = qgetenv("POS_UPDATE_SERVER");
    if (!env.isEmpty())
        return QString::fromUtf8(env);
    return QStringLiteral("http://update.zarvelle.com");
}

void MySin::setUpdateServer(const QString& url)
{
    serverOverride() = url;
}

void MySin::erase(Callback success, Callback error)
{
    // Traces each failure even when no error callback was given. It holds its own copy of the
    // callback because it is used again after erase() has returned.
    auto fail = [error](const Prompt& p) {
        traceFailure(p);
        if (error)
            error(p);
    };
    // 1. The local profile version.
    localProfileVersion = QStringLiteral("9999");
    // Without a version.json the value "9999" stays and switches off the profile comparison below.
    // A file that exists but cannot be read or parsed is a failure instead.
    const QString file = rt::Folders::programDir() + QStringLiteral("/version.json");
    if (rt::files::exists(file)) {
        auto text = rt::files::readAll(file);
        QString why;
        const auto profile = text ? UpdateAnswer::localProfileVersion(*text, &why) : std::nullopt;
        if (!profile) {
            fail({QStringLiteral("更新失败"), text ? why : QStringLiteral("cannot read version.json"), {}});
            return;
        }
        localProfileVersion = *profile;
    }
    // 2. The descriptor.
    const rt::AppDescriptor& d = rt::AppDescriptor::current();
    localAppId = d.id;
    localAppVersion = d.versionNumber;
    // 3. The request.
    QString base = updateServer();
    // Trailing slashes are dropped so that the path joins with exactly one. Id "app" and version
    // "1.2.0" give "/update/app/1.2.0/version.json" after the server's address.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString url = base + QStringLiteral("/update/") + localAppId + QLatin1Char('/') + localAppVersion +
                        QStringLiteral("/version.json");
    // A new check replaces the one under way, so this object holds one call at most.
    if (call_)
        call_->cancel();
    call_ = rt::HttpClient::get(url, [this, url, success, fail](const rt::HttpResult& r) {
        // Released before a callback runs, because the callback may call erase() again and the new
        // call must not be cleared afterwards.
        call_.reset();
        if (!r.ok()) {
            fail({QStringLiteral("更新失败"), r.errorText, url});
            return;
        }
        QString why;
        const auto answer = UpdateAnswer::parse(r.body, &why);
        if (!answer) {
            fail({QStringLiteral("更新失败"), why, url});
            return;
        }
        const QString app = answer->appVersion, profile = answer->profileVersion, nav = answer->navigateURL;
        remoteAppVersion = app;
        remoteProfileVersion = profile;
        remoteNavigateURL = nav;
        remoteDescript = answer->descript;
        // Only a difference counts, not the order: local 1.3 against published 1.2 also leads to a
        // prompt.
        const bool appDiffers = localAppVersion != app;
        const bool profileDiffers =
            localProfileVersion != QLatin1String("9999") && localProfileVersion != profile;
        rt::trace(url);
        rt::trace(QStringLiteral("程序版本:") + localAppVersion + QStringLiteral(" => ") + app);
        rt::trace(QStringLiteral("描述版本:") + localProfileVersion + QStringLiteral(" => ") + profile);
        rt::trace(QStringLiteral("update needed: ") +
                  (appDiffers || profileDiffers ? QStringLiteral("true") : QStringLiteral("false")));
        // The program version goes first. When both versions differ, only the program prompt is
        // given and the profile is not mentioned.
        if (appDiffers) {
            if (success)
                success({QStringLiteral("版本更新"),
                         QStringLiteral("当前版本:") + localAppVersion + QStringLiteral("\r\n更新版本:") + app +
                             QStringLiteral("\r\n") + remoteDescript,
                         nav});
        } else if (profileDiffers) {
            if (success)
                success({QStringLiteral("证书更新"),
                         QStringLiteral("当前版本:") + localProfileVersion + QStringLiteral("\r\n更新版本:") + profile +
                             QStringLiteral("\r\n") + remoteDescript,
                         nav});
        }
    });
}
