/*
 * Sends voucher operations to the server through one local helper, send(), which adds the
 * destination and hands over the arguments and callbacks. The public methods differ only in how
 * they pack their arguments: separate texts for the duplicate check, one whole record for storing
 * and searching.
 */
#include "service/PosSignRequisitionsFacadeService.h"

#include "entity/PosSignRequisitions.h"

using remote::text;

namespace {

// Takes args and both callbacks by value and moves them on, so a caller's temporaries travel
// without a further copy here. The operation name goes through fromLatin1 and must stay plain
// ASCII.
void send(const char* operation, std::vector<rt::Value> args, ResultHandler success, FaultHandler fault)
{
    remote::invoke(PosSignRequisitionsFacadeService::kDestination, QString::fromLatin1(operation), std::move(args),
                   std::move(success), std::move(fault));
}

} // namespace

// All seven values are texts, so the compiler does not notice two swapped ones; keep this order in
// step with the declaration.
void PosSignRequisitionsFacadeService::checkDuplicate(const QString& hotelGroupId, const QString& hotelId,
                                                      const QString& terminalId, const QString& batchNo,
                                                      const QString& traceNo, const QString& cardNo,
                                                      const QString& referNo, ResultHandler success,
                                                      FaultHandler fault)
{
    send("checkDuplicate",
         {text(hotelGroupId), text(hotelId), text(terminalId), text(batchNo), text(traceNo), text(cardNo),
          text(referNo)},
         std::move(success), std::move(fault));
}

void PosSignRequisitionsFacadeService::save(const std::shared_ptr<model::PosSignRequisitions>& posSignRequisitions,
                                            ResultHandler success, FaultHandler fault)
{
    send("save", {remote::rec(posSignRequisitions)}, std::move(success), std::move(fault));
}

void PosSignRequisitionsFacadeService::findPosSignRequisitions(
    const std::shared_ptr<model::PosSignRequisitions>& posSignRequisitions, ResultHandler success,
    FaultHandler fault)
{
    send("findPosSignRequisitions", {remote::rec(posSignRequisitions)}, std::move(success), std::move(fault));
}
