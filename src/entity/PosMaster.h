#pragma once
// Bill header records: PosMaster (a bill), PosMasterHistory (a bill of a
// closed business day) and WeChatPosMaster (a mobile order). The three share
// one field list, declared once in PosMasterBase.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosMasterBase(F)                   \
    F(Text, accnt, setAccnt)                            \
    F(Text, type1, setType1)                            \
    F(Text, type2, setType2)                            \
    F(Text, type3, setType3)                            \
    F(Text, type4, setType4)                            \
    F(Text, type5, setType5)                            \
    F(Text, pccode, setPccode)                          \
    F(Text, mode, setMode)                              \
    F(Text, shift, setShift)                            \
    F(Text, empid, setEmpid)                            \
    F(Text, sta, setSta)                                \
    F(Text, osta, setOsta)                              \
    F(DateTime, bizDate, setBizDate)                    \
    F(Text, tableno, setTableno)                        \
    F(Text, exttableno, setExttableno)                  \
    F(Decimal, gsts, setGsts)                           \
    F(Decimal, children, setChildren)                   \
    F(Text, phone, setPhone)                            \
    F(Text, market, setMarket)                          \
    F(Text, source, setSource)                          \
    F(Text, haccnt, setHaccnt)                          \
    F(Text, name, setName)                              \
    F(Text, cusno, setCusno)                            \
    F(Text, cusinfo, setCusinfo)                        \
    F(Text, cardno, setCardno)                          \
    F(Text, cardinfo, setCardinfo)                      \
    F(Text, saleid, setSaleid)                          \
    F(Text, saleinfo, setSaleinfo)                      \
    F(Decimal, dsc, setDsc)                             \
    F(Text, reason, setReason)                          \
    F(Decimal, srv, setSrv)                             \
    F(Decimal, tax, setTax)                             \
    F(Decimal, amount, setAmount)                       \
    F(Decimal, amount1, setAmount1)                     \
    F(Decimal, amount2, setAmount2)                     \
    F(Decimal, amount3, setAmount3)                     \
    F(Decimal, amount4, setAmount4)                     \
    F(Decimal, amount5, setAmount5)                     \
    F(Decimal, maxamount, setMaxamount)                 \
    F(Decimal, charge, setCharge)                       \
    F(Decimal, credit, setCredit)                       \
    F(Decimal, bal, setBal)                             \
    F(Text, billno, setBillno)                          \
    F(Decimal, dscamount, setDscamount)                 \
    F(Decimal, srvamount, setSrvamount)                 \
    F(Decimal, taxamount, setTaxamount)                 \
    F(Text, paycode, setPaycode)                        \
    F(Text, extra, setExtra)                            \
    F(Text, lastnum, setLastnum)                        \
    F(Text, lastrnum, setLastrnum)                      \
    F(Text, lastpnum, setLastpnum)                      \
    F(Text, pcrec, setPcrec)                            \
    F(Text, cmscode, setCmscode)                        \
    F(Text, receiptNo, setReceiptNo)                    \
    F(Decimal, receiptAmount, setReceiptAmount)         \
    F(Text, info, setInfo)                              \
    F(Text, toaccnt, setToaccnt)                        \
    F(Text, accntinfo, setAccntinfo)                    \
    F(Text, resno, setResno)                            \
    F(Text, qrCode, setQrCode)

// The shared field list and the rules the screens apply to a header.
class PosMasterBase : public OperationInfo {
    MODEL_RECORD(PosMasterBase, OperationInfo, "", MODEL_FIELDS_PosMasterBase)

    // Status letters of `sta`.
    static constexpr const char* STA_OPEN = "I";
    static constexpr const char* STA_REVOKED = "C";  // checkout revoked, open for payment again
    static constexpr const char* STA_HUNG = "S";     // hung (挂S)
    static constexpr const char* STA_SETTLED = "O";
    static constexpr const char* STA_VOIDED = "X";

    bool isOpen() const { return sta() == QLatin1String(STA_OPEN); }
    bool isRevoked() const { return sta() == QLatin1String(STA_REVOKED); }
    bool isHung() const { return sta() == QLatin1String(STA_HUNG); }
    bool isSettled() const { return sta() == QLatin1String(STA_SETTLED); }
    bool isVoided() const { return sta() == QLatin1String(STA_VOIDED); }
    // New dishes are accepted on "I" and "S" only (else "非有效状态，不能入账！").
    bool acceptsNewDishes() const { return isOpen() || isHung(); }
    // Discount mode, rate and service rate (and the member) may be edited in "I", "C", "S".
    bool ratesEditable() const { return isOpen() || isRevoked() || isHung(); }
    // Line operations and checkout: "I", "C", "S" (a settled bill is read only).
    bool allowsLineOperations() const { return ratesEditable(); }
    // 挂S is offered for a bill that is not already hung ("I" or "C").
    bool canHang() const { return isOpen() || isRevoked(); }
    // 重登 only on "C", 追回 only on "S"; the refusal texts when not.
    bool canReRegister() const { return isRevoked(); }
    bool canRecover() const { return isHung(); }
    static QString reRegisterRefusal() { return QStringLiteral("该单不是撤销状态，不能重登!"); }
    static QString recoverRefusal() { return QStringLiteral("该单不是S状态，不能追回!"); }
    static QString newDishRefusal() { return QStringLiteral("非有效状态，不能入账！"); }

