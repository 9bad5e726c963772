#pragma once
// The right codes the client checks before a guarded action (see RightsRules.h).

#include <QString>

namespace model::rights {

inline const QString kOrderCreate = QStringLiteral("pos!posOrder!create");
inline const QString kOrder = QStringLiteral("pos!posOrder!order");
inline const QString kOrderOffline = QStringLiteral("pos!posOrder!orderOffline");
inline const QString kOrderDelete = QStringLiteral("pos!posOrder!delete");
inline const QString kOrderWriteOff = QStringLiteral("pos!posOrder!writeOff");
inline const QString kHungBillChange = QStringLiteral("pos!posCashier!SstaChange");
inline const QString kLineDiscount = QStringLiteral("pos!posCashier!pluDsc");
inline const QString kLineFree = QStringLiteral("pos!posCashier!pluEnt");
inline const QString kBillDiscount = QStringLiteral("pos!posCashier!pluAllDsc");
inline const QString kMasterEdit = QStringLiteral("pos!posCashier!masterEdit");
inline const QString kTimeBeginEdit = QStringLiteral("pos!posCashier!timeBeginM");
inline const QString kTimeEndEdit = QStringLiteral("pos!posCashier!timeEndM");
inline const QString kCheckOut = QStringLiteral("pos!posCashier!checkOut");
inline const QString kCheckOutHung = QStringLiteral("pos!posCashier!checkOutS");
inline const QString kCheckRevoke = QStringLiteral("pos!posCashier!checkRe");
inline const QString kCheckRevokeOther = QStringLiteral("pos!posCashier!checkReOth");
inline const QString kCheckRecover = QStringLiteral("pos!posCashier!checkReC");
inline const QString kCheckHang = QStringLiteral("pos!posCashier!checkS");
inline const QString kRevoke = QStringLiteral("pos!posCashier!revoke");
inline const QString kRevokeBatch = QStringLiteral("pos!posCashier!revokeBat");
inline const QString kLink = QStringLiteral("pos!posCashier!link");
inline const QString kChangeTable = QStringLiteral("pos!posCashier!change");
inline const QString kAddInvoice = QStringLiteral("pos!posCashier!addInvoice");
inline const QString kBillPrint = QStringLiteral("pos!posCashier!bill");
inline const QString kReport = QStringLiteral("pos!posCashier!report");
inline const QString kReservation = QStringLiteral("pos!posCashier!res");
inline const QString kReservationOpen = QStringLiteral("pos!posCashier!resOpen");
inline const QString kReservationList = QStringLiteral("pos!posRes!resList");
inline const QString kSoldOut = QStringLiteral("pos!posCashier!access");
inline const QString kGetData = QStringLiteral("pos!posCashier!getData");
inline const QString kAudit = QStringLiteral("pos!posCashier!audit");
inline const QString kSyncUp = QStringLiteral("pos!posCashier!syncUp");
inline const QString kSystemLocal = QStringLiteral("pos!posMode!SystemLocal");
inline const QString kSystemUpdate = QStringLiteral("pos!posSystem!update");

} // namespace model::rights
