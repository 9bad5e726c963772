/*
 * Fetches the version file, compares the published version with the running one, and on request
 * downloads, verifies and starts the installer. The results of a check stay in the single
 * VersionUtil instance, where download() reads them, so a check must come first. Each stage
 * reports through UpdateEvent, and VersionUpdateManager turns those events into the busy mask and
 * the prompt. Network callbacks hold weak pointers, so an answer that arrives after reset() is
 * dropped.
 */
#include "util/update/VersionUtil.h"

#include "event/AppEvent.h"
#include "event/UpdateEvent.h"
#include "service/AppEventDispatcher.h"
#include "runtime/core/System.h"
#include "runtime/core/AppDescriptor.h"
#include "runtime/core/Trace.h"
#include "runtime/files/Files.h"
#include "runtime/files/Signature.h"
#include "runtime/net/HttpClient.h"
#include "runtime/process/Process.h"
#include "runtime/time/Timer.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "util/update/VersionFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

bool VersionUtil::debugRuntime = false;
std::function<void()> VersionUtil::quitProgram;

namespace {

// Held by shared_ptr because weak_from_this() needs a shared owner.
std::shared_ptr<VersionUtil>& instanceSlot()
{
    static std::shared_ptr<VersionUtil> p;
    return p;
}

void trace(const QString& s)
{
    rt::trace(QStringLiteral("[VersionUtil]: ") + s);
}

// An installer that will not be started goes, with the folder made for it.
void discardInstaller(const QString& path, const QString& folder)
{
    QFile::remove(path);
    if (!folder.isEmpty())
        rt::files::removeRecursively(folder);
}

// The file name part of a name from the version file, safe to create in a
// folder of our own.
QString safeFileName(const QString& name)
{
    // Backslashes become slashes first, so both kinds of path are cut alike: "..\pos\setup.exe"
    // gives "setup.exe". Null characters go before the dot names are tested, so they cannot hide
    // one. A name ending in a slash leaves nothing and becomes "installer".
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.mid(n.lastIndexOf(QLatin1Char('/')) + 1);
    n.remove(QChar(0));
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        n = QStringLiteral("installer");
    return n;
}

} // namespace

VersionUtil::VersionUtil()
{
    const rt::AppDescriptor& d = rt::AppDescriptor::current();
    curVersionNumber = d.versionNumber;
    curVersionLable = d.versionLabel;
}

VersionUtil& VersionUtil::getInstance()
{
    if (!instanceSlot()) {
        // make_shared cannot reach the private constructor. This local type can, being declared
        // inside a member function, and its own constructor is public.
        struct Made : VersionUtil {};
        instanceSlot() = std::make_shared<Made>();
    }
    return *instanceSlot();
}

void VersionUtil::reset()
{
    // Requests still under way then fail to lock their weak pointer and do nothing.
    instanceSlot().reset();
    debugRuntime = false;
    quitProgram = nullptr;
}

std::optional<int> VersionUtil::compareVersions(const QString& a, const QString& b)
{
    return VersionFile::compareVersions(a, b);
}

bool VersionUtil::versionsDiffer(const QString& running, const QString& published)
{
    return VersionFile::versionsDiffer(running, published);
}

void VersionUtil::send(const QString& type, int progress)
{
    // The event carries the current verdict along with the progress, so available must be up to
    // date before this is called.
    model::UpdateEvent e(type);
    e.available = available;
    e.progressValue = progress;
    dispatchEvent(e);
}

// The reason goes to the trace alone; listeners learn just the event type.
void VersionUtil::fault(const QString& type, const QString& why)
{
    trace(why);
    send(type);
}

void VersionUtil::checkVersion()
{
    trace(QStringLiteral("check ") + rt::HttpClient::traceAddress(updateURL));
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    // No time-out of its own: the process-wide idle time-out of plain HTTP applies.
    rt::HttpClient::get(updateURL, [weak](const rt::HttpResult& r) {
        auto p = weak.lock();
        if (!p)
            return;
        auto& self = static_cast<VersionUtil&>(*p);
        if (!r.ok()) {
            self.fault(model::UpdateEvent::CHECK_FAULT, QStringLiteral("check failed: ") + r.errorText);
            return;
        }
        // Read again at each check, so the comparison does not rest on what the constructor saw.
        const rt::AppDescriptor& d = rt::AppDescriptor::current();
        self.curVersionNumber = d.versionNumber;
        self.curVersionLable = d.versionLabel;
        QString error;
        const auto file = VersionFile::parse(r.text(), self.updateURL, &error);
        if (!file) {
            self.fault(model::UpdateEvent::CHECK_FAULT, QStringLiteral("version file unreadable: ") + error);
            return;
        }
        // Reached only with a readable file. After a failed check these fields, and available,
        // keep the values of the check before.
        self.latestVersionNumber = file->versionNumber;
        self.latestVersionLabel = file->versionLabel;
        self.airUrl = file->airUrl;
        self.airName = file->airName;
        self.description = file->description;
        self.navigateURL = file->navigateURL;
        // Any difference counts, not just a newer version: running "1.2.10" with "1.2.9" published
        // also offers an update.
        self.available = versionsDiffer(self.curVersionNumber, self.latestVersionNumber);
        trace(QStringLiteral("running %1, published %2, update %3")
                  .arg(self.curVersionNumber, self.latestVersionNumber,
                       self.available ? QStringLiteral("yes") : QStringLiteral("no")));
        // Sent last, because listeners read the fields set above.
        self.send(model::UpdateEvent::CHECK_RESULT);
    });
}

