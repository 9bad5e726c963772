#include "shell/QrLoginPoller.h"

#include "runtime/time/Timer.h"
#include "runtime/value/ByteArray.h"
#include "entity/QRCodeRSDto.h"
#include "service/Service.h"

QrLoginPoller::QrLoginPoller()
{
    calls_.generateQRCode = [](const QString& hotel, const QString& ips, Answer ok, Fault fail) {
        auto s = Service::create(kDestination, [ok](rt::ResultEvent& e) { ok(e.result()); },
                                 [fail](rt::FaultEvent*) { fail(); });
        s->showBusyCursor = false;
        s->call(QStringLiteral("generateQRCode"),
                {rt::Value(hotel), rt::Value(QStringLiteral("")), rt::Value(QStringLiteral("")), rt::Value(ips)});
    };
    calls_.getLoginStatus = [](const QString& hotel, const QString& id, Answer ok, Fault fail) {
        auto s = Service::create(kDestination, [ok](rt::ResultEvent& e) { ok(e.result()); },
                                 [fail](rt::FaultEvent*) { fail(); });
        s->showBusyCursor = false;
        s->call(QStringLiteral("getLoginStatus"), {rt::Value(hotel), rt::Value(id)});
    };
}

void QrLoginPoller::sendLoginSuccess(const QString& hotelGroupId, const QString& hotelId, const rt::Value& dto)
{
    auto s = Service::create(kDestination);
    s->showBusyCursor = false;
    s->call(QStringLiteral("sendLoginSuccess"),
            {rt::Value(hotelGroupId), rt::Value(hotelId), rt::Value(QStringLiteral("0")), dto});
}

QrLoginPoller::~QrLoginPoller()
{
    stop();
}

void QrLoginPoller::stop()
{
    ++chain_;
    if (timer_)
        rt::clearTimeout(timer_);
    timer_ = 0;
}

void QrLoginPoller::fetch(const QString& hotelCode)
{
    stop();
    const int chain = chain_;
    hotelCode_ = hotelCode;
    std::weak_ptr<int> alive = alive_;
    auto failed = [this, alive, chain] {
        if (alive.expired() || chain != chain_)
            return;
        if (onCaption)
            onCaption(QStringLiteral("酒店二维码获取失败"));
    };
    if (!calls_.generateQRCode)
        return;
    calls_.generateQRCode(
        hotelCode.trimmed(), ipsProvider ? ipsProvider() : QString(),
        [this, alive, chain, failed](const rt::Value& v) {
            if (alive.expired() || chain != chain_)
                return;
            const auto dto = model::QRCodeRSDto::fromAnswer(v);
            const auto bytes = dto ? dto->qrCodeByte() : nullptr;
            if (!bytes || bytes->length() == 0)
                return failed();
            qrCodeId = dto->qrcodeId();
            if (onImage && !onImage(bytes->data()))
                return failed();
            if (onCaption)
                onCaption(QStringLiteral("综合收银扫码登录"));
            askLater(chain);
        },
        failed);
}

void QrLoginPoller::askLater(int chain)
{
    if (chain != chain_)
        return;
    if (timer_)
        rt::clearTimeout(timer_); // one pending request per chain
    std::weak_ptr<int> alive = alive_;
    timer_ = rt::setTimeout([this, alive, chain] {
        if (alive.expired())
            return;
        timer_ = 0;
        ask(chain);
    }, kPollMs);
}

void QrLoginPoller::ask(int chain)
{
    if (chain != chain_ || qrCodeId.isEmpty() || !calls_.getLoginStatus)
        return;
    std::weak_ptr<int> alive = alive_;
    calls_.getLoginStatus(
        hotelCodeNow ? hotelCodeNow() : hotelCode_, qrCodeId,
        [this, alive, chain](const rt::Value& v) {
            if (!alive.expired())
                onStatus(chain, v);
        },
        [this, alive, chain] {
            if (alive.expired() || chain != chain_)
                return;
            if (onCaption)
                onCaption(QStringLiteral("登录失败，请切换酒店代码后重试."));
        });
}

void QrLoginPoller::onStatus(int chain, const rt::Value& v)
{
    if (chain != chain_)
        return;
    retSuccessDto = v;
    const auto dto = model::QRCodeRSDto::fromAnswer(v);
    if (!dto || !dto->concerns(qrCodeId))
        return askLater(chain);
    const QString status = dto->status();
    if (status == QLatin1String("new")) {
        if (onCaption)
            onCaption(QStringLiteral("未查询到扫码记录，请用账号登录."));
        return;
    }
    if (status == QLatin1String("scan")) {
        if (onImage)
            onImage(QByteArray());
        return askLater(chain);
    }
    if (status == QLatin1String("authFailed")) {
        if (onMessage)
            onMessage(QStringLiteral("未找到微信账号关联记录，请用账号登录."), QStringLiteral("提示"));
        return;
    }
    if (status == QLatin1String("success")) {
        if (onConfirmed)
            onConfirmed(dto->userCode().toUpper());
        return;
    }
    askLater(chain);
}
