#pragma once
// Asynchronous image loading by file path, "file:" URL, Qt resource (":/...")
// or http(s) URL. Completion always comes later (never inside load()).
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace rt {

class BitmapData;

class ImageLoadHandle {
public:
    virtual ~ImageLoadHandle() = default;
    // No callback runs after cancel.
    virtual void cancel() = 0;
    // Loading and not cancelled.
    virtual bool pending() const = 0;
};

class ImageLoader {
public:
    using Done = std::function<void(std::shared_ptr<BitmapData>)>;
    using Fail = std::function<void(const QString& error)>;

    // The handle may be dropped: the load goes on; keep it to cancel.
    static std::shared_ptr<ImageLoadHandle> load(const QString& pathOrUrl, Done done, Fail fail = {});
    // Decodes bytes (PNG, JPEG...) later, as a load would.
    static std::shared_ptr<ImageLoadHandle> loadBytes(const QByteArray& bytes, Done done, Fail fail = {});
    // Loads in flight (tests).
    static int pendingCount();
};

} // namespace rt
