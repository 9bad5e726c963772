#include "posInterface/Vyt2MisService2.h"

#include "posInterface/Vyt2MisConstant.h"
#include "posInterface/Vyt2MisSt.h"

#include <QRegularExpression>

namespace {

// The request's amount: 12 digits of a positive number of cents.
bool amountSendable(const QString& request)
{
    static const QRegularExpression twelveDigits(QStringLiteral("^[0-9]{12}$"));
    const QString amount = request.section(Vyt2MisSt::SEPARATOR, Vyt2MisService2::kAmountField,
                                           Vyt2MisService2::kAmountField);
    return twelveDigits.match(amount).hasMatch() && rt::Decimal::parse(amount).sign() > 0;
}

} // namespace

void Vyt2MisService2::consumeLow(const QString& request) { start(request); }

void Vyt2MisService2::consumeCancel(const QString& request) { start(request); }

void Vyt2MisService2::start(const QString& request)
{
    if (!amountSendable(request)) {
        refuse();
        return;
    }
    send(request);
}

QString Vyt2MisService2::centsToYuan(const QString& cents)
{
    const rt::Decimal c = rt::Decimal::parse(cents);
    if (c.isNaN() || cents.trimmed().isEmpty())
        return {};
    return c.div(rt::Decimal(100), 2).toFixed(2);
}

std::optional<PosSign> Vyt2MisService2::getPosSign(const QString& reply)
{
    Vyt2MisSt st;
    if (!st.fromString(reply))
        return std::nullopt;
    PosSign s;
    s.amount = centsToYuan(st.amount.value_or(QString()));
    s.cardNo = st.cardNo.value_or(QString());
    s.referNo = st.referNo.value_or(QString());
    s.merchantName = st.merchantName.value_or(QString());
    s.merchantNo = st.merchantNo.value_or(QString());
    s.terminalId = st.terminalId.value_or(QString());
    s.transTypeName = Vyt2MisConstant::getTransTypeByCode(st.transType.value_or(QString()));
    s.terminalBatchNo = st.batchNo.value_or(QString());
    s.terminalTraceNo = st.traceNo.value_or(QString());
    s.transDate = st.transDate.value_or(QString());
    s.transTime = st.transTime.value_or(QString());
    s.authNo = st.authNo.value_or(QString());
    return s;
}

std::optional<PosSign> Vyt2MisService2::getPosSignRequest(const QString& request)
{
    PosSign s;
    s.amount = centsToYuan(request.section(Vyt2MisSt::SEPARATOR, kAmountField, kAmountField));
    return s;
}

bool Vyt2MisService2::isSuccess(const QString& reply)
{
    Vyt2MisSt st;
    return st.fromString(reply) && st.returnCode.value_or(QString()) == QLatin1String("00");
}
