/*
 * Computes what can still be invoiced on a bill's items, corrects typed amounts and quantities,
 * and prepares and reads the texts of an invoice request. Sums go through num, which counts
 * unreadable text as 0, while typed input is parsed directly so that its own rule can handle NaN.
 */
#include "entity/InvoiceRules.h"

#include "runtime/value/Decimal.h"

namespace model {

namespace {
rt::Decimal num(const QString& s)
{
    const rt::Decimal d = rt::Decimal::parse(s);
    return d.isNaN() ? rt::Decimal(0) : d;
}
QString textOf(const rt::Object& o, const char* name)
{
    const rt::Value v = o.get(QString::fromLatin1(name));
    // A missing or null property becomes a null text instead of the text form of a null value.
    return v.isNullOrUndefined() ? QString() : v.toString();
}
} // namespace

QString invoiceRemaining(const FerrowBusinessItemDto& item)
{
    return (num(item.charge()) - num(item.hasInvoiceMoney())).toFixed(2);
}

QString capInvoiceMoney(const FerrowBusinessItemDto& item, const QString& typed)
{
    const rt::Decimal left = num(item.charge()) - num(item.hasInvoiceMoney());
    const rt::Decimal t = rt::Decimal::parse(typed);
    // With charge 100 and 30 already invoiced, a typed "80" becomes "70.00", while "50" and
    // unparseable text come back as typed.
    if (!t.isNaN() && t > left)
        return left.toFixed(2);
    return typed;
}

QString invoiceQuantity(const QString& typed)
{
    const rt::Decimal q = rt::Decimal::parse(typed);
    // Unreadable text also becomes "1"; a positive quantity keeps its typed form.
    if (q.isNaN() || q <= rt::Decimal(0))
        return QStringLiteral("1");
    return typed;
}

InvoiceTotals invoiceTotals(const std::vector<std::shared_ptr<FerrowBusinessItemDto>>& items)
{
    rt::Decimal charge, invoiced;
    for (const auto& i : items) {
        if (!i)
            continue;
        charge += num(i->charge());
        invoiced += num(i->hasInvoiceMoney());
    }
    // The remainder comes from the unformatted sums: charges 100 and 50 with 30 invoiced give
    // "150.00", "30.00" and "120.00".
    return {charge.toFixed(2), invoiced.toFixed(2), (charge - invoiced).toFixed(2)};
}

QString chosenItemsLine(const std::vector<std::shared_ptr<FerrowBusinessItemDto>>& items)
{
    QString out;
    for (const auto& i : items)
        if (i)
            out += i->itemDesc() + QStringLiteral(": ") + i->invoiceMoney() + QStringLiteral("  ");
    return out;
}

QString invoiceLinkFromAnswer(const QString& answer)
{
    const QStringList parts = answer.split(QLatin1Char(','));
    if (parts.size() != 2)
        return QString();
    // Null means failure to the caller, so an empty second part has to be returned as an empty but
    // non-null text.
    return parts[1].isNull() ? QStringLiteral("") : parts[1];
}

void fillBuyerFromTitle(FerrowInvoiceInfo& info, const rt::Object& title)
{
    // Setters run unconditionally, so a property missing from the title clears what the field
    // held.
    info.setCompany(textOf(title, "customerName"));
    info.setTaxpayerId(textOf(title, "customerTaxpayerId"));
    const QString address = textOf(title, "customerAddress");
    const QString phone = textOf(title, "customerPhone");
    // The separating space is added only when there is a phone; bank and account are joined the
    // same way below.
    info.setAddress(phone.isEmpty() ? address : address + QLatin1Char(' ') + phone);
    const QString bank = textOf(title, "customerBank");
    const QString account = textOf(title, "customerBankAccount");
    info.setBank(account.isEmpty() ? bank : bank + QLatin1Char(' ') + account);
}

std::shared_ptr<FerrowInvoiceInfo> invoiceRequestHeader(const QString& posAccnt, const QDateTime& bizDate,
                                                        bool electronic, const QString& company,
                                                        const QString& address, const QString& taxpayerId,
                                                        const QString& bank)
{
    auto h = std::make_shared<FerrowInvoiceInfo>();
    h->setAccnt(QStringLiteral("0"));
    h->setPosAccnt(posAccnt);
    h->setBizDate(bizDate);
    h->setInvoiceType(QStringLiteral("2"));
    h->setIsEle(electronic ? QStringLiteral("T") : QStringLiteral("F"));
    h->setSourceFlag(FerrowInvoiceInfo::SOURCE_FLAG_POS);
    h->setIsEarly(QStringLiteral("F"));
    // Buyer texts are trimmed here, so callers may pass form input as typed.
    h->setCompany(company.trimmed());
    h->setAddress(address.trimmed());
    h->setTaxpayerId(taxpayerId.trimmed());
    h->setBank(bank.trimmed());
    return h;
}

} // namespace model
