#pragma once
// The printer facade: printers, print scopes, print servers, stations and kitchen tickets.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "posPrinterFacade" through a new Service.

#include "service/FacadeSupport.h"

class PosPrinterFacade {
public:
    static inline const QString kDestination = QStringLiteral("posPrinterFacade");

    static void getPosDishcardList(const Rec& posDiscard /* PosDishcard */, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosDishCardList(const RecList& posDishCardList /* PosDishcard */, ResultHandler success = {}, FaultHandler fault = {});
    static void getPrinterList(const Rec& printer /* PosPrinter */, ResultHandler success = {}, FaultHandler fault = {});
    static void savePrinter(const Rec& printer /* PosPrinter */, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePrinter(const Rec& printer /* PosPrinter */, ResultHandler success = {}, FaultHandler fault = {});
    static void deletePrinter(const Rec& printer /* PosPrinter */, ResultHandler success = {}, FaultHandler fault = {});
    static void saveSortPrnscope(const Rec& posPrnscope /* PosPrnscope */, const QString& saveType, ResultHandler success = {}, FaultHandler fault = {});
    static void updateStation(const Rec& station /* PosStation */, ResultHandler success = {}, FaultHandler fault = {});
    static void getStationList(const Rec& station /* PosStation */, ResultHandler success = {}, FaultHandler fault = {});
    static void findPosPrnscope(const Rec& posPrnscope /* PosPrnscope */, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosDishcardListBysql(const QString& sql, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosDishcardHistoryListBysql(const QString& sql, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosPserver(const Rec& posPserver /* PosPserver */, ResultHandler success = {}, FaultHandler fault = {});
    static void saveOrUpdatePosPserver(const Rec& posPserver /* PosPserver */, ResultHandler success = {}, FaultHandler fault = {});
    static void deletePosPserver(const Rec& posPserver /* PosPserver */, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosPrnscopeList(const Rec& posPrnscope /* PosPrnscope */, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosVirtualStation(const Rec& posVirtualStation /* PosVirtualStation */, ResultHandler success = {}, FaultHandler fault = {});
    static void savePosVirtualStation(const Rec& posVirtualStation /* PosVirtualStation */, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosVirtualStation(const Rec& posVirtualStation /* PosVirtualStation */, ResultHandler success = {}, FaultHandler fault = {});
    static void deletePosVirtualStation(const Rec& posVirtualStation /* PosVirtualStation */, ResultHandler success = {}, FaultHandler fault = {});
};

