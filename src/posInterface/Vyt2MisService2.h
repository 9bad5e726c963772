#pragma once
// The bank-card terminal service the checkout creates, one per request:
// the request text of Vyt2MisSt out under the code "303", its reply read
// back into a Vyt2MisSt. A request whose amount field is not 12 digits of a
// positive number of cents is not sent; it ends in "save_sign_faild".
#include "posInterface/PosMisService.h"

class Vyt2MisService2 : public PosMisService {
public:
    static constexpr int kAmountField = 11;   // 0-based place of the amount in the request

    void consumeLow(const QString& request) override;
    void consumeCancel(const QString& request) override;
    std::optional<PosSign> getPosSign(const QString& reply) override;
    std::optional<PosSign> getPosSignRequest(const QString& request) override;
    bool isSuccess(const QString& reply) override;
    bool handlerHook(const QString& reply) override { return isSuccess(reply); }

    // Yuan with two decimals of a whole number of cents; "" when not a number.
    static QString centsToYuan(const QString& cents);

private:
    void start(const QString& request);
};
