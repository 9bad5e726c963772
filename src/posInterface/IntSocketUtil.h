#pragma once
// The client of the local interface service: one connection per service
// address and command code, one queue of requests paced 100 ms apart on the
// runtime clock, every reply routed by its code to the handler registered
// for it, and connection failures as IntServerEvent on dispatcher().
//
// - A socket that replaces an earlier one of its address closes the old one.
// - Every complete frame of a read is cut at once; a partial frame waits.
// - A frame that breaks the framing (see IntFrameReader) closes its
//   connection and is reported like an I/O error.
// - The trace names the code and the address of a request, never its fields:
//   card keys and card data travel in them.
#include "posInterface/IntSocket.h"
#include "runtime/events/EventDispatcher.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

class IntSocketUtil {
public:
    IntSocketUtil() = delete;

    static inline const QString SCAN = QStringLiteral("101");
    static inline const QString HJZX = QStringLiteral("105");
    static inline const QString DZFP = QStringLiteral("106");
    static inline const QString PRINT = QStringLiteral("107");
    static inline const QString DOORCARD = QStringLiteral("206");
    static inline const QString MEMCARD = QStringLiteral("208");
    static inline const QString POLICE = QStringLiteral("210");
    static inline const QString FUZHU = QStringLiteral("212");
    static inline const QString POS303 = QStringLiteral("303");

    static inline const QString SYS_CARD_SERVER = QStringLiteral("fserver_scan");
    static inline const QString SYS_CRS_HJZX = QStringLiteral("fserver_hjzx");
    static inline const QString SYS_DZFP = QStringLiteral("fserver_dzfp");
    static inline const QString SYS_PRINT_SERVER = QStringLiteral("fserver_print");
    static inline const QString SYS_DOOR_SERVER = QStringLiteral("fserver_doorcard");
    static inline const QString SYS_MEMBERCARD_SERVER = QStringLiteral("fserver_membercard");
    static inline const QString SYS_PS_SERVER = QStringLiteral("fserver_ps");
    static inline const QString SYS_FUZHU = QStringLiteral("fserver_fuzhu");
    static inline const QString SYS_POS303 = QStringLiteral("pos_ip_303");
    static inline const QString SYS_CATALOG = QStringLiteral("interface");
    static inline const QString SPLIT_CHAR = QStringLiteral("|");

    // The notice for a request with a "|" in a field.
    static inline const QString BAR_REFUSED =
        QStringLiteral("数据中禁止使用\"|\"符号，请先检查，或联系系统管理员!");
    // Sent on dispatcher() when the peer ends a connection: this + the code.
    static inline const QString CLOSE = QStringLiteral("INTSERVER_CLOSE");

    static constexpr int kDefaultPort = 20189;
    static constexpr int kConnectTimeoutMs = 5000;
    static constexpr int kPaceMs = 100;

    using Handler = std::function<void(const QString& body)>;

    // Request builders (a field holding "|" refuses the request whole).
    static void scanIdCard(const QString& type, const QString& count, const QString& workstation,
                           const QString& usercode, const QString& groupid, const QString& rmno,
                           const QString& masterid);
    static void scanIdCardPic(const QString& type, const QString& idno);
    static void huJiaoZhongXin();
    static void getDZFP(const QString& company, const QString& accnt, const QString& money, const QString& kind);
    static void printReport(const QString& hotelGroupId, const QString& hotelId, const QString& workStationId,
                            const QString& userCode, const QString& reportCode, const QString& listMetaCode,
                            const QString& filterSql, const QJsonObject& paramMap);
    // True when the request was queued (false: refused for a "|").
    static bool printBill(const QString& hotelGroupId, const QString& hotelId, const QString& workStationId,
                          const QString& workStationCode, const QString& userCode, const QString& billDataId,
                          const QString& billCode, const QString& listMetaCode, const QString& filterSql,
                          const QJsonObject& params, const QString& laguage, const QString& printCount);
    static void printFile(const QByteArray& data);
    static void printFile2(const QString& primaryPrinterName, const QString& backupPrinterName,
                           const QString& printCount, const QByteArray& data);
    // arrDate and depDate as "yyyyMMddHHmmss" are built by the caller's dates.
    static void doorCard(const QString& handerType, const QString& rmno, const QString& lockNo,
                         const QString& card_type, const QDateTime& arrDate, const QDateTime& depDate,
                         const QString& guestName);
    static void memCard(const QString& handerType, const QString& port, const QString& rate, const QString& sector,
                        const QString& pwd, const QString& data, const QString& ksdata = {});
    static void policeInfo(const QStringList& fields13);
    static void helper(const QString& handerType);
    static void posSend(const QString& posType, const QString& msg) { sendCmd(posType, msg); }

    // Queues msg for the code and starts the queue when it is idle.
    static void sendCmd(const QString& handler, const QString& msg);
    // `register` of the service's surface (a reserved word here).
    static void registerHandler(const QString& handler, const void* objThis, Handler func);
    static void remove(const QString& handler);
    static bool registered(const QString& handler);
    // The connected socket of the code's current address, or null.
    static IntSocket* getIntSocket(const QString& handler);
    static QString getUrlFromLocalDB(const QString& key);
    // The address key of a code: host, ":" and code (host text may carry a port).
    static QString addressKey(const QString& handler);
    static rt::EventDispatcher& dispatcher();

    // Requests waiting behind the one being worked off.
    static qsizetype queued();
    static bool sending();

    // The fields of a member-card request of that kind (shared with the
    // quick cashier's client).
    static QStringList memCardFields(const QString& handerType, const QString& port, const QString& rate,
                                     const QString& sector, const QString& pwd, const QString& data,
                                     const QString& ksdata);
    // True, with the notice, when a field holds "|".
    static bool refuseBar(const QStringList& fields);
    // Host and port of an address key: with three pieces the second is the
    // port, else kDefaultPort; false for a key that names no address.
    static bool hostAndPort(const QString& key, QString* host, int* port);

    // Closes every socket and forgets queue, registrations and listeners.
    static void reset();

private:
    static bool sendFields(const QString& handler, const QStringList& fields);
};
