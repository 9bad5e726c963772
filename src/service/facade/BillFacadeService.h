#pragma once
// The bill-template facade: bill definitions and their rendering on the server.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "billFacadeService" through a new Service.

#include "service/FacadeSupport.h"

class BillFacadeService {
public:
    static inline const QString kDestination = QStringLiteral("billFacadeService");

    static void getBillPrinterByBillCode(const QString& stationCode, const QString& billCode, ResultHandler success = {}, FaultHandler fault = {});
    static void getPdfFormat(const rt::Value& billDataId, const rt::Value& billCode, const rt::Value& listMetaCode, const rt::Value& filterSql, const rt::Value& params, const QString& laguage, ResultHandler success = {}, FaultHandler fault = {});
    static void getBillDefineByCode(const QString& billCode, ResultHandler success = {}, FaultHandler fault = {});
    static void saveToHardDisk(const rt::Value& billDataId, const QString& billCode, const rt::Value& listMetaCode, const rt::Value& filterSql, const rt::Value& params, double startPageIndex, double endPageIndex, const QString& laguage, ResultHandler success = {}, FaultHandler fault = {});
    static void loadData(const rt::Value& object, ResultHandler success = {}, FaultHandler fault = {});
    static void saveData(const rt::Value& object, ResultHandler success = {}, FaultHandler fault = {});
    static void updateData(const rt::Value& object, ResultHandler success = {}, FaultHandler fault = {});
    static void deleteData(const rt::Value& object, ResultHandler success = {}, FaultHandler fault = {});
    static void saveBillSceneLink(const rt::Value& object, ResultHandler success = {}, FaultHandler fault = {});
    static void updateBillSceneLink(const rt::Value& object, ResultHandler success = {}, FaultHandler fault = {});
    static void listBillSceneLink(const rt::Value& sceneCode, ResultHandler success = {}, FaultHandler fault = {});
    static void getXmlFormat(const rt::Value& billDataId, const QString& billCode, const rt::Value& listMetaCode, const rt::Value& filterSql, const rt::Value& params, double startPageIndex, double endPageIndex, const QString& laguage, ResultHandler success = {}, FaultHandler fault = {});
    static void getWordFormat(const rt::Value& billDataId, const rt::Value& billCode, const rt::Value& listMetaCode, const rt::Value& filterSql, const rt::Value& params, const QString& laguage, ResultHandler success = {}, FaultHandler fault = {});
    static void getExcelFormat(const rt::Value& billDataId, const rt::Value& billCode, const rt::Value& listMetaCode, const rt::Value& filterSql, const rt::Value& params, const QString& laguage, ResultHandler success = {}, FaultHandler fault = {});
    static void getSceneCodeList(ResultHandler success = {}, FaultHandler fault = {});
};

