/*
 * Joins a message board and two buttons into a pop-up that sends one message for a bill. The
 * opener reaches the fields and getCondDate() by name through m_opener, the board supplies the
 * text, and confirm() sends it and lets the answer decide whether the pop-up closes.
 */
#include "view/dialogs/KitchenMessageChange.h"

#include "component/CusAlert.h"
#include "runtime/core/Make.h"
#include "ruvo/component/Button.h"
#include "ruvo/manager/PopUpManager.h"
#include "view/PopUpParts.h"
#include "view/operationview/KitchenMessageBoard.h"
#include "view/operationview/KitchenMessageSend.h"
#include "view/operationview/OpenerForm.h"

namespace views {

namespace {
constexpr double kPad = 22, kFooter = 55, kButtonHeight = 35;
} // namespace

KitchenMessageChange::KitchenMessageChange()
{
    setWidth(390);
    setHeight(285);
    setTitle(QStringLiteral("厨房消息"));
    // The table writes straight into these members through their addresses, so it must not outlive
    // this object.
    m_opener.text(QStringLiteral("accnt"), &accnt);
    m_opener.text(QStringLiteral("tableno"), &tableno);
    m_opener.text(QStringLiteral("detailId"), &detailId);
    m_opener.operation(QStringLiteral("getCondDate"), [this] { getCondDate(); });
}

KitchenMessageChange::~KitchenMessageChange() = default;

void KitchenMessageChange::createChildren()
{
    widgets::CusPanel::createChildren();
    m_board = rt::make<KitchenMessageBoard>();
    addChild(m_board);
    const OkCancel buttons = addOkCancel(*this, [this] { confirm(); }, [this] { close(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
}

void KitchenMessageChange::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    // Falls back to the panel's own size while the content area has none.
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    if (m_board) {
        m_board->setX(kPad);
        m_board->setY(15);
        m_board->setWidth(w - 2 * kPad);
        // For a content height of 245 the board gets 245 - 15 - 55 = 175, and the buttons, centred
        // in the footer, start at 200.
        m_board->setHeight(h - 15 - kFooter);
    }
    placeOkCancel(m_ok.get(), m_cancel.get(), w, h - kFooter + (kFooter - kButtonHeight) / 2);
}

void KitchenMessageChange::getCondDate()
{
    // The opener may call this before the pop-up has been built; without initialising here there
    // would be no board to load.
    if (!initialized())
        initialize();
    m_board->load(true);
}

void KitchenMessageChange::confirm()
{
    std::weak_ptr<int> alive = m_alive;
    sendKitchenMessage(accnt, QStringLiteral("B"), QStringLiteral("0"), tableno, m_board->messageText(),
                       [this, alive](const QString& text) {
                           // The answer is shown even when the dialog has gone in the meantime, as
                           // the alert uses nothing of it. Only close() needs the object, hence
                           // the guard on the next step.
                           widgets::CusAlert::show(text, QStringLiteral("提示信息"));
                           if (!alive.expired() && kitchenMessageAccepted(text))
                               close();
                       });
}

void KitchenMessageChange::close()
{
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
