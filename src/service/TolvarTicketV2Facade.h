#pragma once
// The external ticket service (second version) reached through the POS
// server: a member's tickets by kind, and the reversal of a ticket payment.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "tolvarTicketV2Facade" through a new Service (unfreeze alone sends an
// empty text first).

#include "service/FacadeSupport.h"

namespace model {
class PosAccount;
}

class TolvarTicketV2Facade {
public:
    static inline const QString kDestination = QStringLiteral("tolvarTicketV2Facade");

    static void getTickets_PQ1(const QString& serverType, const QString& cardNo, const QDateTime& bizDate,
                               ResultHandler success = {}, FaultHandler fault = {});
    static void getTickets_PQ2(const QString& serverType, const QString& cardNo, const QDateTime& bizDate,
                               ResultHandler success = {}, FaultHandler fault = {});
    static void getTickets_DKQ(const QString& serverType, const QString& cardNo, const QDateTime& bizDate,
                               ResultHandler success = {}, FaultHandler fault = {});
    static void getTickets_JF(const QString& serverType, const QString& cardNo, const QDateTime& bizDate,
                              ResultHandler success = {}, FaultHandler fault = {});
    static void getTickets_FP(const QString& serverType, const QString& cardNo, ResultHandler success = {},
                              FaultHandler fault = {});
    static void getTickets_freeze(const QString& serverType, const QString& cardNo, ResultHandler success = {},
                                  FaultHandler fault = {});
    static void useTickets(const std::shared_ptr<model::PosAccount>& account, const QString& ticketsn,
                           ResultHandler success = {}, FaultHandler fault = {});
    // The payment line's id travels as a 32-bit integer; an id that does not
    // fit is refused on the fault path and nothing is sent.
    static void strickTickets(qint64 accId, const QString& usercode, ResultHandler success = {},
                              FaultHandler fault = {});
    static void unfreeze(double accId, const QString& usercode, ResultHandler success = {}, FaultHandler fault = {});
};
