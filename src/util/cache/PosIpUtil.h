#pragma once
// Menu, code lists, payment codes, cooking requirements and server rows,
// answered from the local cache for the session's hotel group and hotel.
// Every query gives a list of new records, or nullptr when no row matched
// (except where said).

#include "entity/PosOrder.h"
#include "runtime/value/Array.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace model {
class PosIp;
}

class PosIpUtil {
public:
    using List = std::shared_ptr<rt::Array>;

    static std::shared_ptr<model::PosIp> getPosIpByCode(const QString& code);
    static List getPosIp();
    static List getCodeBaseByParentCode(const QString& parentCode);
    static List getCodeBaseByParentCodePad(const QString& parentCode);
    static List getPosRemarks();

    static List getPosNotesByPccode(const QString& pccode);
    static List getPosSortAll();
    static List getPosSortAllByPccode(const QString& pccode);
    static List getPosSortAllByPccodePad(const QString& pccode);
    static List getPosSortAllByPccodeNote(const QString& noteCodes);
    static List getPosSortAllByPccodeNotePad(const QString& noteCodes);

    static List getPosPluAllByCode(const QString& sortCode);
    static List getPosPluAllByCodePad(const QString& sortCode);
    static List getPosPluAllByCodeInit(const QStringList& sortCodes);
    static List getPosPluAllByCodeRealitionPccode(const QString& pccode);
    static List getPosPluAllByCodeInitPad(const QStringList& sortCodes, const QString& pccode);
    static List getPosPluAllRecommend(bool pad);
    static List getPosPluAllRecommendBySort(bool pad, const QStringList& sortCodes);
    static List getPosPluAllManyPriceInfoByAccnt(const QString& mainCode);
    static List getPpluConddtls(const QString& code);

    static List getCodeTranSaction();
    static List getCodeTranSactionByCode(const QString& code);
    static List getCodeTranSactionByCatPosting(const QString& catPosting);

    // Never nullptr.
    static List getCondstDto();
    static List getCondstRealitonSortCodeDto(int serveType, const QString& itemCode, const QString& sortCode);
    static List getCondst1();
    static List getCondst2(const QString& condstCode);
    static List getCondst3();
    static List getPosPccodeInfoByAccnt(const QString& pccode);
};

// The staged order of the table-less ordering screen.
class LocalPlu {
public:
    static std::vector<std::shared_ptr<model::PosOrder>> list;
    static QString codes;
    static QString descs;
    static QString remark;
    static void reset();
};