    // The payable rate shown for the whole-bill discount: 1 − dsc, two
    // decimals ("1.00" when dsc is absent or empty).
    QString payableRate() const;
    // Stores the typed payable rate r as dsc = 1 − r with two decimals.
    // False (nothing changed) when r is not a number or above 1 ("折扣输入不合法!").
    bool setPayableRate(const QString& rate);
    static QString invalidRateMessage() { return QStringLiteral("折扣输入不合法!"); }

    // Amount due: amount + srvamount − dscamount − credit, two decimals.
    QString amountDue() const;
    // Guests shown in the order-screen header: gsts + children (absent counts 0).
    QString guestCountShown() const;

    // Position 1 of `extra`: the head chef arranges the dishes. Setting it on
    // an empty `extra` gives "1000000000" / "0000000000"; otherwise only
    // position 1 changes.
    bool chefArranges() const;
    void setChefArranges(bool arranges);

    // The header panel's list of waiters (empid): codes each followed by ",".
    QStringList waiterCodes() const;

    // Why a split is refused ("" when it may be split): a link group, or
    // auxiliary tables.
    QString splitRefusal() const;

    // A key header naming this bill (accnt, hotelGroupId, hotelId; with
    // tableno and pccode when asked).
    std::shared_ptr<class PosMaster> keyHeader(bool withTableAndOutlet = false) const;

    // Status changes through updateCheckoutRevoke(bizDate, billno, shift, flag, user).
    enum class StatusChange { RevokeCheckout, ReRegister, Hang, Recover };
    struct StatusChangeRule {
        QString flag;            // "C", "I", "T", "S"
        bool bySettlementNumber; // billno argument: the settlement number, else the account number
        QString okAnswer;        // "1" or "2"
        QString failureTitle;    // the answer is shown as "提示信息:" + answer under it
        QString successQuestion; // asked on success ("" for none)
    };
    static StatusChangeRule statusChangeRule(StatusChange change);
    // The bill number argument of a status change of this bill.
    QString statusChangeBillno(StatusChange change) const;
    static QString statusChangeFailureText(const QString& answer) { return QStringLiteral("提示信息:") + answer; }
    static QString hangWithUnplacedQuestion() { return QStringLiteral("还有未下单的菜品,是否继续挂S账?"); }
    static QString voidFailureText() { return QStringLiteral("消单失败!"); }

    // Revoking a checkout: the right it needs and the question it asks.
    QString revokeRight(const QString& operatorCode) const;
    QString revokeQuestion(const QString& operatorCode) const;
};

class PosMaster : public PosMasterBase {
    MODEL_RECORD(PosMaster, PosMasterBase, "com.zarvelle.entity.PosMaster", MODEL_FIELDS_BaseEntity)

    // What the open-table form chose.
    struct OpenTableForm {
        QString hotelGroupId, hotelId;
        QDateTime bizDate;       // the session's business date
        QString shift;           // the session's shift
        QString pccode;          // outlet of the chosen table
        QString tableno, exttableno, gsts, info;
        QString createUser;      // the operator
        QString empid;           // the chosen waiters, each followed by ","
        bool chefArranges = false;
        QString menuType;        // "" when none chosen
        QString copiedTable;     // "" unless opened by copying a table
        QString statisticsCode;  // "" when none chosen
        QString saleid, saleinfo, market, source; // "" when none chosen
    };
    // The opening request sent with savePosMaster.
    static std::shared_ptr<PosMaster> openingRequest(const OpenTableForm& form);
    // Whether the stored header must be completed with updateCode after opening.
    static bool openingNeedsUpdate(const OpenTableForm& form);
    // Completes the header fetched after opening with the form's choices
    // (menu type in type1, origin marker in type2, statistics code in type3).
    static void applyOpeningChoices(PosMaster& stored, const OpenTableForm& form);

    // Fast-food ("KC", "FastFood") and mall ("WM", "TakeAway") bill headers.
    static std::shared_ptr<PosMaster> fastFoodRequest(const QString& hotelGroupId, const QString& hotelId,
                                                      const QDateTime& bizDate, const QString& shift,
                                                      const QString& pccode, const QString& userCode,
                                                      bool mall = false);

    // The opening answer: the new account number when the first ","-piece is
    // longer than two characters, else "" (the whole answer is an error text).
    static QString accntFromOpeningAnswer(const QString& answer);
};

// The history header (getPosMasterHistoryData) is mapped under an alias of
// the same form as the other records.
class PosMasterHistory : public PosMasterBase {
    MODEL_RECORD(PosMasterHistory, PosMasterBase, "com.zarvelle.entity.PosMasterHistory",
                 MODEL_FIELDS_BaseEntity)
};

#define MODEL_FIELDS_WeChatPosMaster(F) F(Text, stateFlag, setStateFlag)

class WeChatPosMaster : public PosMasterBase {
    MODEL_RECORD(WeChatPosMaster, PosMasterBase, "com.zarvelle.entity.WeChatPosMaster",
                 MODEL_FIELDS_WeChatPosMaster)
};

} // namespace model
