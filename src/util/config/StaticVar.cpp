/*
 * Holds the start values of the shared session fields and reads and writes one server address in
 * the settings store. The fields live in memory for the life of the process and go back to their
 * start values through reset(), while the stored address is left alone by it.
 */
#include "util/config/StaticVar.h"

#include "runtime/storage/SettingsStore.h"

QString StaticVar::cashierCode;
QString StaticVar::cashierDescript;
bool StaticVar::useSoftKeyBoard = false;
std::shared_ptr<void> StaticVar::foodList;
// The model types are only forward-declared here; a shared_ptr takes its deleter where the object
// was created, so it can be released without the full type.
std::shared_ptr<model::QRCodeRSDto> StaticVar::curLinkQRDto;
std::shared_ptr<model::PosRoleDiscounts> StaticVar::posRoleDiscounts;
QString StaticVar::roleDiscounts = QStringLiteral("F");
QString StaticVar::serverCode = QStringLiteral("");
QString StaticVar::serverUrl = QStringLiteral("");
bool StaticVar::isCloud = false;
bool StaticVar::isLock = false;
QString StaticVar::userCode = QStringLiteral("");
QString StaticVar::passWord = QStringLiteral("");
bool StaticVar::payCancel = false;
QString StaticVar::pcrec = QStringLiteral("");
bool StaticVar::socket303 = false;
bool StaticVar::hasLoginIn = false;
bool StaticVar::isMultiLanguage = false;

std::optional<QString> StaticVar::orvyPlatformURL()
{
    // A missing or null value becomes an empty text, so storing "" has the same effect as having
    // no address.
    const QVariant v = rt::SettingsStore::getLocal(QStringLiteral("nolt_pc"))->value(QStringLiteral("orvyPlatformURL"));
    const QString s = v.isValid() && !v.isNull() ? v.toString() : QString();
    if (s.isEmpty())
        return std::nullopt;
    return s;
}

void StaticVar::setOrvyPlatformURL(const QString& url)
{
    auto store = rt::SettingsStore::getLocal(QStringLiteral("nolt_pc"));
    store->setValue(QStringLiteral("orvyPlatformURL"), url);
    store->flush();
}

void StaticVar::reset()
{
    // Repeats the start values of the definitions above; a new field has to be added in both
    // places.
    cashierCode = QString();
    cashierDescript = QString();
    useSoftKeyBoard = false;
    foodList.reset();
    curLinkQRDto.reset();
    posRoleDiscounts.reset();
    roleDiscounts = QStringLiteral("F");
    serverCode = QStringLiteral("");
    serverUrl = QStringLiteral("");
    isCloud = false;
    isLock = false;
    userCode = QStringLiteral("");
    passWord = QStringLiteral("");
    payCancel = false;
    pcrec = QStringLiteral("");
    socket303 = false;
    hasLoginIn = false;
    isMultiLanguage = false;
}
