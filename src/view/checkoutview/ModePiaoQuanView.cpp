/*
 * Takes a confirmed ticket and posts it as payment for the bill. The opener hands over the ticket
 * record and ticket text through setOpenerField, setAccnt turns the record into the remark, and
 * doOk checks amount and ticket before calling the service. The reply arrives later: it drops the
 * used ticket and passes the result to checkedOut.
 */
#include "view/checkoutview/ModePiaoQuanView.h"

#include "component/CusAlert.h"
#include "component/CusTextArea.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Object.h"
#include "service/PosPluFacade.h"

namespace views {

namespace {
const QString kTitle = QStringLiteral("提示");
}

ModePiaoQuanView::ModePiaoQuanView() : ModeFormBase(QStringLiteral("票券支付"), 200), m_pDto(rt::Object::make()) {}

ModePiaoQuanView::~ModePiaoQuanView() = default;

void ModePiaoQuanView::createChildren()
{
    ModeFormBase::createChildren();
    addChild(m_caption);
    addChild(m_amountRow);
    addChild(m_remark);
}

void ModePiaoQuanView::setPDto(const std::shared_ptr<rt::Object>& pDto)
{
    // A null record becomes an empty object, so the fields of an earlier ticket do not linger.
    m_pDto = pDto ? pDto : rt::Object::make();
}

QString ModePiaoQuanView::ticketField(const QString& name) const
{
    const rt::Value v = m_pDto ? m_pDto->get(name) : rt::Value();
    // A missing field gives empty text, so no word for null or undefined gets into the remark or
    // the posting.
    return v.isNullOrUndefined() ? QString() : v.toString();
}

void ModePiaoQuanView::setAccnt(const QString& accnt)
{
    ModeFormBase::setAccnt(accnt);
    // With ticketSn "A7" and cardNo "55" the remark is "A7*55"; with neither field it is just "*".
    const QString note = ticketField(QStringLiteral("ticketSn")) + QStringLiteral("*") + ticketField(QStringLiteral("cardNo"));
    m_remark->setText(note);
    if (m_remark->textinput)
        m_remark->textinput->setText(note);
}

bool ModePiaoQuanView::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name == QLatin1String("pDto"))
        setPDto(value.asObject());
    else if (name == QLatin1String("pNo"))
        setPNo(value.isNullOrUndefined() ? QString() : value.toString());
    else
        return false;
    return true;
}

void ModePiaoQuanView::doOk()
{
    initialize();
    const QString pay = m_amountRow->text();
    if (!model::bill::isAmountText(pay)) {
        widgets::CusAlert::show(ILLEGAL_AMOUNT, kTitle);
        return;
    }
    // a ticket already posted is not posted again
    if (m_pNo.isEmpty()) {
        widgets::CusAlert::show(NO_TICKET, kTitle);
        return;
    }
    // The ticket is copied because m_pNo may be replaced while the request is under way; the copy
    // is what the reply compares with.
    const QString ticket = m_pNo;
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateCheckOutTolvarTicket(
        ticket, model::bill::coiFor(pay, m_amount), m_pm, m_tableNo, m_accnts, m_ta ? m_ta->code() : QString(), pay,
        QStringLiteral("M-T"), ticket, ticketField(QStringLiteral("cardNo")), m_remark->text(), QStringLiteral(""),
        [this, alive, ticket](rt::ResultEvent& e) {
            // The callback holds a plain this, so it must test the weak pointer before touching a
            // member: the form may be gone when the reply comes.
            if (alive.expired())
                return;
            // the ticket is used: forget it unless another was confirmed meanwhile
            if (m_pNo == ticket) {
                // Text and record are dropped together, so the next ticket cannot be paired with
                // the old card number.
                m_pNo = QString();
                m_pDto = rt::Object::make();
            }
            const rt::Value v = e.result();
            checkedOut(v.isNullOrUndefined() ? QStringLiteral("") : v.toString());
        });
}

} // namespace views
