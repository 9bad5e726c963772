/*
 * Keeps named text settings as key and value rows in the LocalStore table of a local database
 * file. Reads and writes of single items look the row up by key, batches wrap the single write in
 * one transaction, and the list functions select rows by key prefix or by value. Some keys are
 * built at call time from a prefix and the current user's code, which comes from a provider
 * function that has to be set beforehand. That provider is the only state held in memory here; the
 * settings are queried from the database at each call.
 */
#include "util/config/EncryptedLocalStoreUtil.h"

#include "runtime/value/Array.h"
#include "util/cache/BaseDaoImpl.h"
#include "util/cache/LocalDBUtil.h"
#include "util/cache/LocalEntityManager.h"
#include "util/config/FilePathUtil.h"

#include <functional>

// The text on the right, not the constant's name, is what goes into the key column. Changing it
// leaves values already stored under the old key unfound.
const QString EncryptedLocalStoreUtil::LAST_GROUP_CODE = QStringLiteral("lastGroupCode");
const QString EncryptedLocalStoreUtil::HOTEL_OR_GROUP_CODE = QStringLiteral("hotelOrGroupCode");
const QString EncryptedLocalStoreUtil::DB_BUILD_FLAG = QStringLiteral("db_build_flag");
const QString EncryptedLocalStoreUtil::LAST_IS_TRAIN = QStringLiteral("last_is_train");
const QString EncryptedLocalStoreUtil::IS_KEY_BOARD = QStringLiteral("isKeyBoard");
const QString EncryptedLocalStoreUtil::IS_HOTEL = QStringLiteral("isHotel");
const QString EncryptedLocalStoreUtil::IS_KUAICAN = QStringLiteral("isKuaiCan");
const QString EncryptedLocalStoreUtil::KAICAN_PCCODE = QStringLiteral("kaiCanPccode");
const QString EncryptedLocalStoreUtil::IS_AUTO_KC = QStringLiteral("IS_AUTO_KC");
const QString EncryptedLocalStoreUtil::IS_AUTO_RD = QStringLiteral("IS_AUTO_RD");
const QString EncryptedLocalStoreUtil::NOT_ARROW_ORDER = QStringLiteral("NOT_ARROW_ORDER");
const QString EncryptedLocalStoreUtil::TPMAP_AUTO_REFRESH = QStringLiteral("tpmapAutoRefresh");
const QString EncryptedLocalStoreUtil::TPMAP_REFRESH_TIME = QStringLiteral("tpmapRefreshTime");
const QString EncryptedLocalStoreUtil::KAICAN_ORDER_NUM = QStringLiteral("KAICAN_ORDER_NUM");
const QString EncryptedLocalStoreUtil::POS_LIST_NUM = QStringLiteral("posListNum");
const QString EncryptedLocalStoreUtil::POS_BILL_NUM = QStringLiteral("posBillNum");
const QString EncryptedLocalStoreUtil::IS_TOUCH_ORDER = QStringLiteral("IS_TOUCH_ORDER");
const QString EncryptedLocalStoreUtil::IS_USER_OWNER_KEYBORD = QStringLiteral("IS_USER_OWNER_KEYBORD");
const QString EncryptedLocalStoreUtil::PLU_COLUMNS = QStringLiteral("PLU_COLUMNS");
const QString EncryptedLocalStoreUtil::AUTO_READ_CARD_MODE = QStringLiteral("AUTO_READ_CARD_MODE");
const QString EncryptedLocalStoreUtil::IDLE_TIMES = QStringLiteral("IDLE_TIMES");
const QString EncryptedLocalStoreUtil::PRINTER = QStringLiteral("printer");
const QString EncryptedLocalStoreUtil::FLASHPRINT = QStringLiteral("flashprint");
const QString EncryptedLocalStoreUtil::NOBORDER = QStringLiteral("noborder");
const QString EncryptedLocalStoreUtil::UPDATE_PUBLIC_KEY = QStringLiteral("update_public_key");
const QString EncryptedLocalStoreUtil::PRODUCT_SITE = QStringLiteral("productSite");

namespace {
std::function<QString()>& userCodeFn()
{
    static std::function<QString()> f;
    return f;
}
// With user code "1001" the prefix "skin_" gives "skin_1001". Without a provider, with an empty
// code or when the provider throws, the bare prefix "skin_" is the key, and everyone in that
// situation shares it.
QString perUser(const QString& prefix)
{
    QString code;
    try {
        if (userCodeFn())
            code = userCodeFn()();
    } catch (...) {
        code.clear();
    }
    return code.isEmpty() ? prefix : prefix + code;
}
} // namespace

// These are functions rather than constants so that the key follows the current user; a key kept
// by a caller would still point to the earlier user after a change.
QString EncryptedLocalStoreUtil::SKIN() { return perUser(QStringLiteral("skin_")); }
QString EncryptedLocalStoreUtil::BCKALPHA() { return perUser(QStringLiteral("bckAlpha_")); }
QString EncryptedLocalStoreUtil::BCKIMG() { return perUser(QStringLiteral("bckImg_")); }
QString EncryptedLocalStoreUtil::FONT() { return perUser(QStringLiteral("font_")); }
QString EncryptedLocalStoreUtil::FONT_SIZE() { return perUser(QStringLiteral("font_size_")); }

