/*
 * Reads config.xml from the program folder into static fields that other code reads directly.
 * load() parses the whole file first, then picks one of two layouts by the elements under the root
 * and hands the remoting values on to RemoteSettings. It also looks after the shared connection to
 * the server address database, which is opened on demand and replaced by a current-layout load.
 * reset() restores the fields and the connection holder, so each initial value set here has to
 * match the one repeated there.
 */
#include "util/config/LoadConfig.h"

#include "runtime/files/Files.h"
#include "runtime/sql/Sql.h"
#include "runtime/storage/Folders.h"
#include "runtime/net/HttpClient.h"
#include "util/cache/LocalDBUtil.h"
#include "util/config/RemoteSettings.h"
#include "util/XmlNode.h"

#include <cmath>
#include <stdexcept>

QString LoadConfig::orvyContext = QStringLiteral("pos");
QString LoadConfig::orvyLoginContext;
QString LoadConfig::orvyFileService;
double LoadConfig::defaultMinSpeed = 5;
bool LoadConfig::isTrain = false;
QString LoadConfig::isUseKeyBoard = QStringLiteral("F");
QString LoadConfig::isHotel = QStringLiteral("T");
QString LoadConfig::isKc = QStringLiteral("F");
QString LoadConfig::kcPccode = QStringLiteral("100");
QString LoadConfig::isSC = QStringLiteral("F");
QString LoadConfig::updateXMLPath;
QString LoadConfig::orvyPlatformURL;
QString LoadConfig::orvyServerURL;
QString LoadConfig::isCloud;
QString LoadConfig::tableMapRefresh;
QString LoadConfig::orvyPlatformContext;
QString LoadConfig::demo;
QString LoadConfig::isAutoKc = QStringLiteral("F");
QString LoadConfig::isNotArrowOrder = QStringLiteral("F");
QString LoadConfig::isAutoControlKc = QStringLiteral("F");
QString LoadConfig::isAutoIntervalKc = QStringLiteral("2");
QString LoadConfig::isAutoControlHotel = QStringLiteral("F");
QString LoadConfig::isAutoIntervalHotel = QStringLiteral("2");
QString LoadConfig::isAutoControlPmsInfo = QStringLiteral("F");
QString LoadConfig::isAutoIntervalPmsInfo = QStringLiteral("2");
QString LoadConfig::isWM = QStringLiteral("F");
QString LoadConfig::printserver = QStringLiteral("127.0.0.1");
QString LoadConfig::cardserver = QStringLiteral("127.0.0.1");
QString LoadConfig::doorcardserver = QStringLiteral("127.0.0.1");
QString LoadConfig::memcardserver = QStringLiteral("127.0.0.1");
QString LoadConfig::pos303 = QStringLiteral("127.0.0.1");
QString LoadConfig::phoneServerHost;
QString LoadConfig::phoneServerPort;
QString LoadConfig::phoneCode;
QString LoadConfig::folder;
QString LoadConfig::type;
QString LoadConfig::tacode;
QString LoadConfig::tacodeOther;
QString LoadConfig::folioComm;
QString LoadConfig::levelComm;

