/*
 * Decides whether the custom layer comes from the local file, from a download or is empty. init()
 * asks the server for the current version, compares it with the version element of the stored
 * file, and downloads only when they differ. The requests share one loader, and the result arrives
 * later through callbacks that call LangResource::initCustom(). Most failures end in drop(), which
 * leaves the main document's texts showing.
 */
#include "util/lang/LangCustomUtil.h"

#include "runtime/core/Trace.h"
#include "runtime/files/Files.h"
#include "runtime/storage/Folders.h"
#include "service/RemoteConn.h"
#include "util/lang/LangResource.h"
#include "util/lang/Language.h"
#include "util/config/LoadConfig.h"
#include "util/update/TimeoutLoader.h"

#include <QDir>
#include <QUrl>

QString LangCustomUtil::hotelOrGroupCode;

namespace {
// The request under way; a new one abandons it.
TimeoutLoader& loader()
{
    static TimeoutLoader l;
    return l;
}

void abandon()
{
    loader().close();
}

// A GET of the text at url within the loader's 10,000 ms; a time-out counts
// as an I/O error.
void fetch(const QString& url, std::function<void(const rt::HttpResult&)> done)
{
    loader().load(rt::HttpRequest(url), std::move(done));
}

QString base()
{
    return RemoteConn::url + LoadConfig::orvyContext;
}

QString query(const QString& code)
{
    // Keeps a code with reserved characters inside its parameter: "A&B" is sent as "A%26B". The
    // encoded bytes are plain ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(code));
}

void drop()
{
    LangResource::initCustom(nullptr);
}

void download(const QString& code)
{
    fetch(base() + QStringLiteral("/update/custom?hotelOrGroupCode=") + query(code), [](const rt::HttpResult& r) {
        if (!r.ok()) {
            drop();
            return;
        }
        QString error;
        auto doc = XmlNode::parse(r.text(), &error);
        if (!doc) {
            rt::trace(QStringLiteral("custom strings not XML: ") + error);
            drop();
            return;
        }
        // The new texts take effect before the file is written; if writing fails, they are dropped
        // again below.
        LangResource::initCustom(doc);
        const QString path = QDir(LangCustomUtil::customFolder()).filePath(QStringLiteral("zh_CN.xml"));
        QFile::remove(path);
        if (!rt::files::writeAll(path, Language::toXmlText(*doc).toUtf8())) {
            rt::trace(QStringLiteral("custom strings not written: ") + path);
            drop();
        }
    });
}
} // namespace

QString LangCustomUtil::customFolder()
{
    return QDir(rt::Folders::storageDir()).filePath(QStringLiteral("assets/locale/custom"));
}

std::shared_ptr<XmlNode> LangCustomUtil::getXml(const QString& fileName)
{
    if (!Language::isSafeCode(fileName))
        return nullptr;
    auto text = rt::files::readText(QDir(customFolder()).filePath(fileName + QStringLiteral(".xml")));
    if (!text)
        return nullptr;
    // Malformed content also gives null, so init() treats it like a missing file and downloads
    // again.
    return XmlNode::parse(*text);
}

void LangCustomUtil::init(const QString& localeCode)
{
    // Comes before the locale check, so that switching away from "zh_CN" also abandons a request
    // begun for it.
    abandon();
    if (hotelOrGroupCode.isEmpty() || localeCode != QLatin1String("zh_CN")) {
        drop();
        return;
    }
    // Copied because the answer comes later, when the static field may already hold another code.
    const QString code = hotelOrGroupCode;
    fetch(base() + QStringLiteral("/update/custom/version?hotelOrGroupCode=") + query(code), [code](const rt::HttpResult& r) {
        if (!r.ok()) {
            drop();
            return;
        }
        const QString version = r.text();
        if (version.isEmpty()) {
            drop();
            return;
        }
        if (auto local = getXml(QStringLiteral("zh_CN"))) {
            const XmlNode* v = local->childInOwnNamespace(QStringLiteral("version"));
            // With version "7" on the server and 7 in the stored file, the local document is used
            // and no download follows.
            if (v && v->text == version) {
                LangResource::initCustom(local);
                return;
            }
        }
        download(code);
    });
}

void LangCustomUtil::reset()
{
    hotelOrGroupCode.clear();
    abandon();
}
