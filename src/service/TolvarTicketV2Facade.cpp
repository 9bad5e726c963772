#include "service/TolvarTicketV2Facade.h"

#include "entity/PosAccount.h"

using remote::date;
using remote::text;

namespace {

void send(const char* operation, std::vector<rt::Value> args, ResultHandler success, FaultHandler fault)
{
    remote::invoke(TolvarTicketV2Facade::kDestination, QString::fromLatin1(operation), std::move(args),
                   std::move(success), std::move(fault));
}

// The ticket lists of a card on a business day: (serverType, cardNo, bizDate).
void byDay(const char* operation, const QString& serverType, const QString& cardNo, const QDateTime& bizDate,
           ResultHandler success, FaultHandler fault)
{
    send(operation, {text(serverType), text(cardNo), date(bizDate)}, std::move(success), std::move(fault));
}

} // namespace

void TolvarTicketV2Facade::getTickets_PQ1(const QString& serverType, const QString& cardNo, const QDateTime& bizDate,
                                          ResultHandler success, FaultHandler fault)
{
    byDay("getTickets_PQ1", serverType, cardNo, bizDate, std::move(success), std::move(fault));
}

void TolvarTicketV2Facade::getTickets_PQ2(const QString& serverType, const QString& cardNo, const QDateTime& bizDate,
                                          ResultHandler success, FaultHandler fault)
{
    byDay("getTickets_PQ2", serverType, cardNo, bizDate, std::move(success), std::move(fault));
}

void TolvarTicketV2Facade::getTickets_DKQ(const QString& serverType, const QString& cardNo, const QDateTime& bizDate,
                                          ResultHandler success, FaultHandler fault)
{
    byDay("getTickets_DKQ", serverType, cardNo, bizDate, std::move(success), std::move(fault));
}

void TolvarTicketV2Facade::getTickets_JF(const QString& serverType, const QString& cardNo, const QDateTime& bizDate,
                                         ResultHandler success, FaultHandler fault)
{
    byDay("getTickets_JF", serverType, cardNo, bizDate, std::move(success), std::move(fault));
}

void TolvarTicketV2Facade::getTickets_FP(const QString& serverType, const QString& cardNo, ResultHandler success,
                                         FaultHandler fault)
{
    send("getTickets_FP", {text(serverType), text(cardNo)}, std::move(success), std::move(fault));
}

void TolvarTicketV2Facade::getTickets_freeze(const QString& serverType, const QString& cardNo,
                                             ResultHandler success, FaultHandler fault)
{
    send("getTickets_freeze", {text(serverType), text(cardNo)}, std::move(success), std::move(fault));
}

void TolvarTicketV2Facade::useTickets(const std::shared_ptr<model::PosAccount>& account, const QString& ticketsn,
                                      ResultHandler success, FaultHandler fault)
{
    send("useTickets", {remote::rec(account), text(ticketsn)}, std::move(success), std::move(fault));
}

void TolvarTicketV2Facade::strickTickets(qint64 accId, const QString& usercode, ResultHandler success,
                                         FaultHandler fault)
{
    rt::Value id;
    if (!remote::int32(accId, &id)) {
        remote::refuse(kDestination, QStringLiteral("strickTickets"), QStringLiteral("payment line id out of range"),
                       std::move(success), std::move(fault));
        return;
    }
    send("strickTickets", {id, text(usercode)}, std::move(success), std::move(fault));
}

void TolvarTicketV2Facade::unfreeze(double accId, const QString& usercode, ResultHandler success, FaultHandler fault)
{
    send("unfreeze", {rt::Value(QString()), rt::Value(accId), text(usercode)}, std::move(success), std::move(fault));
}
