/*
 * Lays out a balance and an amount input side by side and passes texts to and from them. Both rows
 * are made in createChildren, so the setters and focusAmount call initialize before they touch a
 * row. The getters do not: they answer with an empty text or false while the rows are missing.
 */
#include "view/checkoutview/member/MemberAccountRow.h"

#include "component/CusTextInput.h"
#include "component/ModeTitleTextInput.h"
#include "runtime/core/Make.h"

namespace views {

namespace {
constexpr double kGap = 8;
constexpr double kBalanceShare = 0.64;

// The row keeps the text itself; its inner input is written as well only if it has been made by
// then.
void write(widgets::ModeTitleTextInput& row, const QString& text)
{
    row.setText(text);
    if (row.textinput)
        row.textinput->setText(text);
}
} // namespace

MemberAccountRow::MemberAccountRow(QString caption) : m_caption(std::move(caption)) {}

void MemberAccountRow::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_balance = rt::make<widgets::ModeTitleTextInput>();
    m_balance->setLabel(m_caption);
    m_balance->setTitleWidth(120);
    m_balance->setBlod(true);
    m_balance->setContentTextAlign(QStringLiteral("right"));
    m_balance->setEditable(false);
    addChild(m_balance);
    m_amount = rt::make<widgets::ModeTitleTextInput>();
    m_amount->setLabel(QStringLiteral(""));
    // The amount has no caption of its own, so its title column shrinks to 6 and nearly the full
    // width is left for the number.
    m_amount->setTitleWidth(6);
    m_amount->setContentBlod(true);
    m_amount->setContentTextAlign(QStringLiteral("right"));
    m_amount->setRestrict(QStringLiteral("0-9."));
    addChild(m_amount);
}

void MemberAccountRow::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    // The gap is taken off before the split. At width 408 the balance gets (408 - 8) * 0.64 = 256,
    // and the amount starts at 264 with 408 - 256 - 8 = 144.
    const double left = (width() - kGap) * kBalanceShare;
    m_balance->setX(0);
    m_balance->setY(0);
    m_balance->setWidth(left);
    m_balance->setHeight(height());
    m_amount->setX(left + kGap);
    m_amount->setY(0);
    m_amount->setWidth(width() - left - kGap);
    m_amount->setHeight(height());
}

void MemberAccountRow::setBalance(const QString& balance)
{
    initialize();
    write(*m_balance, balance);
}

QString MemberAccountRow::balance() const { return m_balance ? m_balance->text() : QString(); }

void MemberAccountRow::setAmount(const QString& amount)
{
    initialize();
    write(*m_amount, amount);
}

QString MemberAccountRow::amount() const { return m_amount ? m_amount->text() : QString(); }

void MemberAccountRow::setAmountEditable(bool editable)
{
    initialize();
    m_amount->setEditable(editable);
}

bool MemberAccountRow::amountEditable() const { return m_amount && m_amount->editable(); }

void MemberAccountRow::focusAmount()
{
    initialize();
    m_amount->setFocus();
}

} // namespace views
