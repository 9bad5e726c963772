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
std::shared_ptr<TimeoutLoader>& loader()
{
    static std::shared_ptr<TimeoutLoader> l;
    return l;
}

QString base()
{
    return RemoteConn::url + LoadConfig::orvyContext;
}

QString query(const QString& code)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(code));
}

void drop()
{
    LangResource::initCustom(nullptr);
}

void download(const QString& code)
{
    auto l = loader();
    l->onComplete = [](const QByteArray& data) {
        QString error;
        auto doc = XmlNode::parse(QString::fromUtf8(data), &error);
        if (!doc) {
            rt::trace(QStringLiteral("custom strings not XML: ") + error);
            drop();
            return;
        }
        LangResource::initCustom(doc);
        const QString path = QDir(LangCustomUtil::customFolder()).filePath(QStringLiteral("zh_CN.xml"));
        QFile::remove(path);
        if (!rt::files::writeAll(path, Language::toXmlText(*doc).toUtf8())) {
            rt::trace(QStringLiteral("custom strings not written: ") + path);
            drop();
        }
    };
    l->onIoError = [](const QString&) { drop(); };
    l->load(base() + QStringLiteral("/update/custom?hotelOrGroupCode=") + query(code));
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
    return XmlNode::parse(*text);
}

void LangCustomUtil::init(const QString& localeCode)
{
    if (!loader())
        loader() = std::make_shared<TimeoutLoader>();
    loader()->close();
    if (hotelOrGroupCode.isEmpty() || localeCode != QLatin1String("zh_CN")) {
        drop();
        return;
    }
    const QString code = hotelOrGroupCode;
    auto l = loader();
    l->onComplete = [code](const QByteArray& data) {
        const QString version = QString::fromUtf8(data);
        if (version.isEmpty()) {
            drop();
            return;
        }
        if (auto local = getXml(QStringLiteral("zh_CN"))) {
            const XmlNode* v = local->childInOwnNamespace(QStringLiteral("version"));
            if (v && v->text == version) {
                LangResource::initCustom(local);
                return;
            }
        }
        download(code);
    };
    l->onIoError = [](const QString&) { drop(); };
    l->load(base() + QStringLiteral("/update/custom/version?hotelOrGroupCode=") + query(code));
}

void LangCustomUtil::reset()
{
    hotelOrGroupCode.clear();
    loader().reset();
}