namespace {

// The flag tells "not tried yet" from "tried and got none": conn can be null after an attempt, and
// opened keeps that attempt from being repeated on every call.
struct ConnState {
    bool opened = false;
    std::shared_ptr<rt::sql::Connection> conn;
};

ConnState& connState()
{
    static ConnState s;
    return s;
}

QString urlText(const QString& raw)
{
    QString s = raw.trimmed();
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

} // namespace

std::shared_ptr<rt::sql::Connection> LoadConfig::serverUrlConn()
{
    if (!connState().opened) {
        connState().opened = true;
        connState().conn = LocalDBUtil::getServerUrlDBConnection();
    }
    return connState().conn;
}

void LoadConfig::setServerUrlConn(std::shared_ptr<rt::sql::Connection> c)
{
    // A null connection counts as opened too, so serverUrlConn() then returns none and does not
    // open one itself.
    connState().opened = true;
    connState().conn = std::move(c);
}

void LoadConfig::load(const std::function<void()>& callback)
{
    serverUrlConn(); // opened when the holder is first used

    // 1. The idle time-out of plain HTTP requests, from the remoting time-out
    //    as it stands before the file is read.
    rt::HttpClient::setDefaultIdleTimeoutMs(RemoteSettings::requestTimeout() * 1000);

    // 2. Read and parse.
    const QString path = rt::Folders::programDir() + QStringLiteral("/config.xml");
    // Both failures below are raised before any field is assigned, so the values of an earlier
    // load stay whole.
    auto text = rt::files::readText(path);
    if (!text)
        throw std::runtime_error("cannot read config.xml");
    QString error;
    auto root = XmlNode::parse(*text, &error);
    if (!root)
        throw std::runtime_error(("config.xml is not well-formed: " + error).toStdString());

    // This test comes first, so a file holding both orvyPlatformURL and interfaces is read as the
    // current layout.
    if (root->child(QStringLiteral("orvyPlatformURL"))) {
        // 3. Current layout: a missing element gives the empty text.
        auto t = [&](const char* name) { return root->childText(QString::fromLatin1(name)); };
        // The built-in defaults do not survive this branch for the plain text fields: without an
        // isHotel element the field becomes "" and not "T".
        orvyContext = t("orvyContext");
        orvyLoginContext = t("orvyLoginContext");
        orvyFileService = t("orvyFileService");
        // Presence is checked first because a missing element would read as empty text and set the
        // time-out to 0; this way the earlier value stays.
        if (root->child(QStringLiteral("requestTimeout"))) {
            const QString s = t("requestTimeout").trimmed();
            const double d = s.isEmpty() ? 0 : s.toDouble();
            // Text that is no number has already become 0. Infinity and NaN are caught here
            // because they have no int value. "90.7" gives 90.
            RemoteSettings::setRequestTimeout(std::isfinite(d) ? int(std::trunc(d)) : 0);
        }
        const QString minSpeed = t("minSpeed").trimmed();
        // Empty text keeps the current speed. "0.2" is raised to 1, "8" stays 8, and "fast" gives
        // NaN, which ServerUrlUtil::minSpeed() turns into 5.
        if (!minSpeed.isEmpty()) {
            bool ok = false;
            const double d = minSpeed.toDouble(&ok);
            defaultMinSpeed = ok ? std::max(1.0, d) : std::nan("");
        }
        // Only "Y" and "YES" in either case switch this on; "T" does not, although the text flags
        // beside it use "T" and "F".
        const QString train = t("isTrain").trimmed().toUpper();
        isTrain = train == QLatin1String("Y") || train == QLatin1String("YES");
        isUseKeyBoard = t("isUseKeyBoard");
        isHotel = t("isHotel");
        isKc = t("isKc");
        kcPccode = t("kcPccode");
        isSC = t("isSC");
        // This text also selects the module folder, since FilePathUtil::isDebugBuild() compares it
        // with "debug" exactly.
        updateXMLPath = t("update");
        orvyPlatformURL = urlText(t("orvyPlatformURL"));
        orvyServerURL = urlText(t("orvyServerURL"));
        isCloud = t("isCloud");
        tableMapRefresh = t("tableMapRefresh");
        orvyPlatformContext = t("orvyPlatformContext");
        demo = t("demo");
        // ServerUrlUtil keeps the connection it saw first, so an address list made before this
        // point goes on using the earlier one.
        setServerUrlConn(LocalDBUtil::getServerUrlDBConnection());
    } else if (const XmlNode* interfaces = root->child(QStringLiteral("interfaces"))) {
        // 4. Older layout: only the two remoting endpoints matter.
        if (const XmlNode* p = root->child(QStringLiteral("path"))) {
            // path is a sibling of interfaces, not its child. Without it the present endpoints are
            // left alone.
            RemoteSettings::setEndpoint(p->childText(QStringLiteral("endpoint")));
            RemoteSettings::setEndpointCenter(p->childText(QStringLiteral("endpointCenter")));
        }
        if (const XmlNode* phone = interfaces->child(QStringLiteral("phoneServer"))) {
            phoneServerHost = phone->attribute(QStringLiteral("host"));
            phoneServerPort = phone->attribute(QStringLiteral("port"));
        }
        phoneCode = interfaces->childText(QStringLiteral("phoneCode"));
        // The attribute wins, and the element's own text is used when the attribute is empty. type
        // below follows the same rule with its value attribute.
        if (const XmlNode* f = root->child(QStringLiteral("folder")))
            folder = f->attribute(QStringLiteral("path")).isEmpty() ? f->text : f->attribute(QStringLiteral("path"));
        if (const XmlNode* ty = root->child(QStringLiteral("type")))
            type = ty->attribute(QStringLiteral("value")).isEmpty() ? ty->text : ty->attribute(QStringLiteral("value"));
        if (const XmlNode* ta = root->child(QStringLiteral("tacode"))) {
            tacode = ta->text;
            tacodeOther = ta->attribute(QStringLiteral("OTHER"));
        }
        folioComm = root->childText(QStringLiteral("folioComm"));
        levelComm = root->childText(QStringLiteral("levelComm"));
    }
    // 5. Otherwise nothing changes.

    if (callback)
        callback();
}

// The remoting settings and the HTTP time-out that load() also changes are not restored here;
// RemoteSettings has its own reset().
void LoadConfig::reset()
{
    orvyContext = QStringLiteral("pos");
    orvyLoginContext = QString();
    orvyFileService = QString();
    defaultMinSpeed = 5;
    isTrain = false;
    isUseKeyBoard = QStringLiteral("F");
    isHotel = QStringLiteral("T");
    isKc = QStringLiteral("F");
    kcPccode = QStringLiteral("100");
    isSC = QStringLiteral("F");
    updateXMLPath = QString();
    orvyPlatformURL = QString();
    orvyServerURL = QString();
    isCloud = tableMapRefresh = orvyPlatformContext = demo = QString();
    isAutoKc = QStringLiteral("F");
    isNotArrowOrder = QStringLiteral("F");
    isAutoControlKc = QStringLiteral("F");
    isAutoIntervalKc = QStringLiteral("2");
    isAutoControlHotel = QStringLiteral("F");
    isAutoIntervalHotel = QStringLiteral("2");
    isAutoControlPmsInfo = QStringLiteral("F");
    isAutoIntervalPmsInfo = QStringLiteral("2");
    isWM = QStringLiteral("F");
    printserver = cardserver = doorcardserver = memcardserver = pos303 = QStringLiteral("127.0.0.1");
    phoneServerHost = phoneServerPort = phoneCode = folder = type = tacode = tacodeOther = folioComm = levelComm =
        QString();
    // With opened false again, the next serverUrlConn() makes a new attempt. The copy held by
    // ServerUrlUtil is dropped only by its own reset().
    connState() = ConnState{};
}
