#include "posInterface/PosMisService.h"

#include "component/CusAlert.h"
#include "entity/PosSignRequisitions.h"
#include "event/IntServerEvent.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PosEvent.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/events/InputSwitch.h"
#include "runtime/time/Clock.h"
#include "service/PosSignRequisitionsFacadeService.h"
#include "shell/UserManager.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/StaticVar.h"

#include <QTimeZone>

#include <cmath>
#include <set>

namespace {

// The services whose request runs: each keeps itself alive until it ended.
std::set<std::shared_ptr<PosMisService>>& running()
{
    static auto& s = *new std::set<std::shared_ptr<PosMisService>>;
    return s;
}

} // namespace

void PosMisService::keepAlive()
{
    running().insert(std::static_pointer_cast<PosMisService>(shared_from_this()));
}

void PosMisService::release()
{
    const auto it = running().find(std::static_pointer_cast<PosMisService>(shared_from_this()));
    if (it != running().end())
        running().erase(it);
}

void PosMisService::reset()
{
    const auto services = std::move(running());
    running().clear();
    for (const auto& s : services) {
        rt::clearTimeout(s->m_guard);
        s->m_guard = 0;
        s->m_waiting = false;
        s->m_ended = true;
    }
}

PosMisService::~PosMisService()
{
    if (m_waiting) {
        // Gone while waiting (only at process end): leave nothing switched off.
        rt::clearTimeout(m_guard);
        rt::InputSwitch::setEnabled(true);
        StaticVar::socket303 = false;
    }
}

void PosMisService::send(const QString& request)
{
    if (m_started)
        return;   // one request per object
    m_started = true;
    keepAlive();
    if (StaticVar::socket303) {
        refuse();
        return;
    }
    m_request = request;
    m_reply.clear();
    m_waiting = true;
    StaticVar::socket303 = true;
    rt::InputSwitch::setEnabled(false);
    m_guard = rt::setTimeout([] { rt::InputSwitch::setEnabled(true); }, kInputGuardMs);

    const QString code = getPosType();
    std::weak_ptr<PosMisService> weak = std::static_pointer_cast<PosMisService>(shared_from_this());
    IntSocketUtil::registerHandler(code, this, [weak](const QString& body) {
        if (const auto self = weak.lock())
            self->onReply(body);
    });
    const auto onLost = [weak](rt::Event& e) {
        if (const auto self = weak.lock())
            self->socketErrorHandler(e);
    };
    m_errorListener = IntSocketUtil::dispatcher().addEventListener(model::IntServerEvent::typeFor(code), onLost);
    m_closeListener = IntSocketUtil::dispatcher().addEventListener(IntSocketUtil::CLOSE + code, onLost);
    IntSocketUtil::posSend(code, request);
}

void PosMisService::refuse()
{
    m_started = true;
    keepAlive();
    std::weak_ptr<PosMisService> weak = std::static_pointer_cast<PosMisService>(shared_from_this());
    rt::setTimeout([weak] {
        if (const auto self = weak.lock())
            self->finish(false);
    }, 0);
}

void PosMisService::endWait()
{
    m_waiting = false;
    StaticVar::socket303 = false;
    rt::clearTimeout(m_guard);
    m_guard = 0;
    rt::InputSwitch::setEnabled(true);
    const QString code = getPosType();
    IntSocketUtil::dispatcher().removeEventListener(model::IntServerEvent::typeFor(code), m_errorListener);
    IntSocketUtil::dispatcher().removeEventListener(IntSocketUtil::CLOSE + code, m_closeListener);
    IntSocketUtil::remove(code);
}

void PosMisService::socketErrorHandler(rt::Event& e)
{
    if (!m_waiting)
        return;
    if (auto* lost = dynamic_cast<model::IntServerEvent*>(&e))
        m_lostText = lost->msg;
    const auto keep = shared_from_this();
    endWait();
    finish(false);
}

void PosMisService::onReply(const QString& body)
{
    if (!m_waiting)
        return;
    const auto keep = shared_from_this();
    endWait();
    // code, status and the reply record; text after a third "|" is dropped
    const QStringList pieces = body.split(QLatin1Char('|'));
    if (pieces.size() < 3 || pieces.at(1) != QLatin1String("SUCCESS") || pieces.at(2).isEmpty()) {
        finish(false);
        return;
    }
    m_reply = pieces.at(2);
    runTests();
}

void PosMisService::runTests()
{
    const auto sign = getPosSign(m_reply);
    const auto asked = getPosSignRequest(m_request);
    QString check = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("vyt2pay_amount_check"));
    if (check.isEmpty())
        check = QStringLiteral("T");
    if (check == QLatin1String("T") && (!sign || !asked || sign->amount != asked->amount)) {
        finish(false);
        return;
    }
    if (!isSuccess(m_reply)) {
        finish(false);
        return;
    }
    std::weak_ptr<PosMisService> weak = std::static_pointer_cast<PosMisService>(shared_from_this());
    const PosSign s = sign.value_or(PosSign{});
    PosSignRequisitionsFacadeService::checkDuplicate(
        UserManager::getHotelGroupId(), UserManager::getHotelId(), s.terminalId, s.terminalBatchNo,
        s.terminalTraceNo, s.cardNo, s.referNo,
        [weak](rt::ResultEvent& e) {
            if (const auto self = weak.lock())
                self->onDuplicate(e.result());
        },
        [weak](rt::FaultEvent*) {
            // a fault of the duplicate test does not hold the voucher back
            if (const auto self = weak.lock())
                self->lastTest();
        });
}

