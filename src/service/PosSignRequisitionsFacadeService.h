#pragma once
// The server's store of bank-card terminal vouchers (PosSignRequisitions).
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "posSignRequisitionsFacadeService" through a new Service.

#include "service/FacadeSupport.h"

namespace model {
class PosSignRequisitions;
}

class PosSignRequisitionsFacadeService {
public:
    static inline const QString kDestination = QStringLiteral("posSignRequisitionsFacadeService");

    // -> 0 not seen before, 1 suspected duplicate, 2 duplicate.
    static void checkDuplicate(const QString& hotelGroupId, const QString& hotelId, const QString& terminalId,
                               const QString& batchNo, const QString& traceNo, const QString& cardNo,
                               const QString& referNo, ResultHandler success = {}, FaultHandler fault = {});
    // -> any non-null answer when stored.
    static void save(const std::shared_ptr<model::PosSignRequisitions>& posSignRequisitions,
                     ResultHandler success = {}, FaultHandler fault = {});
    // The record's filled fields are the filter -> list of PosSignRequisitions.
    static void findPosSignRequisitions(const std::shared_ptr<model::PosSignRequisitions>& posSignRequisitions,
                                        ResultHandler success = {}, FaultHandler fault = {});
};
