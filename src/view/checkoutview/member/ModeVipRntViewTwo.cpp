/*
 * Splits the amount due between a card's gift and main accounts and posts the parts in one
 * request. The opener hands over the fields by name and then runs "init", which proposes the split
 * from the amount, both balances, the charge model and the proportion; these must therefore be set
 * before it. doOk reads the amounts back from the two rows, checks them against the same balances
 * and makes one line for each part that is not zero.
 */
#include "view/checkoutview/member/ModeVipRntViewTwo.h"

#include "component/CusAlert.h"
#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "dto/PosCheckOutInfoDto.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "service/PosPluFacade.h"
#include "shell/UserPosAuthUtil.h"
#include "util/StringUtils.h"
#include "util/cache/SysOptionUtil.h"
#include "view/checkoutview/member/MemberAccountRow.h"

namespace views {

namespace {

constexpr double kRowHeight = 40;

using rt::Decimal;
using model::bill::dec;
using model::bill::fixed2;

// A decimal without trailing zeros ("30", "12.5").
QString plain(const Decimal& d)
{
    // Stripping stops once the point is gone: 12.50 becomes 12.5 and 30.00 becomes 30, while
    // 100.00 ends as 100 and keeps its own zeros.
    QString t = d.toFixed(2);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t;
}

// An amount input's text as a number: empty is 0, anything but an unsigned
// decimal is NaN.
Decimal amountOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Decimal(0);
    return MemberPayForm::isPayAmount(t) ? Decimal::parse(t) : Decimal::nan();
}

} // namespace

ModeVipRntViewTwo::ModeVipRntViewTwo() : MemberPayForm(QStringLiteral("储值卡"), 90)
{
    m_opener.field(QStringLiteral("treatCardInfo"), [this](const rt::Value& v) { setTreatCardInfo(v.asObject()); });
    m_opener.field(QStringLiteral("baseCardInfo"), [this](const rt::Value& v) { setBaseCardInfo(v.asObject()); });
    m_opener.field(QStringLiteral("chargeProportion"), [this](const rt::Value& v) { setChargeProportion(textOf(v)); });
    m_opener.field(QStringLiteral("reason"), [this](const rt::Value& v) { setReason(textOf(v)); });
    m_opener.field(QStringLiteral("reasonCode"), [this](const rt::Value& v) { setReasonCode(textOf(v)); });
    m_opener.field(QStringLiteral("balance"), [this](const rt::Value& v) { setBalance(textOf(v)); });
    m_opener.field(QStringLiteral("cardInfo"), [this](const rt::Value& v) { setCardInfo(textOf(v)); });
    m_opener.field(QStringLiteral("isScan"), [this](const rt::Value& v) { setIsScan(textOf(v)); });
}

void ModeVipRntViewTwo::createChildren()
{
    MemberPayForm::createChildren();
    // Read once, when the rows are made; a later change of the option does not reach this form.
    m_model = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("member"), QStringLiteral("accntChargeModel"));
    m_caption->setLabel(QStringLiteral("付款方式："));
    // The target is chosen at the press, since isScan is usually not known yet when the row is
    // made: "T" leads back to the scan step, any other value to the card search.
    m_accountRow = pickerRow(QStringLiteral("账号："), [this] {
        return m_isScan == QLatin1String("T") ? QStringLiteral("ModeRcvScanViewOne") : QStringLiteral("ModeVipViewOne");
    });
    m_gift = rt::make<MemberAccountRow>(QStringLiteral("赠送账户余额："));
    m_gift->setHeight(kRowHeight);
    m_main = rt::make<MemberAccountRow>(QStringLiteral("主账户余额："));
    m_main->setHeight(kRowHeight);
    addChild(m_caption);
    addChild(m_accountRow);
    addChild(m_gift);
    addChild(m_main);
    addChild(m_remark);
}

QString ModeVipRntViewTwo::fieldOf(const std::shared_ptr<rt::Object>& account, const char* name)
{
    return account ? textOf(account->get(QString::fromLatin1(name))) : QString();
}

bool ModeVipRntViewTwo::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("init"))
        return false;
    init();
    return true;
}

