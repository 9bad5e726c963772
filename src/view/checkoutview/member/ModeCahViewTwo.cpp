/*
 * Posts a payment by coupon. The coupon number, its value and the card number come from the search
 * step or by opener name, and doOk checks the typed amount against that value before
 * updateCheckOut is called. The posting state kept by MemberPayForm makes a second doOk during a
 * running request do nothing.
 */
#include "view/checkoutview/member/ModeCahViewTwo.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "runtime/events/MouseEvent.h"
#include "service/PosPluFacade.h"

namespace views {

ModeCahViewTwo::ModeCahViewTwo() : MemberPayForm(QStringLiteral("抵价券"), 140)
{
    m_opener.field(QStringLiteral("couponNo"), [this](const rt::Value& v) { setCouponNo(textOf(v)); });
    m_opener.field(QStringLiteral("presentValue"), [this](const rt::Value& v) { setPresentValue(textOf(v)); });
    m_opener.field(QStringLiteral("cardNo"), [this](const rt::Value& v) { setCardNo(textOf(v)); });
}

void ModeCahViewTwo::createChildren()
{
    MemberPayForm::createChildren();
    m_couponRow = pickerRow(QStringLiteral("券号:"), QStringLiteral("ModeCahViewOne"));
    addChild(m_caption);
    addChild(m_couponRow);
    addChild(m_amountRow);
    addChild(m_remark);
}

void ModeCahViewTwo::setCouponNo(const QString& couponNo)
{
    m_couponNo = couponNo;
    // The search step calls this setter right after show(), and m_couponRow exists only once the
    // children are built.
    initialize();
    write(*m_couponRow, couponNo);
}

QString ModeCahViewTwo::overValue(const QString& presentValue)
{
    return QStringLiteral("可抵用的费用为") + presentValue + QStringLiteral(",抵用金额不能大余它");
}

void ModeCahViewTwo::doOk()
{
    if (posting())
        return;
    const QString pay = m_amountRow->text().trimmed();
    if (!isPayAmount(pay)) {
        widgets::CusAlert::show(ILLEGAL_AMOUNT, TITLE);
        return;
    }
    // Compared as decimals, because as text "90" would rank above "100". The full value is
    // allowed: a coupon worth 100 takes 100 and refuses 100.01.
    if (model::bill::dec(pay) > model::bill::dec(m_presentValue)) {
        widgets::CusAlert::show(overValue(m_presentValue), TITLE);
        return;
    }
    // Begun only after both checks, so a refused amount leaves the form free for another try.
    if (!beginPosting())
        return;
    service::PosPluFacade::updateCheckOut(model::bill::coiFor(pay, m_amount), m_pm, m_tableNo, m_accnts,
                                          m_ta ? m_ta->code() : QString(""), pay, QString(""), m_couponNo, m_cardNo,
                                          m_remark->text(), QString(""), answered(), failed());
}

} // namespace views
