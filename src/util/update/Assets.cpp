/*
 * Resolves asset names to paths, storage copy before program copy, and renews the storage copies
 * from a published list and a zip pack. check() fetches the list, compares its version with the
 * saved assetsupdate.xml and reports by event. update() runs once available is set: it downloads
 * the pack, passes it to applyPack() and then saves the list text kept by the check. The static
 * Assets functions go through the one AssetsUtil instance and add a cache of file URLs and the
 * parsed text.xml. Network callbacks hold a weak pointer, so an answer that arrives after the
 * instance is gone does nothing.
 */
#include "util/update/Assets.h"

#include "event/AssetsEvent.h"
#include "runtime/core/Trace.h"
#include "runtime/files/Files.h"
#include "runtime/files/Zip.h"
#include "runtime/storage/Folders.h"
#include "runtime/net/HttpClient.h"
#include "util/update/AssetPack.h"
#include "util/XmlNode.h"

#include <QFileInfo>
#include <QHash>
#include <QUrl>

namespace {

std::shared_ptr<AssetsUtil>& instanceSlot()
{
    static std::shared_ptr<AssetsUtil> p;
    return p;
}

QString& listUrlSlot()
{
    static QString s;
    return s;
}

std::shared_ptr<XmlNode>& textDoc()
{
    static std::shared_ptr<XmlNode> d;
    return d;
}

// The asset files found, by name, for the storage and program folders they
// were found in (every tile of a table map asks for the same few icons). A
// file not found is looked for again next time; a pack applied, or a new
// instance, forgets them all.
struct FoundFiles {
    QHash<QString, QString> paths;
    QString storage;
    QString program;
};

FoundFiles& found()
{
    static FoundFiles f;
    return f;
}

// Null when the text does not parse, empty when it has no versionNumber. QString compares the two
// as equal, so in check() a damaged local list differs from every published version that is not
// empty.
QString listVersion(const QString& text)
{
    auto root = XmlNode::parse(text);
    if (!root)
        return QString();
    const XmlNode* v = root->childInOwnNamespace(QStringLiteral("versionNumber"));
    return v ? v->text.trimmed() : QStringLiteral("");
}

} // namespace

AssetsUtil::AssetsUtil()
{
    storageFile = rt::Folders::storageDir();
}

AssetsUtil& AssetsUtil::getInstance()
{
    if (!instanceSlot()) {
        // The constructor is private and make_shared cannot call it; this local type can, and has
        // a public constructor of its own. The instance must be owned by a shared_ptr, or
        // weak_from_this() in check() and update() would give an empty pointer.
        struct Made : AssetsUtil {};
        instanceSlot() = std::make_shared<Made>();
    }
    return *instanceSlot();
}

void AssetsUtil::reset()
{
    instanceSlot().reset();
    listUrlSlot().clear();
    found() = FoundFiles();
}

QString AssetsUtil::listUrl()
{
    // The address set by setListUrl() is used whole, while the environment variable replaces only
    // the host part and still gets the fixed path appended. Setting an empty address brings the
    // other two sources back.
    if (!listUrlSlot().isEmpty())
        return listUrlSlot();
    const QByteArray env = qgetenv("POS_ASSET_SERVER");
    const QString host = env.isEmpty() ? QStringLiteral("http://update.zarvelle.com") : QString::fromUtf8(env);
    return host + QStringLiteral("/nolt/assetsupdate.xml");
}

void AssetsUtil::setListUrl(const QString& url)
{
    listUrlSlot() = url;
}

