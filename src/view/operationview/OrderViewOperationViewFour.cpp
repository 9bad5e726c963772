/*
 * Takes a price through one text row with a keypad and hands it on as an event. A price set from
 * outside is stored and, once the row exists, written there with all its text selected. ENTER runs
 * the check, which ends in an alert that leaves the row untouched or in a raised event with the
 * trimmed text.
 */
#include "view/operationview/OrderViewOperationViewFour.h"

#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "event/DetailOpraEventFour.h"
#include "runtime/core/Make.h"
#include "ruvo/event/UIEvent.h"
#include "view/operationview/LineOperationRules.h"

namespace views {

OrderViewOperationViewFour::OrderViewOperationViewFour()
{
    field(QStringLiteral("price"), [this](const QString& v) { setPrice(v); });
}

void OrderViewOperationViewFour::createChildren()
{
    OperationForm::createChildren();
    addCaption(QStringLiteral("价格"));
    m_row = addRow(QStringLiteral("价格:"));
    m_row->setText(m_price);
    addKeypad(m_row.get());
    m_row->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { ok(); });
    m_row->addEventListener(QStringLiteral("cancleEvent"), [this](rt::Event&) { raiseCancel(); });
}

void OrderViewOperationViewFour::setPrice(const QString& v)
{
    m_price = v;
    // The price may be set before the children exist; it then waits in m_price until
    // createChildren writes it.
    if (m_row) {
        m_row->setText(v);
        m_row->selectAll();
    }
}

void OrderViewOperationViewFour::ok()
{
    const QString text = m_row->text();
    const QString refusal = lineops::priceRefusal(text);
    if (!refusal.isEmpty()) {
        widgets::CusAlert::show(refusal, QStringLiteral("提示"));
        return;
    }
    auto e = std::make_shared<model::DetailOpraEventFour>(QStringLiteral("detailOpraEventFour"));
    e->price = text.trimmed();
    raise(e);
}

void OrderViewOperationViewFour::taken()
{
    // Only the row is emptied: m_price, and so price(), keeps the last value set.
    if (m_row)
        m_row->setText(QString());
}

} // namespace views
