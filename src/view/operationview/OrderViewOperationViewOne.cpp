/*
 * Takes a quantity through one text row with a keypad and hands it on as an event. A refused text
 * brings an alert and stays in the row for correction; an accepted one is raised for the opener to
 * act on.
 */
#include "view/operationview/OrderViewOperationViewOne.h"

#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "event/DetailOpraEventOne.h"
#include "runtime/core/Make.h"
#include "ruvo/event/UIEvent.h"
#include "view/operationview/LineOperationRules.h"

namespace views {

OrderViewOperationViewOne::OrderViewOperationViewOne()
{
    field(QStringLiteral("num"), [this](const QString& v) { setNum(v); });
}

void OrderViewOperationViewOne::createChildren()
{
    OperationForm::createChildren();
    addCaption(QStringLiteral("数量"));
    m_row = addRow(QStringLiteral("数量:"));
    m_row->setUseSoftKeyBoard(false);
    // m_num starts as "0", so a form opened without a quantity shows 0.
    m_row->setText(m_num);
    addKeypad(m_row.get());
    m_row->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { ok(); });
    m_row->addEventListener(QStringLiteral("cancleEvent"), [this](rt::Event&) { raiseCancel(); });
    // Registered only after m_row is made, so the handler can use the row without a test.
    addEventListener(QStringLiteral("viewShow"), [this](rt::Event&) { m_row->selectAll(); });
    m_row->selectAll();
}

void OrderViewOperationViewOne::setNum(const QString& v)
{
    m_num = v;
    // Before the children exist the quantity is only stored, and createChildren writes it later.
    if (m_row) {
        m_row->setText(v);
        m_row->selectAll();
    }
}

void OrderViewOperationViewOne::ok()
{
    const QString text = m_row->text();
    const QString refusal = lineops::quantityRefusal(text);
    if (!refusal.isEmpty()) {
        widgets::CusAlert::show(refusal, QStringLiteral("提示"));
        return;
    }
    auto e = std::make_shared<model::DetailOpraEventOne>(QStringLiteral("detailOpraEventOne"));
    e->num = text;
    raise(e);
}

} // namespace views