QString AssetsUtil::getFile(const QString& filename) const
{
    if (filename.isEmpty())
        return QString();
    const QString programDir = rt::Folders::programDir();
    FoundFiles& known = found();
    // storageFile is a public field and can change between calls, so paths found under another
    // pair of folders are dropped before the lookup.
    if (known.storage != storageFile || known.program != programDir)
        known = FoundFiles{{}, storageFile, programDir};
    // A remembered path is returned without looking at the disk again, so code that removes asset
    // files has to clear the paths, as applyPack() does.
    if (auto it = known.paths.constFind(filename); it != known.paths.constEnd())
        return *it;
    const auto remember = [&](const QString& path) {
        known.paths.insert(filename, path);
        return path;
    };
    // With no storage folder the joined path would be "/assets" at the root of the file system, so
    // the storage lookup is left out.
    if (!storageFile.isEmpty()) {
        // safeJoin() may give no path, which counts as not found here. The isFile() test also
        // turns down a folder of that name, and the search goes on in the program folder.
        if (auto p = rt::files::safeJoin(storageFile + QStringLiteral("/assets"), filename); p && QFileInfo(*p).isFile())
            return remember(*p);
    }
    if (auto p = rt::files::safeJoin(programDir + QStringLiteral("/assets"), filename); p && QFileInfo(*p).isFile())
        return remember(*p);
    return QString();
}

void AssetsUtil::send(const QString& type, int progress)
{
    model::AssetsEvent e(type);
    e.available = available;
    e.progressValue = progress;
    dispatchEvent(e);
}

void AssetsUtil::check()
{
    // Cleared before the request starts, so update() does nothing until an answer sets available
    // again. After a failed check it stays false.
    available = false;
    latestVersionNumber = QStringLiteral("");
    const QString url = listUrl();
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    rt::HttpClient::get(url, [weak](const rt::HttpResult& r) {
        auto p = weak.lock();
        if (!p)
            return;
        auto& self = static_cast<AssetsUtil&>(*p);
        // A failed request and an answer that is not XML both leave root null and end in the same
        // CHECK_FAULT event.
        auto root = r.ok() ? XmlNode::parse(r.text()) : nullptr;
        if (!root) {
            rt::trace(QStringLiteral("[AssetsUtil] asset list not available: ") + r.errorText);
            self.send(model::AssetsEvent::CHECK_FAULT);
            return;
        }
        auto text = [&](const char* n) {
            const XmlNode* c = root->childInOwnNamespace(QString::fromLatin1(n));
            return c ? c->text.trimmed() : QStringLiteral("");
        };
        // The text is kept exactly as received, because update() writes it out as the new local
        // list once the pack is in place.
        self.listText_ = r.text();
        self.latestVersionNumber = text("versionNumber");
        self.latestVersionLabel = text("versionLabel");
        self.description = text("description");
        self.assetsUpdateUrl = text("url");
        const QString local = self.storageFile + QStringLiteral("/assetsupdate.xml");
        if (auto t = rt::files::readText(local)) {
            self.curVersionNumber = listVersion(*t);
            // Versions are compared as text and only for a difference, not for order: local "12"
            // against published "11" also counts as an update, and so does "1.0" against "1.00".
            self.available = self.curVersionNumber != self.latestVersionNumber;
        } else {
            // Without a readable local list the pack is offered whatever its version.
            // curVersionNumber keeps the value it had before.
            self.available = true;
        }
        self.send(model::AssetsEvent::CHECK_RESULT);
    });
}

// Works in two passes: the first unpacks all wanted entries into memory and can still return
// false, the second replaces the folder. skipped may be null; otherwise it receives the refused
// names as they stand in the archive.
bool AssetsUtil::applyPack(const QByteArray& archive, QStringList* skipped)
{
    rt::ZipReader zip;
    if (!zip.open(archive))
        return false;
    // Read and check every entry before anything on disk changes.
    struct Item {
        QString path;
        QByteArray data;
    };
    std::vector<Item> items;
    const QString assetsDir = storageFile + QStringLiteral("/assets");
    for (const rt::ZipEntry& e : zip.entries()) {
        // Folder entries and files of zero length are left out without being reported in skipped.
        if (e.isDir() || e.size == 0)
            continue;
        const std::optional<QString> target = AssetPack::entryTarget(assetsDir, e.name);
        if (!target) {
            if (skipped)
                *skipped << e.name;
            rt::trace(QStringLiteral("[AssetsUtil] entry skipped: ") + e.name);
            continue;
        }
        // One unreadable entry gives up the whole pack. The old folder has not been touched at
        // this point, so the former assets stay in use.
        auto data = zip.read(e);
        if (!data)
            return false;
        if (data->isEmpty())
            continue;
        items.push_back({*target, *data});
    }
    // Remembered paths may point to files that the new pack no longer has, so they go together
    // with the folder.
    found().paths.clear();
    // The folder is removed rather than written over, so a file missing from the new pack leaves
    // no old copy behind, and getFile() falls back to the program folder for it.
    rt::files::removeRecursively(assetsDir);
    for (const Item& it : items)
        rt::files::writeAll(it.path, it.data);
    return true;
}