// The account object is kept as well as shown, because init() and doOk read its balance again and
// doOk takes the ids of the posted line from it. initialize() makes the row before it is written.
void ModeVipRntViewTwo::setTreatCardInfo(const std::shared_ptr<rt::Object>& account)
{
    m_treat = account;
    initialize();
    m_gift->setBalance(fieldOf(account, "balance"));
}

void ModeVipRntViewTwo::setBaseCardInfo(const std::shared_ptr<rt::Object>& account)
{
    m_base = account;
    initialize();
    m_main->setBalance(fieldOf(account, "balance"));
}

void ModeVipRntViewTwo::setAmount(const QString& amount)
{
    m_amount = amount;
    initialize();
    showCaption();
}

void ModeVipRntViewTwo::setTa(const std::shared_ptr<model::CodeTransaction>& ta)
{
    m_ta = ta;
    initialize();
    showCaption();
}

// The amount and the code may arrive in either order. Both setters call this, and nothing is
// written until a code is there.
void ModeVipRntViewTwo::showCaption()
{
    if (m_ta)
        m_caption->setText(m_ta->descript() + QStringLiteral("      总消费：") + m_amount);
}

void ModeVipRntViewTwo::setReason(const QString& reason)
{
    m_reason = reason;
    initialize();
    write(*m_accountRow, reason);
}

void ModeVipRntViewTwo::setCardInfo(const QString& cardInfo)
{
    m_cardInfo = cardInfo;
    initialize();
    write(*m_remark, cardInfo);
}

void ModeVipRntViewTwo::propose(const QString& gift, const QString& main, bool editable)
{
    m_gift->setAmount(gift);
    m_main->setAmount(main);
    m_gift->setAmountEditable(editable);
    m_main->setAmountEditable(editable);
}

void ModeVipRntViewTwo::init()
{
    initialize();
    const Decimal due = dec(m_amount);
    const QString giftText = fieldOf(m_treat, "balance");
    const QString mainText = fieldOf(m_base, "balance");
    const Decimal g = dec(giftText);
    const Decimal m = dec(mainText);
    // Gift account first. With 30 in gift and 200 in main, a due of 100 is split into 30 and
    // 70.00. With only 50 in main both accounts are used up, and 20 of the due stays uncovered.
    if (m_model == QLatin1String("0")) {
        if (due <= g) {
            propose(m_amount, QStringLiteral("0"), false);
        } else if (due <= g + m) {
            propose(giftText, fixed2(due - g), false);
            m_main->focusAmount();
        } else {
            propose(giftText, mainText, false);
        }
        return;
    }
    // The mirror case, main account first: with 80 in main and 50 in gift, a due of 100 takes 80
    // from main and 20.00 from gift.
    if (m_model == QLatin1String("1")) {
        if (due <= m)
            propose(QStringLiteral("0"), m_amount, false);
        else if (due <= g + m)
            propose(fixed2(due - m), mainText, false);
        else
            propose(giftText, mainText, false);
        return;
    }
    if (m_model == QLatin1String("2") && StringUtils::isNotEmpty(m_chargeProportion)) {
        const int colon = m_chargeProportion.indexOf(QLatin1Char(':'));
        // The main share stands before the colon and the gift share after it. Both must be numbers
        // not below zero, and their sum must not be zero because it is the divisor below.
        const Decimal a = colon < 0 ? Decimal::nan() : Decimal::parse(m_chargeProportion.left(colon));
        const Decimal b = colon < 0 ? Decimal::nan() : Decimal::parse(m_chargeProportion.mid(colon + 1));
        const bool readable = !a.isNaN() && !b.isNaN() && !a.isNegative() && !b.isNegative() && !(a + b).isZero();
        if (readable) {
            // The right decides only whether the operator may change the proposed amounts; the
            // proposal itself is the same without it.
            const bool editable = UserPosAuthUtil::checkUserPosAuthByCode(DSC_RIGHT) == QLatin1String("1");
            // From here on the due is less than both balances together, so whatever one account
            // cannot cover fits into the other.
            if (due >= g + m) {
                propose(giftText, mainText, editable);
                return;
            }
            const Decimal share = a + b;
            const Decimal mainPart = (due * a).div(share, 2);
            const Decimal giftPart = (due * b).div(share, 2);
            // Main gets the due less the gift part, not its own rounded share, so the two add up
            // exactly: 10.01 at "1:1" gives 5.005 each, and rounding both alike would miss the
            // total by a cent. At "7:3" a due of 100 gives 70.00 and 30; with only 20 in gift it
            // becomes 20 and 80.00.
            if (mainPart <= m && giftPart <= g)
                propose(plain(giftPart), fixed2(due - giftPart), editable);
            else if (giftPart > g)
                propose(giftText, fixed2(due - g), editable);
            else
                propose(fixed2(due - m), mainText, editable);
            return;
        }
        // a proportion that does not read as two shares: the operator splits
    }
    // Reached when the model is none of the three, or is "2" without a readable proportion. Both
    // amounts start at 0 and are open for typing, whatever the operator's rights.
    propose(QStringLiteral("0"), QStringLiteral("0"), true);
    m_gift->focusAmount();
}

