#pragma once
// What "config.xml" in the program folder says, and the workstation mode
// flags that the login later replaces from the workstation settings.

#include <QString>

#include <functional>
#include <memory>

namespace rt::sql {
class Connection;
}

class LoadConfig {
public:
    // Current layout
    static QString orvyContext;        // "pos"
    static QString orvyLoginContext;   // none
    static QString orvyFileService;    // none
    static double defaultMinSpeed;     // 5 (KB/s), NaN when the file's text is not a number
    static bool isTrain;               // false
    static QString isUseKeyBoard;      // "F"
    static QString isHotel;            // "T"
    static QString isKc;               // "F"
    static QString kcPccode;           // "100"
    static QString isSC;               // "F"
    static QString updateXMLPath;      // none; "debug" marks a debug build
    static QString orvyPlatformURL;    // none
    static QString orvyServerURL;      // none
    // Read, without effect
    static QString isCloud;
    static QString tableMapRefresh;
    static QString orvyPlatformContext;
    static QString demo;

    // Mode flags the file does not set
    static QString isAutoKc;
    static QString isNotArrowOrder;
    static QString isAutoControlKc;
    static QString isAutoIntervalKc;
    static QString isAutoControlHotel;
    static QString isAutoIntervalHotel;
    static QString isAutoControlPmsInfo;
    static QString isAutoIntervalPmsInfo;
    static QString isWM;

    // Default hosts of the local interface service
    static QString printserver;
    static QString cardserver;
    static QString doorcardserver;
    static QString memcardserver;
    static QString pos303;

    // Older layout: fields read and not used elsewhere
    static QString phoneServerHost;
    static QString phoneServerPort;
    static QString phoneCode;
    static QString folder;
    static QString type;
    static QString tacode;
    static QString tacodeOther;
    static QString folioComm;
    static QString levelComm;

    // The connection to "ServerUrl.db"; none when it cannot be written.
    static std::shared_ptr<rt::sql::Connection> serverUrlConn();
    static void setServerUrlConn(std::shared_ptr<rt::sql::Connection> c);

    // Reads config.xml. Throws std::runtime_error when the file is missing,
    // unreadable or not well-formed XML (only the HTTP idle time-out has
    // been set then, and the callback is not called).
    static void load(const std::function<void()>& callback = {});

    // Restores every field to its value before loading (tests).
    static void reset();
};
