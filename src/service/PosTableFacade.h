#pragma once
// The table facade: outlets, table types, workstations, shifts and the shift choice.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "posTableFacade" through a new Service.

#include "service/FacadeSupport.h"

class PosTableFacade {
public:
    static inline const QString kDestination = QStringLiteral("posTableFacade");

    static void getPosPccode(ResultHandler success = {}, FaultHandler fault = {});
    static void getPosPccodeAll(ResultHandler success = {}, FaultHandler fault = {});
    static void getWorkStation(ResultHandler success = {}, FaultHandler fault = {});
    static void getTableType(ResultHandler success = {}, FaultHandler fault = {});
    static void getCashierData(ResultHandler success = {}, FaultHandler fault = {});
    static void getPosSortAll(const QString& pcCode, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosPluAllBySort(const QString& workStaCode, ResultHandler success = {}, FaultHandler fault = {});
    static void setCashier(const QString& sort, ResultHandler success = {}, FaultHandler fault = {});
};

