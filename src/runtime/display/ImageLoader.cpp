/*
 * Turns a path, an address or a byte array into a decoded bitmap and reports it through a pair of
 * callbacks. load() and loadBytes() register a Load in a shared set, then start either an HTTP
 * call or a zero-delay timer. Both routes end in Load::complete, which takes the entry out of the
 * set and calls done or fail. The set keeps a running load alive when the caller drops the handle,
 * while the timer and HTTP callbacks hold only weak pointers.
 */
#include "runtime/display/ImageLoader.h"

#include "runtime/display/BitmapData.h"
#include "runtime/time/Timer.h"

#include "runtime/net/HttpClient.h"

#include <QFile>
#include <QUrl>
#include <set>

namespace rt {

namespace {

class Load : public ImageLoadHandle, public std::enable_shared_from_this<Load> {
public:
    ImageLoader::Done done;
    ImageLoader::Fail fail;
    bool cancelled = false;
    bool finished = false;
    TimeoutId timeout = 0;
    std::shared_ptr<HttpCall> call;

    void cancel() override;
    bool pending() const override { return !cancelled && !finished; }
    void complete(const QByteArray& bytes, const QString& error);
};

std::set<std::shared_ptr<Load>>& loads()
{
    // Allocated once and not freed, so the set stays usable while other statics are being
    // destroyed.
    static auto& s = *new std::set<std::shared_ptr<Load>>;
    return s;
}

void Load::cancel()
{
    if (!pending())
        return;
    // Set before the timer and the call are stopped, so a completion arriving during the cancel is
    // turned away by pending().
    cancelled = true;
    if (timeout)
        clearTimeout(timeout);
    if (call)
        call->cancel();
    loads().erase(shared_from_this());
}

void Load::complete(const QByteArray& bytes, const QString& error)
{
    // The set may hold the last reference, as the handle can be dropped; self keeps the object
    // alive past the erase.
    auto self = shared_from_this();
    loads().erase(self);
    if (!pending())
        return;
    // Set before the callbacks run, so a cancel() from inside done or fail does nothing.
    finished = true;
    if (error.isEmpty()) {
        // An empty error means the bytes arrived; they can still fail to decode, which goes to
        // fail.
        if (auto bmp = BitmapData::decode(bytes)) {
            if (done)
                done(bmp);
            return;
        }
        if (fail)
            fail(QStringLiteral("not an image"));
        return;
    }
    if (fail)
        fail(error);
}

// A load with its callbacks, kept in loads() until it completes or is cancelled.
std::shared_ptr<Load> startLoad(ImageLoader::Done done, ImageLoader::Fail fail)
{
    auto l = std::make_shared<Load>();
    l->done = std::move(done);
    l->fail = std::move(fail);
    loads().insert(l);
    return l;
}

} // namespace

std::shared_ptr<ImageLoadHandle> ImageLoader::load(const QString& pathOrUrl, Done done, Fail fail)
{
    auto l = startLoad(std::move(done), std::move(fail));
    std::weak_ptr<Load> weak = l;

    const QUrl url(pathOrUrl);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        HttpRequest req(pathOrUrl);
        req.noCache = false;
        l->call = HttpClient::get(req, [weak](const HttpResult& r) {
            auto s = weak.lock();
            if (!s)
                return;
            s->call.reset();
            if (r.ok())
                s->complete(r.body, QString());
            else
                s->complete({}, r.errorText.isEmpty() ? QStringLiteral("load failed") : r.errorText);
        });
        return l;
    }

    QString path = pathOrUrl;
    // A one-letter scheme is a drive letter: "C:/a.png" parses with scheme "c" and is opened as a
    // plain path.
    if (scheme == QLatin1String("file"))
        path = url.toLocalFile();
    else if (!scheme.isEmpty() && scheme.size() > 1 && scheme != QLatin1String("qrc")) {
        l->timeout = setTimeout([weak] { if (auto s = weak.lock()) s->complete({}, QStringLiteral("unsupported address")); }, 0);
        return l;
    } else if (scheme == QLatin1String("qrc")) {
        // "qrc:/img/a.png" becomes ":/img/a.png", the form QFile opens.
        path = QLatin1Char(':') + url.path();
    }
    // Even a local file is read from a timer, so the callbacks run after load() has returned the
    // handle.
    l->timeout = setTimeout(
        [weak, path] {
            auto s = weak.lock();
            if (!s)
                return;
            s->timeout = 0;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                s->complete({}, QStringLiteral("cannot open ") + path);
                return;
            }
            s->complete(f.readAll(), QString());
        },
        0);
    return l;
}

std::shared_ptr<ImageLoadHandle> ImageLoader::loadBytes(const QByteArray& bytes, Done done, Fail fail)
{
    auto l = startLoad(std::move(done), std::move(fail));
    std::weak_ptr<Load> weak = l;
    l->timeout = setTimeout(
        [weak, bytes] {
            if (auto s = weak.lock()) {
                s->timeout = 0;
                s->complete(bytes, QString());
            }
        },
        0);
    return l;
}

int ImageLoader::pendingCount() { return static_cast<int>(loads().size()); }

} // namespace rt
