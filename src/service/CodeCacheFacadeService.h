#pragma once
// The code-cache facade: the register of cached code tables and their compressed downloads.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "codeCacheFacadeService" through a new Service.

#include "service/FacadeSupport.h"

class CodeCacheFacadeService {
public:
    static inline const QString kDestination = QStringLiteral("codeCacheFacadeService");

    static void findAllCodeCaches(ResultHandler success = {}, FaultHandler fault = {});
    static void findCompressedCache(const QDateTime& modifyDatetime, const QString& entityName, ResultHandler success = {}, FaultHandler fault = {});
    static void findTabToolBarByCondition(const QString& winName, const QString& entityType, const QString& entityPeriod, const QString& entityStatus, const QString& hotelGroupId, const QString& hotelId, ResultHandler success = {}, FaultHandler fault = {});
    static void findLinkTabToolBarByCondition(const QString& winName, const QString& entityType, const QString& entityPeriod, const QString& entityStatus, const QString& hotelGroupId, const QString& hotelId, ResultHandler success = {}, FaultHandler fault = {});
    static void saveCodeCache(const Rec& codeCache /* CodeCache */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCodeCache(const Rec& codeCache /* CodeCache */, ResultHandler success = {}, FaultHandler fault = {});
    static void deleteCodeCache(const Rec& codeCache /* CodeCache */, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeCacheById(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodecacheByCode(const QString& hotelId, const QString& entityName, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeTransaction2(const QString& hotelId, const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeBase(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findTabToolBar(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findSysOption(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeTransaction(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeArticle(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeReason(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeBankcardLink(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findToolbar(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findSysHelp(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeCurrency(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeProfileCardLevel(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findSalesGroup(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findSalesMan(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeRentalShowPeriod(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findPhoneCallno(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findPhoneChargeCode(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findPhoneExtno(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findPhoneParams(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findPhonePeriodDiscount(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findPhoneServiceCode(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeRound(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findCodeCountry(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findSysConstraint(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findSysConstraintRule(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findSysListMeta(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findWorkSheet(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findWorkStatus(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findWorkBtn(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findWorkSheetStatusCfg(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findWorkSheetBtnCfg(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardLevel(const QDateTime& modifyDatetime, ResultHandler success = {}, FaultHandler fault = {});
};

