#include "shell/UUIDUtil.h"

#include "runtime/storage/SettingsStore.h"

#include <QUuid>

QString UUIDUtil::getUUID()
{
    auto store = rt::SettingsStore::getLocal(QStringLiteral("com.zarvelle.uuid"));
    const QString key = QStringLiteral("comzarvelleuuid");
    QString v = store->value(key).toString();
    if (v.isEmpty()) {
        v = QStringLiteral("IOS-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        store->setValue(key, v);
        store->flush();
    }
    return v;
}
