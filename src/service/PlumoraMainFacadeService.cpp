#include "service/PlumoraMainFacadeService.h"

#include "entity/QRCodeRSDto.h"

using remote::text;

namespace {

enum class Mask { On, Off };

void send(const char* operation, std::vector<rt::Value> args, ResultHandler success, FaultHandler fault,
          Mask mask = Mask::On)
{
    remote::CallOptions options;
    options.busyMask = mask == Mask::On;
    remote::invoke(PlumoraMainFacadeService::kDestination, QString::fromLatin1(operation), std::move(args),
                   std::move(success), std::move(fault), options);
}

std::vector<rt::Value> texts(std::initializer_list<QString> items)
{
    std::vector<rt::Value> out;
    for (const QString& s : items) out.push_back(text(s));
    return out;
}

} // namespace

void PlumoraMainFacadeService::generateLinkQRCode(const QString& hotelGroupId, const QString& hotelId,
                                                  const QString& userCode, ResultHandler success, FaultHandler fault)
{
    send("generateLinkQRCode", texts({hotelGroupId, hotelId, userCode}), std::move(success), std::move(fault),
         Mask::Off);
}

void PlumoraMainFacadeService::generateQRCode(const QString& hotelCode, const QString& cashiers,
                                              const QString& defaultCashier, const QString& ip,
                                              ResultHandler success, FaultHandler fault)
{
    send("generateQRCode", texts({hotelCode, cashiers, defaultCashier, ip}), std::move(success), std::move(fault),
         Mask::Off);
}

void PlumoraMainFacadeService::sendLoginSuccess(const QString& hotelGroupId, const QString& hotelId,
                                                const QString& resFlag,
                                                const std::shared_ptr<model::QRCodeRSDto>& retSuccessDto,
                                                ResultHandler success, FaultHandler fault)
{
    std::vector<rt::Value> args = texts({hotelGroupId, hotelId, resFlag});
    args.push_back(remote::rec(retSuccessDto));
    send("sendLoginSuccess", std::move(args), std::move(success), std::move(fault), Mask::Off);
}

void PlumoraMainFacadeService::updatePlumoraPopAfter(const QString& hotelGroupId, const QString& hotelId,
                                                     const QString& userCode, ResultHandler success,
                                                     FaultHandler fault)
{
    send("updatePlumoraPopAfter", texts({hotelGroupId, hotelId, userCode}), std::move(success), std::move(fault));
}

void PlumoraMainFacadeService::findPlumoraPopByUserCode(const QString& hotelGroupId, const QString& hotelId,
                                                        const QString& userCode, ResultHandler success,
                                                        FaultHandler fault)
{
    send("findPlumoraPopByUserCode", texts({hotelGroupId, hotelId, userCode}), std::move(success), std::move(fault));
}

void PlumoraMainFacadeService::findPlumoraByUserCode(const QString& hotelGroupId, const QString& hotelId,
                                                     const QString& userCode, ResultHandler success,
                                                     FaultHandler fault)
{
    send("findPlumoraByUserCode", texts({hotelGroupId, hotelId, userCode}), std::move(success), std::move(fault));
}

void PlumoraMainFacadeService::getLoginStatus(const QString& hotelCode, const QString& qrCodeId,
                                              ResultHandler success, FaultHandler fault)
{
    send("getLoginStatus", texts({hotelCode, qrCodeId}), std::move(success), std::move(fault), Mask::Off);
}

void PlumoraMainFacadeService::getLinkStatus(const QString& hotelGroupId, const QString& hotelId,
                                             const QString& sceneId, ResultHandler success, FaultHandler fault)
{
    send("getLinkStatus", texts({hotelGroupId, hotelId, sceneId}), std::move(success), std::move(fault), Mask::Off);
}

void PlumoraMainFacadeService::getMobileDownQRCode(const QString& hotelGroupId, const QString& hotelId,
                                                   ResultHandler success, FaultHandler fault)
{
    send("getMobileDownQRCode", texts({hotelGroupId, hotelId}), std::move(success), std::move(fault));
}

void PlumoraMainFacadeService::getMobileLoginQRCode(const QString& hotelGroupId, const QString& hotelId,
                                                    const QString& orvyUrl, const QString& userCode,
                                                    ResultHandler success, FaultHandler fault)
{
    send("getMobileLoginQRCode", texts({hotelGroupId, hotelId, orvyUrl, userCode}), std::move(success),
         std::move(fault));
}
