#pragma once
// System options by catalog and item, read afresh from the local cache for
// the session's hotel group and hotel at every call.

#include "entity/SysOption.h"

#include <QString>

#include <functional>
#include <memory>

class SysOptionUtil {
public:
    using Result = std::function<void(const rt::Value&)>;
    using Fault = std::function<void(const rt::Value&)>;

    static QString getSysOptionByCatalogItem(const QString& catalog, const QString& item);
    static QString getSysOptionString(const QString& catalog, const QString& item);
    static std::shared_ptr<model::SysOption> getSysOption(const QString& catalog, const QString& item);
    static std::shared_ptr<model::SysOption> getSysOption2(const QString& catalog, const QString& item,
                                                           const QString& hotelGroupId, const QString& hotelId);
    // nullopt-like: a null QString when there is no row.
    static QString getSysOptionByCatalogItem2(const QString& catalog, const QString& item,
                                              const QString& hotelGroupId, const QString& hotelId);
    static std::shared_ptr<rt::Array> getSysOptionsByCatalog(const QString& catalog);
    static QString getStringSysOptionByCatalogAndItem(const QString& catalog, const QString& item,
                                                      const QString& defReturn = QStringLiteral("F"));
    static int getIntSysOptionByCatalogAndItem(const QString& catalog, const QString& item, int defReturn = 0);

    // From the local copy: success is called before returning with the
    // option record or null; fault is never called.
    static void findSysOptionByCatalogItem(const QString& catalog, const QString& item, const Result& success,
                                           const Fault& fault = {});
    // Always remote (the installed remote finder).
    static void findSysOptionByCatalogItem2(const QString& catalog, const QString& item, const QString& hotelGroupId,
                                            const QString& hotelId, const Result& success, const Fault& fault = {});

    // The colour of a status from option "sales"/"catering_colors"; a null
    // QString for none.
    static QString getCateringColor(const QString& sta);

    // The remote finders of the system-option facade (installed at start-up).
    struct Remote {
        std::function<void(const QString&, const QString&, Result, Fault)> findSysOptionByCatalogItem1;
        std::function<void(const QString&, const QString&, const QString&, const QString&, Result, Fault)>
            findSysOptionByCatalogItem2;
    };
    static void setRemote(Remote r);

    static void reset();
};
