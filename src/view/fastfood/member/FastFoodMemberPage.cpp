/*
 * Builds the rows common to the counter's member payment pages and sends the posting for them.
 * Values arrive through the m_opener fields or by direct calls, and both ways end in the same
 * setters. A derived page's doOk makes its own checks, then calls inFull and last postInFull,
 * which reports back through the FastFoodModeVipView navigator.
 */
#include "view/fastfood/member/FastFoodMemberPage.h"

#include "component/CusAlert.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "runtime/remoting/RemotingEvents.h"
#include "service/PosPluFacade.h"
#include "view/fastfood/member/FastFoodModeVipView.h"

namespace views {

FastFoodMemberPage::FastFoodMemberPage(QString placeholder, double remarkHeight)
    : MemberPayForm(std::move(placeholder), remarkHeight)
{
    m_opener.field(QStringLiteral("reason"), [this](const rt::Value& v) { setReason(textOf(v)); });
    m_opener.field(QStringLiteral("reasonCode"), [this](const rt::Value& v) { setReasonCode(textOf(v)); });
    m_opener.field(QStringLiteral("balance"), [this](const rt::Value& v) { setBalance(textOf(v)); });
    m_opener.field(QStringLiteral("pointBalance"), [this](const rt::Value& v) { setPointBalance(textOf(v)); });
}

void FastFoodMemberPage::createChildren()
{
    MemberPayForm::createChildren();
    m_accountRow = pickerRow(QStringLiteral("账号:"), QStringLiteral("FastFoodModeVipViewOne"));
    addChild(m_caption);
    addChild(m_accountRow);
    addAmountRows();
    addChild(m_remark);
}

// The default is the amount row alone; an override replaces it entirely and so has to add
// m_amountRow itself.
void FastFoodMemberPage::addAmountRows() { addChild(m_amountRow); }

void FastFoodMemberPage::setReason(const QString& reason)
{
    m_reason = reason;
    // m_accountRow is created in createChildren, so the page is initialized before the write.
    initialize();
    write(*m_accountRow, reason);
}

void FastFoodMemberPage::setNote(const QString& text)
{
    initialize();
    write(*m_remark, text);
}

// Before the rows exist there is no remark to read, and the note is empty.
QString FastFoodMemberPage::note() const { return m_remark ? m_remark->text() : QString(); }

bool FastFoodMemberPage::inFull(const QString& pay) const
{
    if (model::bill::dec(pay) != model::bill::dec(m_amount)) {
        widgets::CusAlert::show(NOT_IN_FULL, TITLE);
        return false;
    }
    return true;
}

void FastFoodMemberPage::postInFull(const QString& pay)
{
    if (!beginPosting())
        return;
    // The page may be gone when the answer comes, so both handlers test this weak pointer before
    // they touch a member.
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateCheckOut(
        QStringLiteral("0"), m_pm, m_tableNo, m_accnts, m_ta ? m_ta->code() : QString(""), pay, QString(""), m_reason,
        m_reasonCode, note(), m_balance,
        [this, alive](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            endPosting();
            if (auto* nav = dynamic_cast<FastFoodModeVipView*>(navigator()))
                nav->checkedOut(textOf(e.result()));
        },
        [this, alive, shown = failed()](rt::FaultEvent* f) {
            // The handler from failed() was fetched when the request was made, so the fault is
            // passed to it even if the page has gone; only the navigator call needs the page.
            shown(f);
            if (alive.expired())
                return;
            if (auto* nav = dynamic_cast<FastFoodModeVipView*>(navigator()))
                nav->postingFailed();
        });
}

} // namespace views