void AssetsUtil::update()
{
    if (!available)
        return;
    QString url = assetsUpdateUrl;
    // An address without a scheme is taken relative to the list's folder. For a list ending in
    // "/nolt/assetsupdate.xml", "pack.zip" becomes "/nolt/pack.zip" on the same host; the + 1
    // keeps the slash.
    if (!url.contains(QLatin1String("http://")) && !url.contains(QLatin1String("https://"))) {
        const QString list = listUrl();
        url = list.left(list.lastIndexOf(QLatin1Char('/')) + 1) + url;
    }
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    rt::HttpRequest req(url);
    // 512 shifted by 20 bits is 536,870,912 bytes, or 512 MiB.
    req.maxBytes = 512LL << 20;
    rt::HttpClient::get(
        req,
        [weak](const rt::HttpResult& r) {
            auto p = weak.lock();
            if (!p)
                return;
            auto& self = static_cast<AssetsUtil&>(*p);
            // applyPack() is reached only when the download succeeded, so an error page is never
            // opened as an archive.
            if (!r.ok() || !self.applyPack(r.body)) {
                rt::trace(QStringLiteral("[AssetsUtil] asset pack not applied: ") + r.errorText);
                self.send(model::AssetsEvent::UPDATE_FAULT);
                return;
            }
            // The list is saved only after the pack was applied. Saved earlier, it would make the
            // next check see equal versions even if the pack had failed.
            rt::files::writeText(self.storageFile + QStringLiteral("/assetsupdate.xml"), self.listText_);
            self.curVersionNumber = self.latestVersionNumber;
            self.send(model::AssetsEvent::UPDATE_RESULT);
        },
        [weak](qint64 got, qint64 total) {
            // Multiplying before dividing keeps the fraction: 3,000,000 of 12,000,000 bytes gives
            // 25. A total that is zero or negative reports 0.
            if (auto p = weak.lock())
                static_cast<AssetsUtil&>(*p).send(model::AssetsEvent::UPDATE_PROGRESS,
                                                  total > 0 ? int(got * 100 / total) : 0);
        });
}

QString Assets::getFile(const QString& filename)
{
    return AssetsUtil::getInstance().getFile(filename);
}

QString Assets::getFileUrl(const QString& filename)
{
    const QString f = getFile(filename);
    if (f.isNull())
        return QString();
    // the address of a path never changes
    static QHash<QString, QString> urls;
    auto it = urls.constFind(f);
    if (it == urls.constEnd())
        it = urls.insert(f, QUrl::fromLocalFile(f).toString());
    return *it;
}

// Gives an empty string, not a null one, when the text cannot be found. Among entries of the same
// name the first in the document wins. The parsed document is kept until Assets::reset().
QString Assets::getTextValue(const QString& name)
{
    if (!textDoc()) {
        const QString f = getFile(QStringLiteral("text.xml"));
        if (f.isNull())
            return QStringLiteral("");
        auto t = rt::files::readText(f);
        if (!t)
            return QStringLiteral("");
        // A failed parse leaves the slot null, so the next call reads the file again.
        textDoc() = XmlNode::parse(*t);
        if (!textDoc())
            return QStringLiteral("");
    }
    for (const auto& c : textDoc()->children) {
        if (c->name == QLatin1String("text") && c->childText(QStringLiteral("name")) == name)
            return c->childText(QStringLiteral("content"));
    }
    return QStringLiteral("");
}

void Assets::reset()
{
    textDoc().reset();
}
