#pragma once
// The destinations the test POS server answers, each installed from its own file.

#include <QByteArray>
#include <QString>

namespace fake {
class PosServer;
class PosDatabase;
}

namespace fake::destinations {

void installSsoAppFacade(PosServer& s);           // ssoAppFacadeService
void installPlumoraMainFacade(PosServer& s);      // plumoraMainFacadeService (QR login)
void installPosTableFacade(PosServer& s);         // posTableFacade
void installPosResFacade(PosServer& s);           // posResFacade
void installPosMasterFacade(PosServer& s);        // posMasterFacade
void installPosPluFacade(PosServer& s);           // posPluFacade
void installPosSystemFacade(PosServer& s);        // posSystemFacade
void installPosPrinterFacade(PosServer& s);       // posPrinterFacade
void installCodeCacheFacade(PosServer& s);        // codeCacheFacadeService
void installSysOptionFacade(PosServer& s);        // sysOptionFacadeService
void installPosRoleDiscountsFacade(PosServer& s); // posRoleDiscountsFacade
void installWorkStationStatusFacade(PosServer& s); // workStationStatusFacadeService
void installPosServerVersionAutoUpdateFacade(PosServer& s); // posServerVersionAutoUpdateFacade
void installPosSignRequisitionsFacade(PosServer& s); // posSignRequisitionsFacadeService (terminal vouchers)
void installTolvarTicketV2Facade(PosServer& s);     // tolvarTicketV2Facade (tickets)
void installBillFacade(PosServer& s);               // billFacadeService (bill printers, rendered bills)
void installPosCodeFacade(PosServer& s);          // posCodeFacade
void installPosSycFacade(PosServer& s);           // posSycFacade
void installPayformsHandlers(PosServer& s);       // payments: posting, cancelling, detail views
void installLineops2Handlers(PosServer& s);       // line operations: cooking, kitchen messages, write-off, transfer, copy
void installDiscountHandlers(PosServer& s);       // whole-bill discounts, supervisor checks, payments
void installCheckoutHandlers(PosServer& s);       // posMasterFacade, posPluFacade: totals, payments, revoke
void installLineopsHandlers(PosServer& s);        // posPluFacade: the line operations
void installHeaderHandlers(PosServer& s);         // the bill header's lookups, invoice records and links
void installPaytermHandlers(PosServer& s);        // posPluFacade.createQrCode (payment QR codes)
// The payment QR picture the gateway makes for a bill, amount and channel (a PNG).
QByteArray paymentQrPicture(const QString& accnt, const QString& money, const QString& channel);
void installStagedHandlers(PosServer& s);         // posPluFacade: open dishes, timed dishes, staged orders
void installPayrestHandlers(PosServer& s);        // reservation deposits, customer-firm coupons
void installCorestHandlers(PosServer& s);         // posMasterFacade: the linked-bills list of the order screen
void installMember2Handlers(PosServer& s);        // member points, coupons, pay codes, two-account cards
void installMemberHandlers(PosServer& s);         // member cards: Pyrn search, card accounts, stored-value postings
void installHotelHandlers(PosServer& s);          // hotel accounts: transfer targets, folios, AR accounts and signers
void installBatchHandlers(PosServer& s);          // posPluFacade: the batch screen's operations on several lines
void installFastFoodHandlers(PosServer& s);       // the counter's and the mall's bills: tables, quantities taken back
void installSettingsHandlers(PosServer& s);       // the settings module: cloud properties, address rows, limits, stations
void installBillListHandlers(PosServer& s);      // posResFacade: the bill list's headers
void installReservationHandlers(PosServer& s);   // reservations: the day's list, one by id, registration
void installHistoryHandlers(PosServer& s);        // invoices, generic lists, closed-day bills, split, kitchen tickets
void installShiftCloseHandlers(PosServer& s);     // posResFacade.getShiftCloseList: the six shift-close reports
void installCouponHandlers(PosServer& s);         // coupon write-offs, the audit preparation, report definitions
void installTicketMemberHandlers(PosServer& s);   // cardFacadeService: the member behind a ticket card
void installScanPayHandlers(PosServer& s);        // scan-payment records and their check
void installQuickCashierHandlers(PosServer& s);   // the quick cashier: the header's salesman kept with its card
void installNightAuditHandlers(PosServer& s);     // the night audit, the cloud upload, the local server's downloads
void installPmsQueryHandlers(PosServer& s);       // the property-management query: linked folios, own cards, yearly sales
void installGuestSpecialsHandlers(PosServer& s);  // posMasterFacade.getGuestSpecials: a profile's special requests
// Wraps the handlers above: installed last.
void installLineBatchRules(PosServer& s);         // every operation on several lines: whole-number ids, one transaction
// The demo switch --terminal-posting-fault: "before-writing" or
// "after-writing" (false for another mode).
bool installTerminalPostingFault(PosServer& s, const QString& mode);
void installPostingRules(PosServer& s);           // deposits and coupons used once posted; a coupon settles a bill
// The server procedures clients CALL through updateDataBySql.
void installProcedures(PosDatabase& db);

inline void installAll(PosServer& s)
{
    installSsoAppFacade(s);
    installPlumoraMainFacade(s);
    installPosTableFacade(s);
    installPosResFacade(s);
    installPosMasterFacade(s);
    installPosPluFacade(s);
    installPosSystemFacade(s);
    installPosPrinterFacade(s);
    installCodeCacheFacade(s);
    installSysOptionFacade(s);
    installPosRoleDiscountsFacade(s);
    installWorkStationStatusFacade(s);
    installPosServerVersionAutoUpdateFacade(s);
    installPosSignRequisitionsFacade(s);
    installTolvarTicketV2Facade(s);
    installBillFacade(s);
    installPosCodeFacade(s);
    installPosSycFacade(s);
    installPayformsHandlers(s);
    installLineops2Handlers(s);
    installDiscountHandlers(s);
    installCheckoutHandlers(s);
    installLineopsHandlers(s);
    installHeaderHandlers(s);
    installPaytermHandlers(s);
    installStagedHandlers(s);
    installPayrestHandlers(s);
    installCorestHandlers(s);
    installMember2Handlers(s);
    installMemberHandlers(s);
    installHotelHandlers(s);
    installBatchHandlers(s);
    installFastFoodHandlers(s);
    installSettingsHandlers(s);
    installBillListHandlers(s);
    installReservationHandlers(s);
    installHistoryHandlers(s);
    installShiftCloseHandlers(s);
    installCouponHandlers(s);
    installTicketMemberHandlers(s);
    installScanPayHandlers(s);
    installQuickCashierHandlers(s);
    installNightAuditHandlers(s);
    installPmsQueryHandlers(s);
    installGuestSpecialsHandlers(s);
    installLineBatchRules(s);
    installPostingRules(s);
}

} // namespace fake::destinations
