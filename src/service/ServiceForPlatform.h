#pragma once
// A second, simpler remoting client for a separate platform server whose AMF
// endpoint is `endpoint`. Nothing in the program constructs it; the
// configuration loader only sets its endpoint. It has no request headers, no
// identity and no idle rule, only its own session gate and busy counter
// (whose mask does nothing); every answer stores the server's time stamp.

#include "service/Service.h"

class ServiceForPlatform : public rt::RemoteObject {
public:
    ServiceForPlatform(const QString& destination = {}, ResultHandler successHandler = {},
                       FaultHandler faultHandler = {}, bool useDefaultChannel = true);
    static std::shared_ptr<ServiceForPlatform> create(const QString& destination = {},
                                                      ResultHandler successHandler = {},
                                                      FaultHandler faultHandler = {},
                                                      bool useDefaultChannel = true);

    std::shared_ptr<rt::AsyncToken> call(const QString& operation, std::vector<rt::Value> args = {});

    bool isForceSend = false;
    bool showBusyCursor = true;

    static QString endpoint;
    static bool session_invalid;       // false at start
    static int num;
    static int requestTimeout;         // 30, used by no call
    // The server time (ms) of the last answer; the date helpers of the
    // configuration layer read it as their server time.
    static double lastTimestamp;
    static rt::EventDispatcher& dispatcher();
    static std::shared_ptr<rt::ChannelSet> singletonChannelSet();
    // The unused streaming channel set ("my-streaming-amf").
    static std::shared_ptr<rt::ChannelSet> streamingChannelSet();
    static void reset();

private:
    void countDown();
    void logEvent(const QString& type, const std::shared_ptr<rt::AsyncToken>& token) const;
    ResultHandler successHandler_;
    FaultHandler faultHandler_;
};
