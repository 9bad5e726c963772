#pragma once
// State that one screen produces and others read during a session.

#include <QString>

#include <memory>
#include <optional>

namespace model {
class QRCodeRSDto;
class PosRoleDiscounts;
} // namespace model

class StaticVar {
public:
    static QString cashierCode;        // none
    static QString cashierDescript;    // none
    static bool useSoftKeyBoard;       // false
    // The item list control of the menu browser (held by the screen that
    // owns it; the line operations read its selection).
    static std::shared_ptr<void> foodList;
    static std::shared_ptr<model::QRCodeRSDto> curLinkQRDto;
    static std::shared_ptr<model::PosRoleDiscounts> posRoleDiscounts;
    static QString roleDiscounts;      // "F"
    static QString serverCode;         // ""
    static QString serverUrl;          // ""
    static bool isCloud;               // false
    static bool isLock;                // false
    static QString userCode;           // ""
    // Typed on the lock screen for the re-check; memory only, never stored
    // or traced.
    static QString passWord;           // ""
    static bool payCancel;             // false
    static QString pcrec;              // ""
    static bool socket303;             // false
    static bool hasLoginIn;            // false
    static bool isMultiLanguage;       // false

    // The server base address kept as "orvyPlatformURL" in the per-user
    // store "nolt_pc": nothing when the store has none or an empty text.
    static std::optional<QString> orvyPlatformURL();
    static void setOrvyPlatformURL(const QString& url);

    static void reset();
};
