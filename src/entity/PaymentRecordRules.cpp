/*
 * Turns the text fields of payment records into what the screens show, and prepares vouchers and
 * invoices. The functions are independent and hold no state; amounts stay text and are parsed only
 * where they are calculated. Unreadable input leads to a fallback, such as the current day, an
 * empty text or a skipped row, and not to an error.
 */
#include "entity/PaymentRecordRules.h"

#include "runtime/value/Decimal.h"

#include <QTime>

namespace model {

QString scanChannelText(const QString& channel)
{
    if (channel == QLatin1String("WEIXIN"))
        return QStringLiteral("微信");
    if (channel == QLatin1String("ALIPAY"))
        return QStringLiteral("支付宝");
    return QStringLiteral("其他");
}

QString scanStatusText(const QString& status)
{
    // Everything except the exact text "SUCCESS" reads as failed, an empty status included.
    return status == QLatin1String("SUCCESS") ? QStringLiteral("成功") : QStringLiteral("失败");
}

unsigned scanFeeColor(const POSInterfaceScanDto& rec)
{
    return rec.refund_id().isEmpty() ? 0x00BB00u : 0xFF0000u;
}

bool scanNeedsReconcile(const POSInterfaceScanDto& rec)
{
    return !(rec.pay_status() == QLatin1String("SUCCESS") && rec.account_status() == QLatin1String("SUCCESS"));
}

bool scanMatches(const POSInterfaceScanDto& rec, const QString& text)
{
    // The fee is searched as text, so "1.5" finds a fee of "11.50". An empty search text matches
    // every record.
    return rec.rsv_no().contains(text, Qt::CaseInsensitive) || rec.fee().contains(text, Qt::CaseInsensitive) ||
           rec.trade_no().contains(text, Qt::CaseInsensitive);
}

QDateTime voucherDealDatetime(const QString& replyDate, const QString& replyTime, const QDate& today)
{
    const QString d = replyDate.trimmed();
    QDate day = today;
    bool ok = true;
    for (QChar c : d)
        ok = ok && c.isDigit();
    // An empty date also passes the digit loop, but fits neither length and so leaves `today` in
    // place.
    if (ok && d.size() == 8)
        day = QDate(d.left(4).toInt(), d.mid(4, 2).toInt(), d.mid(6, 2).toInt());
    else if (ok && d.size() == 6)
        day = QDate(2000 + d.left(2).toInt(), d.mid(2, 2).toInt(), d.mid(4, 2).toInt());
    // Digits of the right length can still name no real day, such as month 13; those fall back to
    // `today` as well.
    if (!day.isValid())
        day = today;
    const QString t = replyTime.trimmed();
    QTime time(0, 0);
    // Only the first six characters count. A shorter text or an impossible time such as hour 25
    // leaves midnight.
    if (t.size() >= 6) {
        const QTime parsed(t.left(2).toInt(), t.mid(2, 2).toInt(), t.mid(4, 2).toInt());
        if (parsed.isValid())
            time = parsed;
    }
    return QDateTime(day, time);
}

QString voucherText(const QString& text)
{
    return text.left(300);
}

QString voucherAmount(const QString& cents)
{
    const rt::Decimal c = rt::Decimal::parse(cents.trimmed());
    // The empty result is one that voucherCanBeSaved refuses. A readable "1234" becomes "12.34".
    if (c.isNaN())
        return QStringLiteral("");
    return c.div(rt::Decimal(100), 2).toFixed(2);
}

bool voucherCanBeSaved(const QString& cardNo, const QString& amount, const QString& refNo)
{
    // Only presence is tested: an amount of "0.00" passes, one made of spaces does not.
    return !cardNo.trimmed().isEmpty() && !amount.trimmed().isEmpty() && !refNo.trimmed().isEmpty();
}

std::shared_ptr<PosSignRequisitions> voucherQuery(const QString& hotelGroupId, const QString& hotelId,
                                                  const QString& accnt, const QString& foliono)
{
    auto q = std::make_shared<PosSignRequisitions>();
    q->setHotelGroupId(hotelGroupId);
    q->setHotelId(hotelId);
    q->setAccnt(accnt);
    q->setAccntType(QStringLiteral("P"));
    q->setVoucherNo(foliono);
    return q;
}

QString receiptTotal(const std::vector<std::shared_ptr<PosReceiptListDto>>& rows)
{
    rt::Decimal sum;
    for (const auto& r : rows) {
        if (!r || r->sta() == QLatin1String("X"))
            continue;
        const rt::Decimal a = rt::Decimal::parse(r->amount());
        // An unreadable amount adds nothing instead of spoiling the sum. Rows of "10.5" and "2"
        // with a void "3" give "12.50".
        if (!a.isNaN())
            sum += a;
    }
    return sum.toFixed(2);
}

bool isReceiptAmountText(const QString& text)
{
    // Checks the characters, not the shape: an empty text passes, and so does "1-2". receiptTotal
    // therefore still tests whether each amount parses.
    for (QChar c : text)
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return false;
    return true;
}

std::shared_ptr<PosReceiptListDto> newReceipt(const QString& accnt, const QString& pcrec, const QString& tableno)
{
    auto r = std::make_shared<PosReceiptListDto>();
    r->setAccnt(accnt);
    r->setPcrec(pcrec);
    r->setTableno(tableno);
    // Any state other than "X" is counted by receiptTotal, so the new row enters the total once it
    // has a readable amount; none is set here.
    r->setSta(QStringLiteral("I"));
    return r;
}

bool couponMatches(const PosCouponUserDetail& rec, const QString& text)
{
    return rec.no().contains(text, Qt::CaseInsensitive);
}

} // namespace model
