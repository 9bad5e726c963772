#pragma once
// The quick cashier's own client of the local interface service, for the
// member-card code "208" only: a conversation that stays open and hands
// every card the reader reports to the registered handler. It shares no
// state with IntSocketUtil.
//
// It works as IntSocketUtil (address, queue paced 100 ms apart, 5000 ms
// connect time-out, error events on its own dispatcher(), the close frame
// on remove, the "|" check of memCard), except that each arrival of data
// is read on its own: a frame split over two arrivals is not delivered, and
// an arrival without a frame header is dropped. A body is handed on only
// when its code is "208", it came on the "208" connection and its status is
// not "FAILED"; the handler gets field 3 alone (a null text when absent).
#include "runtime/events/EventDispatcher.h"

#include <QString>
#include <QStringList>

#include <functional>

class IntSocketUtilForAutoVipReadUtil {
public:
    IntSocketUtilForAutoVipReadUtil() = delete;

    static inline const QString MEMCARD = QStringLiteral("208");
    static inline const QString SYS_MEMBERCARD_SERVER = QStringLiteral("fserver_membercard");
    static inline const QString SYS_CATALOG = QStringLiteral("interface");
    static inline const QString SPLIT_CHAR = QStringLiteral("|");

    using Handler = std::function<void(const QString& cardText)>;

    static void memCard(const QString& handerType, const QString& port, const QString& rate, const QString& sector,
                        const QString& pwd, const QString& data, const QString& ksdata = {});
    static void sendCmd(const QString& handler, const QString& msg);
    static void registerHandler(const QString& handler, const void* objThis, Handler func);
    static void remove(const QString& handler);
    static bool registered(const QString& handler);
    static bool connected(const QString& handler);
    static QString getUrlFromLocalDB(const QString& key);
    static QString addressKey(const QString& handler);
    static rt::EventDispatcher& dispatcher();
    static void reset();

    // The bodies of one arrival (exposed for tests): every complete frame
    // ("C" or "T", length in UTF-16 units, ":"); nothing without a header.
    static QStringList cut(const QString& arrival);
};