void VersionUtil::download()
{
    // Returns without an event, so a caller waiting for one must have seen available set. The
    // manager calls this only after such a check.
    if (!available)
        return;
    if (airUrl.isEmpty()) {
        fault(model::UpdateEvent::DOWNLAOD_FAULT, QStringLiteral("no installer address"));
        return;
    }
    // The installer goes into a folder of our own: under the last part of
    // airName, else under a new temporary file's name.
    QString path, folder;
    if (!airName.isEmpty()) {
        folder = rt::files::createTempDir(QStringLiteral("nolt-update"));
        // If the folder could not be made, path stays empty and the test below reports the fault.
        if (!folder.isEmpty())
            path = folder + QLatin1Char('/') + safeFileName(airName);
    } else {
        QTemporaryFile t;
        // The file must outlast this object, which serves just to obtain a unique name; the
        // download then writes to it.
        t.setAutoRemove(false);
        if (t.open())
            path = t.fileName();
    }
    if (path.isEmpty()) {
        fault(model::UpdateEvent::DOWNLAOD_FAULT, QStringLiteral("cannot save the installer"));
        return;
    }
    send(model::UpdateEvent::PROGRESS, 0);
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    // A copy, so the signature is fetched for the same address even if another check changes
    // airUrl during the download.
    const QString url = airUrl;
    rt::HttpClient::download(
        url, path,
        [weak, url, path, folder](const rt::HttpResult& r) {
            auto p = weak.lock();
            if (!p)
                return;
            auto& self = static_cast<VersionUtil&>(*p);
            if (!r.ok()) {
                discardInstaller(path, folder);
                self.fault(model::UpdateEvent::DOWNLAOD_FAULT, QStringLiteral("download failed: ") + r.errorText);
                return;
            }
            // Asked for once the installer is complete. A failed fetch is passed on as empty
            // bytes, so finishDownload() handles both outcomes in one place.
            rt::HttpClient::get(url + QStringLiteral(".sig"), [weak, path, folder](const rt::HttpResult& s) {
                auto p2 = weak.lock();
                if (!p2)
                    return;
                static_cast<VersionUtil&>(*p2).finishDownload(path, folder, s.ok() ? s.body : QByteArray());
            });
        },
        [weak](qint64 got, qint64 total) {
            auto p = weak.lock();
            if (!p)
                return;
            // Multiplied before dividing, in 64 bits, so 512 of 2048 bytes gives 25 rather than 0.
            // An unknown total reports 0.
            const int pct = total > 0 ? int(got * 100 / total) : 0;
            static_cast<VersionUtil&>(*p).send(model::UpdateEvent::PROGRESS, pct);
        });
}

// Runs after both requests have ended. DOWNLOAD_RESULT means that the file is saved, not that it
// was accepted: the signature is checked afterwards, and DOWNLAOD_FAULT can still follow for the
// same download.
void VersionUtil::finishDownload(const QString& path, const QString& folder, const QByteArray& signature)
{
    // Set before the event so that listeners can read the path.
    savedFile = path;
    trace(QStringLiteral("saved ") + path);
    send(model::UpdateEvent::DOWNLOAD_RESULT);
    if (debugRuntime)
        return;
    const QString key = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::UPDATE_PUBLIC_KEY);
    const auto installer = rt::files::readAll(path);
    // An unreadable file is treated like a bad signature: the installer is removed, and savedFile
    // is cleared so that it does not name a deleted file.
    if (!installer || !rt::signature::verifyEd25519(*installer, rt::signature::decodeSignature(signature), key)) {
        discardInstaller(path, folder);
        savedFile.clear();
        fault(model::UpdateEvent::DOWNLAOD_FAULT, QStringLiteral("installer signature not valid; not started"));
        return;
    }
    // Adds the execute right to the permissions already there; a freshly written file usually
    // lacks it on Unix-like systems.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    // When the start fails, the verified file stays on disk and savedFile still names it.
    if (!rt::process::start(path, {})) {
        fault(model::UpdateEvent::DOWNLAOD_FAULT, QStringLiteral("cannot start the installer"));
        return;
    }
    trace(QStringLiteral("installer started"));
    rt::setTimeout(
        [] {
            // The hook is looked up when the timer fires, so one set or cleared during the wait
            // still counts.
            if (VersionUtil::quitProgram)
                VersionUtil::quitProgram();
            else
                rt::System::quit();
        },
        200);
}

// ------------------------------------------------------------ VersionUpdateManager

bool VersionUpdateManager::versionInvalid = false;

