#pragma once
// The workstation settings: named texts kept as rows of "LocalStore.db".
// Values are plain text; keys and values travel as bound parameters.

#include "entity/Record.h"

#include <QString>

#include <memory>

namespace model {

#define MODEL_FIELDS_LocalStore(F)              \
    F(Text, id, setId, absent, model::Id)       \
    F(Text, key, setKey)                        \
    F(Text, value, setValue)

class LocalStore : public Record {
    MODEL_RECORD(LocalStore, Record, "", MODEL_FIELDS_LocalStore)
};

} // namespace model

class EncryptedLocalStoreUtil {
public:
    static const QString LAST_GROUP_CODE;
    static const QString HOTEL_OR_GROUP_CODE;
    static const QString DB_BUILD_FLAG;
    static const QString LAST_IS_TRAIN;
    static const QString IS_KEY_BOARD;
    static const QString IS_HOTEL;
    static const QString IS_KUAICAN;
    static const QString KAICAN_PCCODE;
    static const QString IS_AUTO_KC;
    static const QString IS_AUTO_RD;
    static const QString NOT_ARROW_ORDER;
    static const QString TPMAP_AUTO_REFRESH;
    static const QString TPMAP_REFRESH_TIME;
    static const QString KAICAN_ORDER_NUM;
    static const QString POS_LIST_NUM;
    static const QString POS_BILL_NUM;
    static const QString IS_TOUCH_ORDER;
    static const QString IS_USER_OWNER_KEYBORD;
    static const QString PLU_COLUMNS;
    static const QString AUTO_READ_CARD_MODE;
    static const QString IDLE_TIMES;
    static const QString PRINTER;
    static const QString FLASHPRINT;
    static const QString NOBORDER;
    // The public key (PEM, or base64 of the 32 raw Ed25519 key bytes) that
    // a downloaded installer's signature must check against; empty means
    // no installer is started.
    static const QString UPDATE_PUBLIC_KEY;
    // The address of the product web site that the home screen's version
    // line opens; empty means the built-in site.
    static const QString PRODUCT_SITE;

    // Per-user keys: prefix + user code, or the bare prefix when no user
    // code is known.
    static QString SKIN();
    static QString BCKALPHA();
    static QString BCKIMG();
    static QString FONT();
    static QString FONT_SIZE();
    // Tells the per-user keys who the user is (the session installs it).
    static void setUserCodeProvider(std::function<QString()> fn);

    // The value stored under name; "" when name is absent or has no row; a
    // value stored as absent reads back absent.
    static QString getItem(const QString& name);
    static void setItem(const QString& name, const QString& value);
    // Several items written in one transaction: one wait for the disk
    // instead of one per item, and all of them or none.
    static void setItems(const QList<std::pair<QString, QString>>& items);
    static std::shared_ptr<rt::Array> getItemList(const QString& prefix);
    static std::shared_ptr<rt::Array> getItemListByValue(const QString& value);

    // The database name handed to the connection registry.
    static QString dbPath();
    static void reset();
};
