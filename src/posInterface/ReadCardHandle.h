#pragma once
// One member-card read through the local interface service (code "208"):
// the read kind "4" on port "1" at 115200 baud, sector "4" with the sector
// key of the workstation setting SECTOR_KEY_SETTING (default
// DEFAULT_SECTOR_KEY). The callback gets the card number part of the card
// text once, and is not called when the read fails; every read ends by
// removing "208" (the close frame). Notices go to CusAlertCore.
//
// Neither the key nor the card text reaches the trace. A key setting that is
// not 12 hexadecimal digits makes no request at all.
#include <QString>

#include <functional>

class ReadCardHandle {
public:
    using DealFunction = std::function<void(const QString& card)>;

    static inline const QString SECTOR_KEY_SETTING = QStringLiteral("memcard_sector_key");
    static inline const QString DEFAULT_SECTOR_KEY = QStringLiteral("5A17C3E90B4D");
    // The host text of the card service that means "no card service here".
    static inline const QString NO_SERVICE = QStringLiteral("JUSK");
    static inline const QString NO_SERVICE_NOTICE = QStringLiteral("请先去dorvane中配置好会员卡");
    static inline const QString NOTICE_TITLE = QStringLiteral("系统提示");

    // Starts one read; replaces the callback of an earlier read of this class.
    static void readPhysicCard(DealFunction dealFunction);
    // The third comma-separated field, unless the text has fewer than three
    // fields or an empty fourth one: then the whole text.
    static QString cardNumberPart(const QString& cardText);
    // The sector key of the setting, or nothing when it is not 12 hex digits.
    static QString sectorKey();
    // Queues the read request; false when the key setting is unusable.
    static bool sendRead();
    static void reset();
};

// The same read without notices; the callback gets the whole card text
// (a null text when a "SUCCESS" reply has no card field).
class ReadCardHandleAuto {
public:
    using DealFunction = ReadCardHandle::DealFunction;
    static void readPhysicCard(DealFunction dealFunction);
    static void reset();
};
