/*
 * Holds what the member payment steps have in common: the bill's fields, settable by name through
 * the opener table, three shared rows and the life of a posting. A derived step calls
 * beginPosting, then its service with answered() and failed() as callbacks; either one ends the
 * posting while the step still lives. The navigator is looked up through the parent at each use,
 * so a step can show another one only while it sits in a navigator.
 */
#include "view/checkoutview/member/MemberPayForm.h"

#include "view/checkoutview/CheckOutFormFields.h"
#include "view/checkoutview/ModeFormBase.h"

#include "component/AppViewNavigator.h"
#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "runtime/core/Make.h"
#include "runtime/value/Decimal.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "event/CheckOutEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "shell/ExceptUtil.h"
#include "shell/ScreenRegistry.h"

#include <QRegularExpression>

namespace views {

MemberPayForm::MemberPayForm(QString placeholder, double remarkHeight)
    : m_placeholder(std::move(placeholder)), m_remarkHeight(remarkHeight)
{
    addCheckOutFields(m_opener, *this);
}

MemberPayForm::~MemberPayForm() = default;

std::shared_ptr<widgets::ModeTitleTextInput> MemberPayForm::inputRow(const QString& label)
{
    return payform::inputRow(label);
}

std::shared_ptr<widgets::ModeTitleTextInput> MemberPayForm::pickerRow(const QString& label,
                                                                      std::function<QString()> step)
{
    auto row = inputRow(label);
    row->setEditable(false);
    row->setContentTextAlign(QStringLiteral("left"));
    row->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this, step = std::move(step)](rt::Event&) { showStep(step()); });
    return row;
}

void MemberPayForm::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_caption = payform::captionRow(m_placeholder);
    m_amountRow = inputRow(QStringLiteral("金额:"));
    m_remark = payform::remarkRow(m_remarkHeight);
}

void MemberPayForm::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    payform::stackRows(*this);
}

void MemberPayForm::setAmount(const QString& amount)
{
    m_amount = amount;
    // The opener may set fields before the step is on screen, so the rows are made here if need
    // be. The field keeps the text as given: for "12", amount() stays "12" while the row shows the
    // two-decimal form.
    initialize();
    write(*m_amountRow, payform::twoDecimals(amount));
}

void MemberPayForm::setTa(const std::shared_ptr<model::CodeTransaction>& ta)
{
    m_ta = ta;
    initialize();
    // A null code leaves the caption as it is: the placeholder, or the description of the code set
    // before.
    if (ta)
        m_caption->setText(ta->descript());
}

void MemberPayForm::write(widgets::ModeTitleTextInput& row, const QString& text)
{
    payform::write(row, text);
}

void MemberPayForm::write(widgets::ModeTitleTextArea& row, const QString& text)
{
    payform::write(row, text);
}

bool MemberPayForm::isPayAmount(const QString& text)
{
    // The first branch needs a leading digit, the second a digit after the point, so "", "." and
    // "-1" match neither. Zero passes.
    static const QRegularExpression unsignedDecimal(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return unsignedDecimal.match(text).hasMatch();
}

bool MemberPayForm::runOpenerOperation(const QString& name)
{
    (void)name;
    return false;
}

widgets::AppViewNavigator* MemberPayForm::navigator() const
{
    // Null both without a parent and with a parent of another kind, so callers must test it.
    return dynamic_cast<widgets::AppViewNavigator*>(parent());
}

ruvo::UIComponent* MemberPayForm::showStep(const QString& className)
{
    auto* nav = navigator();
    const auto* cls = ScreenRegistry::find(className);
    // An unregistered name or a missing navigator changes nothing on screen; the null result is
    // the only sign.
    if (!nav || !cls)
        return nullptr;
    return nav->show(cls);
}

void MemberPayForm::postedOnNavigator(const QString& billNo)
{
    model::CheckOutEvent e(QStringLiteral("checkOutEvent"));
    e.billNo = billNo;
    // A step that stands alone sends the event on itself, so a listener there still gets the
    // answer.
    if (auto* nav = navigator())
        nav->dispatchEvent(e);
    else
        dispatchEvent(e);
}

bool MemberPayForm::beginPosting()
{
    // The flag stays set until endPosting, so a caller that got true and then sends nothing must
    // call endPosting itself, or later postings are refused.
    if (m_posting)
        return false;
    m_posting = true;
    return true;
}

std::function<void(rt::ResultEvent&)> MemberPayForm::answered()
{
    std::weak_ptr<int> alive = m_alive;
    return [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // The posting ends before the event goes out, so a listener that starts the next posting
        // from it is not refused.
        endPosting();
        postedOnNavigator(textOf(e.result()));
    };
}

// The posting's fault ends it and reaches the operator as the general error
// notice, as if the call had no fault callback.
std::function<void(rt::FaultEvent*)> MemberPayForm::failed()
{
    std::weak_ptr<int> alive = m_alive;
    return [this, alive](rt::FaultEvent* f) {
        // A fault is reported even when the step is gone; only the flag, which lives in the step,
        // is then left alone.
        if (!alive.expired())
            endPosting();
        if (f && f->errorMessage())
            ExceptUtil::routeAsUnhandled(f->errorMessage(), std::static_pointer_cast<rt::FaultEvent>(f->clone()));
    };
}

} // namespace views
