/*
 * Lets the user choose or type a kitchen message for one line and sends it to the server. The
 * opener fills the fields and runs getCondDate, which loads the board; confirm passes the board's
 * text to the virtual send, and the reply comes back through answered. A subclass can replace the
 * sending and the closing event and still share the reply handling.
 */
#include "view/operationview/OrderViewOperationViewKitchMsg.h"

#include "component/CusAlert.h"
#include "runtime/core/Make.h"
#include "ruvo/component/Button.h"
#include "view/PopUpParts.h"
#include "view/operationview/KitchenMessageBoard.h"
#include "view/operationview/KitchenMessageSend.h"

#include <algorithm>

namespace views {

namespace {
constexpr double kPad = 15, kFooter = 55, kButtonHeight = 35;
} // namespace

OrderViewOperationViewKitchMsg::OrderViewOperationViewKitchMsg()
{
    field(QStringLiteral("accnt"), [this](const rt::Value& v) { accnt = textOf(v); });
    field(QStringLiteral("tableno"), [this](const rt::Value& v) { tableno = textOf(v); });
    field(QStringLiteral("detailId"), [this](const rt::Value& v) { detailId = textOf(v); });
    operation(QStringLiteral("getCondDate"), [this] { getCondDate(); });
}

OrderViewOperationViewKitchMsg::~OrderViewOperationViewKitchMsg() = default;

void OrderViewOperationViewKitchMsg::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_board = rt::make<KitchenMessageBoard>();
    addChild(m_board);
    const OkCancel buttons = addOkCancel(*this, [this] { confirm(); }, [this] { cancel(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
}

void OrderViewOperationViewKitchMsg::updateDisplayList()
{
    OpenerForm::updateDisplayList();
    if (m_board) {
        m_board->setX(kPad);
        m_board->setY(kPad);
        m_board->setWidth(std::max(0.0, width() - 2 * kPad));
        // At a height of 400 the board gets 400 - 15 - 55 = 330, and the buttons start at 355, 10
        // below the top of the footer. The lower bound of 0 covers a form smaller than its
        // margins.
        m_board->setHeight(std::max(0.0, height() - kPad - kFooter));
    }
    placeOkCancel(m_ok.get(), m_cancel.get(), width(), height() - kFooter + (kFooter - kButtonHeight) / 2);
}

void OrderViewOperationViewKitchMsg::getCondDate()
{
    // The board is made in createChildren, so the form has to be initialized before load can use
    // it.
    if (!initialized())
        initialize();
    m_board->load(false);
}

void OrderViewOperationViewKitchMsg::confirm()
{
    // The reply can arrive after the form is gone. m_alive dies with the form, so the expired weak
    // pointer stops the handler before it touches this.
    std::weak_ptr<int> alive = m_alive;
    send(m_board->messageText(), [this, alive](const QString& text) {
        if (!alive.expired())
            answered(text);
    });
}

void OrderViewOperationViewKitchMsg::send(const QString& message, std::function<void(const QString&)> answered)
{
    sendKitchenMessage(accnt, QStringLiteral("C"), detailId, tableno, message, std::move(answered));
}

void OrderViewOperationViewKitchMsg::answered(const QString& text)
{
    widgets::CusAlert::show(text, QStringLiteral("提示信息"));
    m_board->clearChoice();
    if (kitchenMessageAccepted(text))
        answer(doneType());
}

void OrderViewOperationViewKitchMsg::cancel()
{
    // doneType is virtual, so the batch form leaves with its own event through this same code.
    answer(doneType());
}

} // namespace views
