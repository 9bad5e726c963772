#pragma once
// The fan and membership service reached through the POS server: the QR
// codes of the quick login and of the operator's account binding, their
// states, and the note that the binding prompt was handled.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "plumoraMainFacadeService" through a new Service. The QR and status
// calls go without the busy mask.

#include "service/FacadeSupport.h"

namespace model {
class QRCodeRSDto;
}

class PlumoraMainFacadeService {
public:
    static inline const QString kDestination = QStringLiteral("plumoraMainFacadeService");

    static void generateLinkQRCode(const QString& hotelGroupId, const QString& hotelId, const QString& userCode,
                                   ResultHandler success = {}, FaultHandler fault = {});
    static void generateQRCode(const QString& hotelCode, const QString& cashiers, const QString& defaultCashier,
                               const QString& ip, ResultHandler success = {}, FaultHandler fault = {});
    static void sendLoginSuccess(const QString& hotelGroupId, const QString& hotelId, const QString& resFlag,
                                 const std::shared_ptr<model::QRCodeRSDto>& retSuccessDto, ResultHandler success = {},
                                 FaultHandler fault = {});
    static void updatePlumoraPopAfter(const QString& hotelGroupId, const QString& hotelId, const QString& userCode,
                                      ResultHandler success = {}, FaultHandler fault = {});
    static void findPlumoraPopByUserCode(const QString& hotelGroupId, const QString& hotelId,
                                         const QString& userCode, ResultHandler success = {},
                                         FaultHandler fault = {});
    static void findPlumoraByUserCode(const QString& hotelGroupId, const QString& hotelId, const QString& userCode,
                                      ResultHandler success = {}, FaultHandler fault = {});
    static void getLoginStatus(const QString& hotelCode, const QString& qrCodeId, ResultHandler success = {},
                               FaultHandler fault = {});
    static void getLinkStatus(const QString& hotelGroupId, const QString& hotelId, const QString& sceneId,
                              ResultHandler success = {}, FaultHandler fault = {});
    static void getMobileDownQRCode(const QString& hotelGroupId, const QString& hotelId, ResultHandler success = {},
                                    FaultHandler fault = {});
    static void getMobileLoginQRCode(const QString& hotelGroupId, const QString& hotelId, const QString& orvyUrl,
                                     const QString& userCode, ResultHandler success = {}, FaultHandler fault = {});
};