void ModeVipRntViewTwo::doOk()
{
    if (posting())
        return;
    const Decimal gift = amountOf(m_gift->amount());
    const Decimal main = amountOf(m_main->amount());
    // Unreadable text arrives as NaN and has to be ruled out before the comparisons with the
    // balances.
    if (gift.isNaN() || main.isNaN()) {
        widgets::CusAlert::show(ILLEGAL_AMOUNT, TITLE);
        return;
    }
    if (gift > dec(fieldOf(m_treat, "balance"))) {
        widgets::CusAlert::show(OVER_GIFT, TITLE);
        return;
    }
    if (main > dec(fieldOf(m_base, "balance"))) {
        widgets::CusAlert::show(OVER_MAIN, TITLE);
        return;
    }
    if (gift.isNegative() || main.isNegative()) {
        widgets::CusAlert::show(NEGATIVE, TITLE);
        return;
    }
    // Empty inputs count as 0, so two empty fields are refused here. Past this point at least one
    // line will be made.
    if (gift.isZero() && main.isZero()) {
        widgets::CusAlert::show(ILLEGAL_AMOUNT, TITLE);
        return;
    }
    // "0" when the parts add up to exactly the due, "1" otherwise: for a due of 100, 30 and 70
    // give "0", 30 and 50 give "1". Compared as decimals, so 70 and 70.00 are equal.
    const QString coi = dec(m_amount) == gift + main ? QStringLiteral("0") : QStringLiteral("1");
    const QString code = m_ta ? m_ta->code() : QString("");
    auto lines = rt::Array::make();
    const auto add = [&](const std::shared_ptr<rt::Object>& account, const QString& credit, const char* tag) {
        auto r = std::make_shared<model::PosCheckOutInfoDto>();
        r->setPayCode(code);
        r->setCredit(credit.trimmed());
        // An empty balance is sent as "0", and the remark, reason and card number go out as empty
        // text when they are null.
        r->setBalance(m_balance.isEmpty() ? QStringLiteral("0") : m_balance);
        r->setInfo1(m_remark->text().isNull() ? QString("") : m_remark->text());
        r->setInfo2(m_reason.isNull() ? QString("") : m_reason);
        r->setCardNo(m_reasonCode.isNull() ? QString("") : m_reasonCode);
        r->setCardAccntMasterId(fieldOf(account, "accnt"));
        r->setMasterId(fieldOf(account, "cardId").isNull() ? QString("") : fieldOf(account, "cardId"));
        r->setReason(QString(""));
        r->setSign(m_isScan == QLatin1String("T") ? model::PosCheckOutInfoDto::kSignScanned
                                                  : model::PosCheckOutInfoDto::kSignNone);
        r->setTag(QString::fromLatin1(tag));
        lines->push(rt::Value(std::static_pointer_cast<rt::Object>(r)));
    };
    // An account that pays nothing gets no line: 0 from gift and 100 from main posts the main line
    // alone.
    if (!gift.isZero())
        add(m_treat, m_gift->amount(), model::PosCheckOutInfoDto::TAG_TREAT);
    if (!main.isZero())
        add(m_base, m_main->amount(), model::PosCheckOutInfoDto::TAG_BASE);
    // Taken only when the checks have passed and the lines are ready, so no return lies between a
    // granted posting and its request.
    if (!beginPosting())
        return;
    service::PosPluFacade::updateCheckOutForVipTreat(coi, m_pm, m_tableNo, m_accnts, lines, answered(), failed());
}

} // namespace views
