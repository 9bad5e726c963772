/*
 * Copies a fixed set of fields from the caller's bill data into a fresh parameter object and hands
 * it to BillUtil::print, leaving the caller's object unchanged. Null data or an option value other
 * than "F" ends the call silently.
 */
#include "view/orderview/BillListPrint.h"

#include "posInterface/BillUtil.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"

namespace views {

void printBillList(const std::shared_ptr<rt::Object>& data)
{
    if (!data ||
        SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("list_print_select")) !=
            QLatin1String("F"))
        return;
    auto params = rt::Object::make();
    // A field that is not named here does not reach the print, so a new one must be added to this
    // list.
    for (const char* name : {"accnt", "tableNo", "tableDesc", "tableDescEn", "pccode", "pcDesc", "pcDescEn", "billNo",
                             "couser", "cashier", "bizDate", "market", "marketDesc", "source", "sourceDesc", "num",
                             "printMode"}) {
        const QString key = QString::fromUtf8(name);
        params->set(key, data->get(key));
    }
    params->set(QStringLiteral("defineCode"), rt::Value(QStringLiteral("801")));
    params->set(QStringLiteral("language"), rt::Value(QStringLiteral("C")));
    bool ok = false;
    const int copies = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::POS_LIST_NUM).toInt(&ok);
    // A stored "3" prints 3 copies, while an empty text, "abc", "0" or "-2" falls back to 1.
    BillUtil::print(ok && copies > 0 ? copies : 1, QStringLiteral("1"), QStringLiteral("801"), QString(), QString(),
                    params, QStringLiteral("C"));
}

} // namespace views
