/*
 * Looks up language files and brings the storage copies in line with a published list, one file at
 * a time. check() reads the local list, fetches the published one and reports by event. update()
 * then fills the queue, and step() starts the next download, whose answer returns through
 * fetched() to step() until finish() takes over the published list. remoteResourceXmlUrl must be
 * set or check() does nothing; without storageFile the files are fetched but not stored.
 */
#include "util/update/ResourceLoadUtil.h"

#include "runtime/core/Trace.h"
#include "runtime/files/Files.h"
#include "runtime/storage/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace {
std::unique_ptr<ResourceLoadUtil>& holder()
{
    static std::unique_ptr<ResourceLoadUtil> p;
    return p;
}

} // namespace

ResourceLoadUtil::ResourceLoadUtil() : listLoader_(10000), fileLoader_(15000) {}

ResourceLoadUtil::~ResourceLoadUtil() = default;

ResourceLoadUtil& ResourceLoadUtil::getInstance()
{
    if (!holder())
        holder().reset(new ResourceLoadUtil());
    return *holder();
}

void ResourceLoadUtil::reset()
{
    holder().reset();
}

// A null path means there is no storage folder; readLocalList() and finish() then leave out their
// file access.
QString ResourceLoadUtil::localResourceXmlUrl() const
{
    if (storageFile.isEmpty())
        return QString();
    return QDir(storageFile).filePath(QStringLiteral("resource.xml"));
}

QString ResourceLoadUtil::getFile(const QString& filename) const
{
    if (filename.isEmpty())
        return QString();
    // The local list decides first, and its path is returned without looking at the disk. Only the
    // program folder's copy is tested for existence.
    if (const XmlNode* e = ResourceList::fileEntry(local_.get(), filename)) {
        // only a path inside the storage folder is answered
        if (auto p = ResourceList::target(storageFile, e->childText(QStringLiteral("dirname")), filename))
            return *p;
        return QString();
    }
    auto p = ResourceList::target(QDir(rt::Folders::programDir()).filePath(QStringLiteral("assets/locale/language")), QString(), filename);
    if (p && rt::files::isFile(*p))
        return *p;
    return QString();
}

void ResourceLoadUtil::readLocalList()
{
    // Dropped first, so a missing or unreadable list leaves local_ null, and update() then treats
    // each file as needing a download.
    local_.reset();
    const QString path = localResourceXmlUrl();
    if (path.isEmpty() || !rt::files::isFile(path))
        return;
    if (auto text = rt::files::readText(path))
        local_ = XmlNode::parse(*text);
}

void ResourceLoadUtil::check()
{
    if (remoteResourceXmlUrl.isEmpty())
        return;
    // With available cleared, update() does nothing until the new answer has arrived.
    available = false;
    force = false;
    latestVersionNumber = QStringLiteral("");
    position_ = 0;
    queue_.clear();
    readLocalList();
    // The raw this is usable here because the loader is a member, and its destructor closes the
    // request.
    listLoader_.load(rt::HttpRequest(remoteResourceXmlUrl), [this](const rt::HttpResult& r) {
        // a time-out is an I/O error
        auto doc = r.ok() ? XmlNode::parse(r.text()) : nullptr;
        if (!doc) {
            model::ResourceLoadEvent e(model::ResourceLoadEvent::CHECK_FAULT);
            dispatchEvent(e);
            return;
        }
        published_ = doc;
        publishedText_ = r.text();
        latestVersionNumber = doc->attribute(QStringLiteral("version"));
        description = doc->attribute(QStringLiteral("description"));
        force = doc->attribute(QStringLiteral("force")) == QLatin1String("true");
        if (local_) {
            curVersionNumber = local_->attribute(QStringLiteral("version"));
            available = curVersionNumber != latestVersionNumber;
        } else {
            // With no local list the update is also marked as forced, whatever the published
            // attribute says.
            available = true;
            force = true;
        }
        model::ResourceLoadEvent e(model::ResourceLoadEvent::CHECK_RESULT);
        e.available = available;
        e.force = force;
        dispatchEvent(e);
    });
}

void ResourceLoadUtil::update()
{
    if (!available || !published_)
        return;
    queue_.clear();
    position_ = 0;
    const QString folder = remoteResourceXmlUrl.left(remoteResourceXmlUrl.lastIndexOf(QLatin1Char('/')) + 1);
    // The queue holds unchanged files as well, so totalCount() and the progress values refer to
    // the whole list, not just to the downloads.
    queue_ = ResourceList::files(*published_, local_.get(), folder);
    step();
}

void ResourceLoadUtil::step()
{
    while (position_ < queue_.size()) {
        const SF sf = queue_.at(position_);
        // Advanced before the download starts, so the step() that follows an answer goes on to the
        // next file and a failed one is not tried again.
        ++position_;
        if (!sf.needSync)
            continue;
        model::ResourceLoadEvent e(model::ResourceLoadEvent::UPDATE_PROGRESS);
        e.name = sf.name;
        // For the third of 8 files this gives 3 * 100 / 8 = 37. The event comes before the
        // download, so 100 means the last file is starting, not finished.
        e.progressValue = static_cast<int>(position_ * 100LL / queue_.size());
        dispatchEvent(e);
        // Written in place only when the whole file arrived; a file that
        // would lie outside the storage folder is fetched and dropped.
        std::optional<QString> target;
        if (!storageFile.isEmpty())
            target = ResourceList::target(storageFile, sf.dirname, sf.name);
        auto done = [this, sf](const rt::HttpResult& r) { fetched(sf, r.ok()); };
        if (target) {
            // dirname may name a folder that does not exist yet, so it is created before the
            // download.
            QDir().mkpath(QFileInfo(*target).absolutePath());
            fileLoader_.download(rt::HttpRequest(sf.url), *target, done);
        } else {
            fileLoader_.load(rt::HttpRequest(sf.url), done);
        }
        // One request per call: the loop goes on only when fetched() calls step() again.
        return;
    }
    finish();
}

void ResourceLoadUtil::fetched(const SF& sf, bool ok)
{
    // a failed or timed-out file is passed over
    if (ok) {
        // The target is worked out again just to trace why a fetched file was not stored. Neither
        // case stops the queue.
        if (storageFile.isEmpty())
            rt::trace(QStringLiteral("No Storage Directory"));
        else if (!ResourceList::target(storageFile, sf.dirname, sf.name))
            rt::trace(QStringLiteral("refused outside the storage folder: ") + sf.dirname + QLatin1Char('/') + sf.name);
    }
    step();
}

void ResourceLoadUtil::finish()
{
    // getFile() answers from the new list from here on. The list is written only after the whole
    // queue has been tried, so an update broken off earlier leaves the old list on disk and the
    // next check compares against that one.
    local_ = published_;
    const QString path = localResourceXmlUrl();
    if (!path.isEmpty() && !rt::files::writeAll(path, publishedText_.toUtf8()))
        rt::trace(QStringLiteral("resource list not written: ") + path);
    model::ResourceLoadEvent e(model::ResourceLoadEvent::UPDATE_RESULT);
    dispatchEvent(e);
}