void EncryptedLocalStoreUtil::setUserCodeProvider(std::function<QString()> fn)
{
    userCodeFn() = std::move(fn);
}

QString EncryptedLocalStoreUtil::dbPath()
{
    return FilePathUtil::getDBUrl(QStringLiteral("LocalStore.db"));
}

// A null name and a missing row both give empty text, so a caller cannot tell an absent setting
// from one stored as empty.
QString EncryptedLocalStoreUtil::getItem(const QString& name)
{
    if (name.isNull())
        return QStringLiteral("");
    auto rows = SrcDataUtil::findNativeSQL(QStringLiteral("SELECT * FROM LocalStore WHERE key = ?"),
                                           model::LocalStore::staticInfo(), dbPath(), {rt::Value(name)});
    if (!rows || rows->length() == 0)
        return QStringLiteral("");
    auto rec = rows->at(0).as<model::LocalStore>();
    return rec ? rec->value() : QStringLiteral("");
}

void EncryptedLocalStoreUtil::setItem(const QString& name, const QString& value)
{
    if (name.isNull())
        return;
    // Looking the row up first means an existing key is saved through its own record, and a new
    // record is made only when none was found. A null name has already been ignored.
    auto rows = SrcDataUtil::findNativeSQL(QStringLiteral("SELECT * FROM LocalStore WHERE key = ?"),
                                           model::LocalStore::staticInfo(), dbPath(), {rt::Value(name)});
    std::shared_ptr<model::LocalStore> rec;
    if (rows && rows->length() > 0)
        rec = rows->at(0).as<model::LocalStore>();
    if (!rec) {
        rec = std::make_shared<model::LocalStore>();
        rec->setKey(name);
    }
    rec->setValue(value);
    SrcDataUtil::save(*rec, dbPath());
}

// Stores the items in list order, so if a name occurs twice the later value stays.
void EncryptedLocalStoreUtil::setItems(const QList<std::pair<QString, QString>>& items)
{
    rt::sql::Connection& c = LocalSQLConnection::getLocalEntityManager(dbPath()).sqlConnection();
    // Inside a transaction that is already open, the writes join it and none is started here.
    // Whoever opened it decides whether they are committed.
    if (c.inTransaction()) {
        for (const auto& [name, value] : items)
            setItem(name, value);
        return;
    }
    if (items.isEmpty())
        return;
    // the table made (and its statements prepared) before the transaction,
    // so that a rollback cannot take back a table they were prepared on
    getItem(items.front().first);
    // The items are kept together or not at all: an exception from setItem leaves before commit()
    // is reached.
    rt::sql::Transaction t(c);
    for (const auto& [name, value] : items)
        setItem(name, value);
    t.commit();
}

// An empty prefix returns the whole table. The prefix "font_" also finds keys that begin with
// "font_size_", since both start with the same text.
std::shared_ptr<rt::Array> EncryptedLocalStoreUtil::getItemList(const QString& prefix)
{
    if (prefix.isEmpty())
        return SrcDataUtil::findAll(model::LocalStore::staticInfo(), dbPath());
    // The prefix is matched literally: LIKE wildcards in it are escaped.
    QString pattern = prefix;
    // Backslashes must be doubled first; done later, this would also double the ones added in
    // front of % and _. For example, "font_" becomes "font\_" and, with the final %, matches
    // "font_1001" but not "fontX1".
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    pattern.replace(QLatin1Char('%'), QLatin1String("\\%"));
    pattern.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return SrcDataUtil::findNativeSQL(QStringLiteral("SELECT * FROM LocalStore WHERE key LIKE ? ESCAPE '\\' ORDER BY id"),
                                      model::LocalStore::staticInfo(), dbPath(), {rt::Value(pattern + QLatin1Char('%'))});
}

// An empty value means no filter and returns all rows, not just those whose value is empty.
// Otherwise the whole value must be equal.
std::shared_ptr<rt::Array> EncryptedLocalStoreUtil::getItemListByValue(const QString& value)
{
    if (value.isEmpty())
        return SrcDataUtil::findNativeSQL(QStringLiteral("SELECT * FROM LocalStore ORDER BY id"),
                                          model::LocalStore::staticInfo(), dbPath());
    return SrcDataUtil::findNativeSQL(QStringLiteral("SELECT * FROM LocalStore WHERE value = ? ORDER BY id"),
                                      model::LocalStore::staticInfo(), dbPath(), {rt::Value(value)});
}

// Forgets only the provider, so per-user keys fall back to their bare prefix until another is set.
// Stored rows are untouched.
void EncryptedLocalStoreUtil::reset()
{
    userCodeFn() = nullptr;
}
