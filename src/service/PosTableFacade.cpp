/*
 * Forwards table and outlet requests as single remote calls, with no arguments or one text. The
 * results are not cached here, so a repeated call asks the server again.
 */
#include "service/PosTableFacade.h"

void PosTableFacade::getPosPccode(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosPccode"), {}, std::move(success), std::move(fault));
}

void PosTableFacade::getPosPccodeAll(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosPccodeAll"), {}, std::move(success), std::move(fault));
}

void PosTableFacade::getWorkStation(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getWorkStation"), {}, std::move(success), std::move(fault));
}

void PosTableFacade::getTableType(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getTableType"), {}, std::move(success), std::move(fault));
}

// The one call in this class that passes its own CallOptions, with both flags false; the others
// take the defaults of remote::invoke. Keep the options when editing, or the call falls back to
// those defaults.
void PosTableFacade::getCashierData(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCashierData"), {}, std::move(success), std::move(fault), remote::CallOptions{false, false});
}

void PosTableFacade::getPosSortAll(const QString& pcCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosSortAll"), {remote::text(pcCode)}, std::move(success), std::move(fault));
}

// The text sent is workStaCode, although the operation's name speaks of a sort.
void PosTableFacade::getPosPluAllBySort(const QString& workStaCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosPluAllBySort"), {remote::text(workStaCode)}, std::move(success), std::move(fault));
}

// The choice is passed as the text in sort, not as a number.
void PosTableFacade::setCashier(const QString& sort, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("setCashier"), {remote::text(sort)}, std::move(success), std::move(fault));
}

