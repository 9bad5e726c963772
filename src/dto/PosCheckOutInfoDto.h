#pragma once
// One payment posted at checkout as a record (member pay-code payments, member
// payments split over two accounts, customer-firm coupons).

#include "entity/Record.h"

#include <vector>

namespace model {

#define MODEL_FIELDS_PosCheckOutInfoDto(F)                  \
    F(Text, payCode, setPayCode, "")                        \
    F(Text, reason, setReason, "")                          \
    F(Text, info1, setInfo1, "")                            \
    F(Text, info2, setInfo2, "")                            \
    F(Text, cardNo, setCardNo, "")                          \
    F(Decimal, credit, setCredit)                           \
    F(Decimal, balance, setBalance)                         \
    F(Text, masterId, setMasterId, "")                      \
    F(Text, raccnt, setRaccnt, "")                          \
    F(Text, tag, setTag)                                    \
    F(Text, foliono, setFoliono, "")                        \
    F(Text, orderno, setOrderno, "")                        \
    F(Text, cardAccntMasterId, setCardAccntMasterId)        \
    F(Text, sign, setSign, "00000000000000000000")

class PosCheckOutInfoDto : public Record {
    MODEL_RECORD(PosCheckOutInfoDto, Record, "com.zarvelle.dto.PosCheckOutInfoDto",
                 MODEL_FIELDS_PosCheckOutInfoDto)

    static constexpr const char* TAG_TREAT = "TREAT"; // the card's gift account
    static constexpr const char* TAG_BASE = "BASE";   // the card's main account
    static const QString kSignNone;      // twenty "0"
    static const QString kSignScanned;   // "1" followed by nineteen "0"

    // Member payment by the member's scanned pay code, one account.
    static std::shared_ptr<PosCheckOutInfoDto> scannedMemberPayment(
        const QString& payCode, const QString& amount, const QString& scannedCode, const QString& cardId,
        const QString& cardNumber, const QString& cardName);

    // One member account of a payment split over the gift and the main account.
    struct MemberAccount {
        QString tag;       // TAG_TREAT or TAG_BASE
        QString amount;    // the amount charged to this account
        QString accnt;     // the account's number (cardAccntMasterId)
        QString cardId;    // the account's card id (masterId)
    };
    struct MemberCard {
        QString id;        // card id ("" when the card has none: the number is sent)
        QString number;
        QString name;
        QString balance;   // "" when the card gives none: "0" is sent
        bool foundByPayCode = false;
    };
    // One record per account whose amount is not 0, the gift account first.
    static std::vector<std::shared_ptr<PosCheckOutInfoDto>> memberTwoAccountPayment(
        const QString& payCode, const MemberCard& card, const MemberAccount& gift,
        const MemberAccount& main, const QString& note);

    // coi of a two-account payment: "0" when both amounts together equal the amount due.
    static QString coiForTwoAccounts(const QString& giftAmount, const QString& mainAmount,
                                     const QString& amountDue);

    // A coupon of the customer firm's coupon system (payment category "BXCP").
    static std::shared_ptr<PosCheckOutInfoDto> breloxCouponPayment(
        const QString& payCode, const QString& couponPrice, const QString& couponCode,
        const QString& secretCode, const QString& note);
};

} // namespace model
