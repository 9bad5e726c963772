#pragma once
// The QR-code login of the login panel: fetches a login QR code for a hotel
// code and asks for its status once a second, one chain of requests at a
// time, until the code is scanned and confirmed, refused, or the panel goes
// away.

#include "runtime/value/Value.h"

#include <QString>

#include <functional>
#include <memory>

class QrLoginPoller {
public:
    using Answer = std::function<void(const rt::Value&)>;
    using Fault = std::function<void()>;
    struct Calls {
        std::function<void(const QString& hotelCode, const QString& ips, Answer, Fault)> generateQRCode;
        std::function<void(const QString& hotelCode, const QString& qrCodeId, Answer, Fault)> getLoginStatus;
    };
    static inline const QString kDestination = QStringLiteral("plumoraMainFacadeService");
    static constexpr int kPollMs = 1000;

    QrLoginPoller();
    ~QrLoginPoller();

    // Tells the fan service that the scanned code logged in ("0": success).
    static void sendLoginSuccess(const QString& hotelGroupId, const QString& hotelId, const rt::Value& dto);

    // The remote calls (the fan-service facade unless replaced).
    void setCalls(Calls c) { calls_ = std::move(c); }

    // Starts a new chain for the code; any earlier chain ends.
    void fetch(const QString& hotelCode);
    // Ends the chain in progress.
    void stop();
    bool polling() const { return timer_ != 0; }

    QString qrCodeId;
    rt::Value retSuccessDto;

    // What the panel shows and does.
    std::function<void(const QString&)> onCaption;
    // Shows the picture of the bytes (empty: removes it); false when the
    // bytes are not a picture, and then no status is asked for.
    std::function<bool(const QByteArray&)> onImage;
    std::function<void(const QString& upperUserCode)> onConfirmed;
    std::function<void(const QString& text, const QString& title)> onMessage;
    // The workstation's IPv4 addresses sent with the fetch.
    std::function<QString()> ipsProvider;
    // The hotel code the status requests name (the code input as it stands;
    // empty: the code of the fetch).
    std::function<QString()> hotelCodeNow;

private:
    void askLater(int chain);
    void ask(int chain);
    void onStatus(int chain, const rt::Value& v);

    Calls calls_;
    QString hotelCode_;
    int chain_ = 0;
    unsigned timer_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
