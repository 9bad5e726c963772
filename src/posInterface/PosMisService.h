#pragma once
// The base of the bank-card terminal services: one object carries one
// terminal request from the request text to the stored voucher record and
// ends it with exactly one PosEvent, "save_sign" (the voucher number in
// batchNo) or "save_sign_faild".
//
// While a request waits for the terminal, StaticVar::socket303 is set and
// the application takes no input. Input comes on again with the reply, the
// connection's error or close, or after kInputGuardMs at the latest (the
// guard timer is stopped by whichever comes first). socket303 is cleared
// only by the reply, the error or the close, never by time: a reply after
// the guard is handled as usual, and no second purchase may start while the
// first may still be approved. A request sent while another is out ends in
// "save_sign_faild" without reaching the terminal.
//
// The events always come after the call that started the request, so the
// caller may set accnt, accntType and taCode and listen right after it.
// Create the object shared (rt::make): it keeps itself alive until it ended.
#include "event/IntServerEvent.h"
#include "posInterface/IPosMisService.h"
#include "posInterface/PosSign.h"
#include "runtime/value/Value.h"
#include "runtime/time/Timer.h"

#include <QDateTime>

#include <optional>

class PosMisService : public IPosMisService {
public:
    static constexpr int kInputGuardMs = 60000;
    static constexpr int kStoredTextLength = 300;
    static inline const QString DUPLICATE_QUESTION = QStringLiteral("该笔交易疑似已经存在，是否继续录入?");

    ~PosMisService() override;

    void consumeLow(const QString& request) override { (void)request; }
    void consumeCancel(const QString& request) override { (void)request; }
    void setTaCode(const QString& taCode) override { m_taCode = taCode; }
    void setAccnt(const QString& accnt) override { m_accnt = accnt; }
    void setAccntType(const QString& accntType) override { m_accntType = accntType; }

    virtual std::optional<PosSign> getPosSign(const QString& reply) { (void)reply; return std::nullopt; }
    virtual bool handlerHook(const QString& reply) { (void)reply; return true; }
    virtual bool isSuccess(const QString& reply) { (void)reply; return true; }
    virtual void send(const QString& request);
    virtual void socketErrorHandler(rt::Event& e);
    virtual std::optional<PosSign> getPosSignRequest(const QString& request) { (void)request; return std::nullopt; }
    virtual QString getPosType() { return QStringLiteral("303"); }
    // Ends the request as failed; message and code are not shown.
    virtual void dispatchError(const QString& message, const QString& code);

    // Waiting for the terminal's reply.
    bool waiting() const { return m_waiting; }
    // Its one event has gone out.
    bool ended() const { return m_ended; }
    QString request() const { return m_request; }
    QString reply() const { return m_reply; }
    // Why the connection to the service failed ("" when it did not, or when
    // the service closed it).
    QString lostText() const { return m_lostText; }
    // The terminal's voucher passed every test but the server did not keep
    // it (a fault or no answer of the save): the card is charged.
    bool voucherNotKept() const { return m_voucherNotKept; }

    // Forgets the requests still running (tests, and the end of a session's
    // client state): they end without an event.
    static void reset();

    // The deal time of a voucher from the reply's date ("yyyyMMdd" or
    // "yyMMdd") and time ("HHmmss"), on top of `now`.
    static QDateTime dealDatetime(const QString& transDate, const QString& transTime, const QDateTime& now);

protected:
    // Ends the request at once as failed, without reaching the terminal.
    void refuse();

private:
    void onReply(const QString& body);
    void endWait();
    void runTests();
    void onDuplicate(const rt::Value& answer);
    void lastTest();
    void saveVoucher();
    void finish(bool ok, const QString& voucherNo = {});

    QString m_request;
    QString m_reply;
    QString m_lostText;
    QString m_accnt;
    QString m_taCode;
    QString m_accntType;
    QString m_voucherNo;
    bool m_started = false;
    bool m_waiting = false;
    bool m_ended = false;
    bool m_voucherNotKept = false;
    rt::TimeoutId m_guard = 0;
    rt::ListenerId m_errorListener = 0;
    rt::ListenerId m_closeListener = 0;
    void keepAlive();
    void release();
};
