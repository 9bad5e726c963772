/*
 * Builds and lays out the rows, keeps them in step with the values handed in, and posts the
 * transfer. The setters work before and after createChildren: a row is touched only once it
 * exists, and createChildren fills new rows from the values already stored. doOk takes the amount
 * and the remark from the rows, but the account and its number from the stored members.
 */
#include "view/checkoutview/hotel/HotelTransferForm.h"

#include "component/CusAlert.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/CodeTransaction.h"
#include "entity/PosHotelTransfer.h"
#include "entity/PosMaster.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "service/PosPluFacade.h"
#include "view/checkoutview/hotel/HotelAmount.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"

namespace views {

namespace {
constexpr double kPad = 20, kRowH = 40, kGap = 10, kRemarkH = 110;

// Sets the text of the row and, where there is one, of the input inside it, so that the two agree.
template <class Row>
void setRowText(Row& row, const QString& text)
{
    row.setText(text);
    if (row.textinput)
        row.textinput->setText(text);
}
} // namespace

HotelTransferForm::HotelTransferForm(QString placeholder, QString otherHotelCategory, const ruvo::ComponentClass* search)
    : m_placeholder(std::move(placeholder)), m_otherHotel(std::move(otherHotelCategory)), m_search(search)
{
}

void HotelTransferForm::createChildren()
{
    ModeStepBase::createChildren();
    m_code = rt::make<widgets::ModeTitleLabel>();
    m_code->setLabel(QStringLiteral("付款方式:"));
    m_code->setText(m_ta ? m_ta->descript() : m_placeholder);
    addChild(m_code);
    m_account = rt::make<widgets::ModeTitleTextInput>();
    m_account->setLabel(QStringLiteral("账号:"));
    m_account->setEditable(false);
    m_account->setText(m_reason);
    m_account->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
        if (auto* nav = navigator())
            nav->show(m_search);
    });
    addChild(m_account);
    m_amountRow = rt::make<widgets::ModeTitleTextInput>();
    m_amountRow->setLabel(QStringLiteral("金额:"));
    m_amountRow->setText(m_amount);
    addChild(m_amountRow);
    m_remark = rt::make<widgets::ModeTitleTextArea>();
    m_remark->setLabel(QStringLiteral("备注:"));
    addChild(m_remark);
}

void HotelTransferForm::updateDisplayList()
{
    ModeStepBase::updateDisplayList();
    // The remark row is created last, so once it exists the rows above it do too.
    if (!m_remark)
        return;
    // At most 420 and not below 0: a form 300 wide gives rows of 260, one 600 wide gives 420.
    const double w = std::max(0.0, std::min(width() - 2 * kPad, 420.0));
    double y = kGap;
    // The three rows land at y 10, 60 and 110, which leaves y at 160 for the remark.
    for (ruvo::UIComponent* row :
         std::initializer_list<ruvo::UIComponent*>{m_code.get(), m_account.get(), m_amountRow.get()}) {
        row->setX(kPad);
        row->setY(y);
        row->setWidth(w);
        row->setHeight(kRowH);
        y += kRowH + kGap;
    }
    m_remark->setX(kPad);
    m_remark->setY(y);
    m_remark->setWidth(w);
    m_remark->setHeight(kRemarkH);
}

void HotelTransferForm::setAmount(const QString& amount)
{
    ModeStepBase::setAmount(amount);
    if (m_amountRow)
        setRowText(*m_amountRow, amount);
}

void HotelTransferForm::setTa(const std::shared_ptr<model::CodeTransaction>& ta)
{
    ModeStepBase::setTa(ta);
    if (m_code && ta)
        m_code->setText(ta->descript());
}

void HotelTransferForm::setReason(const QString& reason)
{
    m_reason = reason;
    if (m_account)
        setRowText(*m_account, reason);
}

void HotelTransferForm::setReasonCode(const QString& reasonCode)
{
    m_reasonCode = reasonCode;
    if (m_remark)
        setRowText(*m_remark, QString());
}

void HotelTransferForm::doOk()
{
    const QString typed = m_amountRow ? m_amountRow->text() : m_amount;
    if (!legalTransferAmount(typed)) {
        widgets::CusAlert::show(kBadTransferAmount, QStringLiteral("提示"));
        return;
    }
    if (!m_ta || !m_pm)
        return;
    // m_amount is still the amount due, whatever was typed in the row: 100 due and "60" typed
    // gives "1".
    const QString coi = transferCoi(m_amount, typed);
    const QString remark = m_remark ? m_remark->text() : QString();
    // The form may be gone when the answer comes, so the weak pointer is tested before this is
    // used. A null answer is reported as an empty string.
    std::weak_ptr<int> alive = m_alive;
    auto answer = [this, alive](rt::ResultEvent& e) {
        if (!alive.expired())
            checkedOut(e.result().isNullOrUndefined() ? QString() : e.result().toString());
    };
    // The category given to the constructor decides the call. Only a posting to the other hotel
    // takes the transfer target, and only one to this hotel takes balanceArgument; the other call
    // gets an empty text in that place.
    if (m_ta->catPosting() == m_otherHotel)
        service::PosPluFacade::updateCheckOutHotelTransfer(m_hotelTransferData, coi, m_pm, m_tableNo,
                                                  m_accnts, m_ta->code(), typed, QString(), m_reason, m_reasonCode,
                                                  remark, QString(), answer);
    else
        service::PosPluFacade::updateCheckOut(coi, m_pm, m_tableNo, m_accnts, m_ta->code(), typed, QString(),
                                     m_reason, m_reasonCode, remark, balanceArgument(), answer);
}

} // namespace views
