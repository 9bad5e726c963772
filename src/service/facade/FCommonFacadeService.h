#pragma once
// The server's generic list service: rows of a list definition (a list-meta
// code) with an optional SQL filter, rows of a server function, rows of a SQL
// text. Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call to
// "superFCommonFacadeService" through a new Service. Defaulted arguments are
// still sent; the two list-meta operations raise no busy mask and send the
// hotel ids as numbers.

#include "service/FacadeSupport.h"

class FCommonFacadeService {
public:
    static inline const QString kDestination = QStringLiteral("superFCommonFacadeService");

    static void findBizObjBySyslistMetaCode(qint64 hotelGroupId, qint64 hotelId, const QString& sysListMetaCode,
                                            const QString& currentPage = QStringLiteral("1"),
                                            const QString& pageSize = QStringLiteral("0"),
                                            const QString& filterSql = QStringLiteral(""), ResultHandler success = {},
                                            FaultHandler fault = {});
    // A null filter travels unset.
    static void listBySyslistMeta(qint64 hotelGroupId, qint64 hotelId, const QString& sysListMetaCode,
                                  const QString& filterSql = QString(), ResultHandler success = {},
                                  FaultHandler fault = {});
    static void listByFunction(const QString& functionName, const RecList& params, ResultHandler success = {},
                               FaultHandler fault = {});
    static void listBySql(const QString& sql, ResultHandler success = {}, FaultHandler fault = {});

};