namespace {
VersionUpdateManager::Ui& ui()
{
    static VersionUpdateManager::Ui u;
    return u;
}
QString& lastUrl()
{
    static QString s;
    return s;
}
// Ids of the manager's own listeners, kept here because the calls that remove them run in other
// functions and callbacks than those that add them.
struct Listeners {
    rt::ListenerId result = 0, fault = 0, dlResult = 0, dlFault = 0, progress = 0;
};
Listeners& listeners()
{
    static Listeners l;
    return l;
}
// An installed hook replaces the application event instead of adding to it. The default of -1 is
// passed on where there is no percentage to show.
void maskAdd(const QString& text, int progress = -1)
{
    if (ui().maskAdd) {
        ui().maskAdd(text, progress);
        return;
    }
    model::AppEvent e(model::AppEvent::MASK_ADD, text, progress);
    AppEventDispatcher::getInstance().dispatchEvent(e);
}
void maskRemove()
{
    if (ui().maskRemove) {
        ui().maskRemove();
        return;
    }
    model::AppEvent e(model::AppEvent::MASK_REMOVE);
    AppEventDispatcher::getInstance().dispatchEvent(e);
}
void stopDownloadListening()
{
    VersionUtil& v = VersionUtil::getInstance();
    v.removeEventListener(model::UpdateEvent::DOWNLOAD_RESULT, listeners().dlResult);
    v.removeEventListener(model::UpdateEvent::DOWNLAOD_FAULT, listeners().dlFault);
    v.removeEventListener(model::UpdateEvent::PROGRESS, listeners().progress);
}
void stopCheckListening()
{
    VersionUtil& v = VersionUtil::getInstance();
    v.removeEventListener(model::UpdateEvent::CHECK_RESULT, listeners().result);
    v.removeEventListener(model::UpdateEvent::CHECK_FAULT, listeners().fault);
}
} // namespace

void VersionUpdateManager::setUi(Ui u)
{
    ui() = std::move(u);
}

QString VersionUpdateManager::versionUrl()
{
    return lastUrl();
}

void VersionUpdateManager::reset()
{
    versionInvalid = false;
    ui() = Ui{};
    lastUrl().clear();
    // Forgets the ids; the listeners themselves are not removed from VersionUtil here.
    listeners() = Listeners{};
}

void VersionUpdateManager::checkVersionUpdate()
{
    const QString id = rt::AppDescriptor::current().id;
    // The part after the last dot names the server folder: "com.shop.pos" gives "pos". Without a
    // dot, lastIndexOf() returns -1 and the whole id is used.
    const QString part = id.mid(id.lastIndexOf(QLatin1Char('.')) + 1);
    maskAdd(QStringLiteral("Version Checking"));
    const auto server = StaticVar::orvyPlatformURL();
    lastUrl() = server ? *server + QLatin1Char('/') + part + QStringLiteral("/versionupdate.xml") : QString();
    VersionUtil& v = VersionUtil::getInstance();
    // Drops the listeners of an earlier check before their ids are overwritten; otherwise one
    // result would be handled twice.
    stopCheckListening();
    listeners().result = v.addEventListener(model::UpdateEvent::CHECK_RESULT, [](rt::Event&) {
        maskRemove();
        stopCheckListening();
        VersionUtil& vu = VersionUtil::getInstance();
        // Stored before any prompt, so the verdict stands even when the operator declines or no
        // prompt is installed.
        versionInvalid = vu.available;
        if (!vu.available)
            return;
        const QString text = QStringLiteral("程序发现新版本\r最新版本:") + vu.latestVersionLabel +
                             QStringLiteral("\r当前版本:") + vu.curVersionLable + QStringLiteral("\r\n确认更新吗？");
        if (!ui().confirm)
            return;
        ui().confirm(QStringLiteral("程序更新"), text, [] {
            maskAdd(QStringLiteral("Version Downloading"));
            VersionUtil& d = VersionUtil::getInstance();
            // As with the check, the old ids must be used before new ones replace them.
            stopDownloadListening();
            // Shared by success and failure, since either ends the wait. Listening stops before
            // the mask goes, so that a late PROGRESS cannot bring it back.
            auto done = [](rt::Event&) {
                stopDownloadListening();
                maskRemove();
            };
            listeners().dlResult = d.addEventListener(model::UpdateEvent::DOWNLOAD_RESULT, done);
            listeners().dlFault = d.addEventListener(model::UpdateEvent::DOWNLAOD_FAULT, done);
            listeners().progress = d.addEventListener(model::UpdateEvent::PROGRESS, [](rt::Event& e) {
                maskAdd(QStringLiteral("Version Downloading"), static_cast<model::UpdateEvent&>(e).progressValue);
            });
            // Called after the listeners are in place, because download() sends its first
            // PROGRESS, and possibly a fault, before it returns.
            d.download();
        });
    });
    // A failed check shows no prompt and leaves versionInvalid as it was.
    listeners().fault = v.addEventListener(model::UpdateEvent::CHECK_FAULT, [](rt::Event&) {
        stopCheckListening();
        maskRemove();
    });
    // Must be set before checkVersion(), which reads it for the request.
    v.updateURL = lastUrl();
    v.checkVersion();
}
