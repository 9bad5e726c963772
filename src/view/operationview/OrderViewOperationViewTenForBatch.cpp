/*
 * Takes one service rate and answers it as typed. createChildren ties the row's Enter to submit
 * and its cancel event to raiseCancel; the stored amount and fast food flag take no part in the
 * answer.
 */
#include "view/operationview/OrderViewOperationViewTenForBatch.h"

#include "component/ModeTitleTextInput.h"
#include "event/DetailOpraEventTen.h"
#include "runtime/events/FocusEvent.h"
#include "ruvo/event/UIEvent.h"

namespace views {

OrderViewOperationViewTenForBatch::OrderViewOperationViewTenForBatch()
{
    fieldValue(QStringLiteral("isFastFood"), [this](const rt::Value& v) { setIsFastFood(valueTrue(v)); });
    field(QStringLiteral("amount"), [this](const QString& v) { setAmount(v); });
}

void OrderViewOperationViewTenForBatch::createChildren()
{
    OperationForm::createChildren();
    addCaption(QStringLiteral("服务费"));
    m_rate = addRow(QStringLiteral("服务"));
    addKeypad(m_rate.get());
    m_rate->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { submit(); });
    m_rate->addEventListener(QStringLiteral("cancleEvent"), [this](rt::Event&) { raiseCancel(); });
    m_rate->addEventListener(rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { m_rate->selectAll(); });
}

// Fills srv0 and leaves srv unset. An empty row is answered as an empty text, with no alert.
void OrderViewOperationViewTenForBatch::submit()
{
    auto e = std::make_shared<model::DetailOpraEventTen>(QStringLiteral("detailOpraEventTen"));
    e->srv0 = m_rate->text();
    raise(e);
}

} // namespace views