void PosMisService::onDuplicate(const rt::Value& answer)
{
    int n = -1;
    if (answer.isInt()) {
        n = answer.toInt();
    } else if (answer.isNumber()) {
        const double d = answer.toNumber();
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e9)
            n = int(d);
    }
    switch (n) {
    case 0:
        lastTest();
        return;
    case 1: {
        std::weak_ptr<PosMisService> weak = std::static_pointer_cast<PosMisService>(shared_from_this());
        widgets::CusAlert::show(DUPLICATE_QUESTION, QStringLiteral("提示"), ruvo::Alert::OK | ruvo::Alert::CANCEL,
                                nullptr, [weak](ruvo::UIEvent& e) {
                                    const auto self = weak.lock();
                                    if (!self)
                                        return;
                                    if (e.detail == ruvo::UIEvent::OK)
                                        self->lastTest();
                                    else
                                        self->finish(false);
                                });
        return;
    }
    default:
        // a duplicate, or an answer the server should not give
        finish(false);
        return;
    }
}

void PosMisService::lastTest()
{
    if (!handlerHook(m_reply)) {
        finish(false);
        return;
    }
    saveVoucher();
}

QDateTime PosMisService::dealDatetime(const QString& transDate, const QString& transTime, const QDateTime& now)
{
    QDate day = now.date();
    QDate given;
    if (transDate.size() == 8)
        given = QDate(transDate.mid(0, 4).toInt(), transDate.mid(4, 2).toInt(), transDate.mid(6, 2).toInt());
    else if (transDate.size() == 6)
        given = QDate(2000 + transDate.mid(0, 2).toInt(), transDate.mid(2, 2).toInt(), transDate.mid(4, 2).toInt());
    if (given.isValid())
        day = given;
    // characters that are missing count as 0
    const auto two = [&transTime](int from) { return transTime.mid(from, 2).toInt(); };
    QTime time(two(0), two(2), two(4), now.time().msec());
    if (!time.isValid())
        time = now.time();
    return QDateTime(day, time, now.timeZone());
}

void PosMisService::saveVoucher()
{
    const auto sign = getPosSign(m_reply);
    if (!sign || sign->cardNo.trimmed().isEmpty() || sign->amount.trimmed().isEmpty() ||
        sign->referNo.trimmed().isEmpty()) {
        finish(false);
        return;
    }
    auto r = std::make_shared<model::PosSignRequisitions>();
    r->setHotelGroupId(UserManager::getHotelGroupId());
    r->setHotelId(UserManager::getHotelId());
    r->setAccntType(m_accntType);
    r->setAccnt(m_accnt);
    r->setMerchantName(sign->merchantName);
    r->setMerchantNo(sign->merchantNo.trimmed());
    r->setTerminalNo(sign->terminalId.trimmed());
    r->setOperator(UserManager::getUserCode());
    r->setCardNo(sign->cardNo.trimmed());
    r->setTransType(sign->transTypeName);
    r->setBatchNo(sign->terminalBatchNo);
    r->setVoucherNo(sign->terminalTraceNo);
    r->setDealDatetime(dealDatetime(sign->transDate, sign->transTime, rt::Clock::wall().toLocalTime()));
    r->setRefNo(sign->referNo);
    r->setAuthNo(sign->authNo);
    r->setAmount(sign->amount);
    r->setReference(QString(""));
    r->setRequest(m_request.left(kStoredTextLength));
    r->setResponse(m_reply.left(kStoredTextLength));
    r->setIsChecked(QStringLiteral("X"));
    r->setTaCode(m_taCode);
    m_voucherNo = sign->terminalTraceNo;
    std::weak_ptr<PosMisService> weak = std::static_pointer_cast<PosMisService>(shared_from_this());
    PosSignRequisitionsFacadeService::save(
        r,
        [weak](rt::ResultEvent& e) {
            if (const auto self = weak.lock()) {
                if (e.result().isNullOrUndefined()) {
                    self->m_voucherNotKept = true;
                    self->finish(false);
                } else {
                    self->finish(true, self->m_voucherNo);
                }
            }
        },
        [weak](rt::FaultEvent*) {
            if (const auto self = weak.lock()) {
                self->m_voucherNotKept = true;
                self->finish(false);
            }
        });
}

void PosMisService::dispatchError(const QString& message, const QString& code)
{
    (void)message;
    (void)code;
    finish(false);
}

void PosMisService::finish(bool ok, const QString& voucherNo)
{
    if (m_ended)
        return;
    m_ended = true;
    const auto keep = shared_from_this();
    release();
    PosEvent e(ok ? PosEvent::SAVE_SIGN : PosEvent::SAVE_SIGN_FAILD, ok ? voucherNo : QString());
    dispatchEvent(e);
}
