#pragma once
// Server address rows (PosIp), the hotel's registration with a POS service,
// station outlet lists (PosStation.pccodes) and outlet ownership (PosPccode.exp3).

#include "entity/PosIp.h"
#include "entity/PosStation.h"
#include "runtime/value/Object.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace model {

// The first cached row of the hotel group and hotel with that code; nullptr when none.
std::shared_ptr<PosIp> findPosIpByCode(const std::vector<std::shared_ptr<PosIp>>& rows, const QString& code,
                                       const QString& hotelGroupId, const QString& hotelId);

// A registration code names a local POS server (begins "LOCAL") or the cloud (contains "CLOUD").
bool isRegistrationCode(const QString& code);
inline bool isCloudCode(const QString& code) { return code.contains(QLatin1String("CLOUD")); }

struct Registration {
    bool ok = false;
    QString serverCode;
    QString serverUrl;
    bool isCloud = false;
    QString message; // the text to show when not ok
};
// From the raw pos_ip rows of the hotel (code at position 3, address at 5);
// rows whose code is no registration code are left out.
Registration resolveRegistration(const rt::Value& rawRows);
// Bills may be opened only with a registration: "" or the text.
QString registrationRequired(const QString& serverCode, const QString& serverUrl);
// The night audit wants exactly one row whose code begins "CLOUD" or "LOCAL".
QString nightAuditRegistrationRefusal(const rt::Value& rawRows);

// The reachability probe address of a cached row; "" when it is not probed
// (no row, an empty address, or one that is not http or https).
QString probeAddress(const PosIp* row);
// Address of a signer's picture on the PMS back end.
QString pmsPictureAddress(const PosIp& pmsRow, const QString& pictureId);

// Settings input checks.
bool acceptsPosAddress(const QString& address); // contains "http" and "pos"
bool acceptsPmsAddress(const QString& address); // contains "http" and "orvy"
inline QString pmsAddressRefusal() { return QStringLiteral("PMS后台地址输入格式不对，请检查"); }
bool acceptsRegistrationCodeInput(const QString& code); // contains "LOCAL" or "CLOUD"
// "http://" + cloud address + "/pos", the cloud address being the first of the
// comma-separated parts of the server's synchronisation properties.
QString remotePosAddress(const QString& syncProperties);
// Whether the host part of an address (after "http://", up to "/pos") differs from the cloud address.
bool addressDiffersFromCloud(const QString& serverIp, const QString& cloudAddress);
inline QString addressMismatchWarning() { return QStringLiteral("该地址与数据库中地址不一致，请及时修改！"); }

// Station outlets: a whole element of the list (default shift) or anywhere in
// the text (reservation, bill and history lists).
bool stationListsOutlet(const QString& pccodes, const QString& pccode);
bool stationTextHasOutlet(const QString& pccodes, const QString& pccode);
QString joinOutlets(const QStringList& codes);

// An outlet (record or plain object) is offered on the station-outlet page
// only when its exp3 is present and equals the registered server code.
bool outletOwnedByServer(const rt::Object& outlet, const QString& serverCode);

} // namespace model
