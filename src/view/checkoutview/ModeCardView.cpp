/*
 * Adds a card-number row to the shared payment form, empties it whenever a bill is set and
 * supplies its text as the reason.
 */
#include "view/checkoutview/ModeCardView.h"

#include "component/ModeTitleTextInput.h"

namespace views {

std::vector<std::shared_ptr<ruvo::UIComponent>> ModeCardView::extraRows()
{
    m_card = amountStyleRow(QStringLiteral("卡号:"), true);
    return {m_card};
}

void ModeCardView::setAccnt(const QString& accnt)
{
    CheckOutPaymentForm::setAccnt(accnt);
    // Null until extraRows() has run.
    if (m_card)
        m_card->setText(QStringLiteral(""));
}

QString ModeCardView::reasonText(const QString&) const
{
    return m_card ? m_card->text() : QString();
}

} // namespace views
