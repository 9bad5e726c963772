/*
 * Builds payment records for three cases: a scanned member code, a member payment over two
 * accounts, and a coupon. Each factory fills a new record and leaves untouched fields at the
 * defaults of the field list. The sign field tells a scanned payment from others, and info2 holds
 * the card label or, for a coupon, the secret code.
 */
#include "dto/PosCheckOutInfoDto.h"

#include "entity/BillRules.h"

namespace model {

const QString PosCheckOutInfoDto::kSignNone = QStringLiteral("00000000000000000000");
const QString PosCheckOutInfoDto::kSignScanned = QStringLiteral("10000000000000000000");

static QString cardLabel(const QString& number, const QString& name)
{
    // Number 8001 and name Li give "[8001]Li".
    return QLatin1Char('[') + number + QLatin1Char(']') + name;
}

std::shared_ptr<PosCheckOutInfoDto> PosCheckOutInfoDto::scannedMemberPayment(
    const QString& payCode, const QString& amount, const QString& scannedCode, const QString& cardId,
    const QString& cardNumber, const QString& cardName)
{
    auto r = std::make_shared<PosCheckOutInfoDto>();
    r->setPayCode(payCode);
    r->setCredit(amount);
    // The scanned code travels in foliono; a coupon leaves that field empty and puts its code in
    // info1.
    r->setFoliono(scannedCode);
    r->setSign(kSignScanned);
    r->setReason(QStringLiteral(""));
    r->setCardNo(cardId);
    r->setInfo2(cardLabel(cardNumber, cardName));
    return r;
}

std::vector<std::shared_ptr<PosCheckOutInfoDto>> PosCheckOutInfoDto::memberTwoAccountPayment(
    const QString& payCode, const MemberCard& card, const MemberAccount& gift, const MemberAccount& main,
    const QString& note)
{
    std::vector<std::shared_ptr<PosCheckOutInfoDto>> out;
    // The order of this list fixes the order of the records. Gift 20 and main 80 give two records,
    // 20 first; gift 0 and main 100 give one; two zeros give an empty vector.
    for (const MemberAccount* a : {&gift, &main}) {
        // Tested as a decimal and not as text, so "0.00" is skipped like "0".
        if (bill::dec(a->amount).isZero())
            continue;
        auto r = std::make_shared<PosCheckOutInfoDto>();
        r->setPayCode(payCode);
        r->setCredit(a->amount);
        r->setBalance(card.balance.isEmpty() ? QStringLiteral("0") : card.balance);
        // QString tells null from empty; a null note becomes an empty text.
        r->setInfo1(note.isNull() ? QStringLiteral("") : note);
        r->setInfo2(cardLabel(card.number, card.name));
        r->setCardNo(card.id.isEmpty() ? card.number : card.id);
        // The account's number goes to cardAccntMasterId and its card id to masterId, easily
        // swapped by their names.
        r->setCardAccntMasterId(a->accnt);
        r->setMasterId(a->cardId.isNull() ? QStringLiteral("") : a->cardId);
        r->setReason(QStringLiteral(""));
        r->setSign(card.foundByPayCode ? kSignScanned : kSignNone);
        r->setTag(a->tag);
        out.push_back(std::move(r));
    }
    return out;
}

QString PosCheckOutInfoDto::coiForTwoAccounts(const QString& giftAmount, const QString& mainAmount,
                                             const QString& amountDue)
{
    // The amounts are added as decimals before the comparison: 30 and 70 are checked against the
    // amount due as 100.
    return bill::coiFor((bill::dec(giftAmount) + bill::dec(mainAmount)).toString(), amountDue);
}

std::shared_ptr<PosCheckOutInfoDto> PosCheckOutInfoDto::breloxCouponPayment(
    const QString& payCode, const QString& couponPrice, const QString& couponCode, const QString& secretCode,
    const QString& note)
{
    auto r = std::make_shared<PosCheckOutInfoDto>();
    r->setPayCode(payCode);
    r->setCredit(couponPrice);
    r->setSign(kSignScanned);
    r->setFoliono(QStringLiteral(""));
    r->setReason(QStringLiteral(""));
    // Code C12 with note "lunch" gives "[C12]lunch".
    r->setInfo1(QLatin1Char('[') + couponCode + QLatin1Char(']') + note);
    r->setInfo2(secretCode.isNull() ? QStringLiteral("") : secretCode);
    return r;
}

} // namespace model
