/*
 * Asks for a reason and a quantity, with the texts and the answer event supplied by the derived
 * class. setNum gives the quantity that prefills the row and stays in m_num as the limit while the
 * row is edited. ok checks the reason, then the quantity, and raises what the virtual answer
 * returns.
 */
#include "view/operationview/ReasonQuantityForm.h"

#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "runtime/core/Make.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/event/UIEvent.h"
#include "view/PopUpParts.h"
#include "view/operationview/LineOperationRules.h"

namespace views {

ReasonQuantityForm::ReasonQuantityForm(Texts texts) : m_texts(std::move(texts))
{
    field(QStringLiteral("num"), [this](const QString& v) { setNum(v); });
    operation(QStringLiteral("initPage"), [this] { initPage(); });
}

void ReasonQuantityForm::createChildren()
{
    OperationForm::createChildren();
    addCaption(QStringLiteral("理由"));
    m_custom = addRow(QStringLiteral("自定义:"));
    m_reasons = addReasons(m_texts.codeList);
    addCaption(QStringLiteral("数量"));
    m_row = addRow(QStringLiteral("数量:"));
    m_row->setText(m_num);
    addKeypad(m_row.get());
    m_row->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { ok(); });
}

// Before the row exists the value is only stored; createChildren then copies it into the row.
void ReasonQuantityForm::setNum(const QString& v)
{
    m_num = v;
    if (m_row)
        m_row->setText(v);
}

// Uses the rows without a check, so createChildren must have run. The quantity text stays and is
// only selected.
void ReasonQuantityForm::initPage()
{
    m_row->selectAll();
    m_custom->setText(QString());
    m_custom->textinput->setText(QString());
    m_reasons->setSelectedIndex(-1);
}

void ReasonQuantityForm::ok()
{
    const rt::Value chosen = m_reasons->selectedItem();
    const QString custom = m_custom->text();
    // Either a listed reason or a custom text is enough.
    if (!chosen.asObject() && custom.isEmpty()) {
        widgets::CusAlert::show(m_texts.noReason);
        return;
    }
    const QString number = m_row->text();
    const QString refusal = lineops::partQuantityRefusal(number, m_num, m_texts.tooMany);
    if (!refusal.isEmpty()) {
        widgets::CusAlert::show(refusal);
        return;
    }
    QString info;
    if (chosen.asObject()) {
        // Code 03 with descript "cold" and custom text "late" gives "[03]cold,late"; a custom text
        // alone is passed on without brackets.
        info = QLatin1Char('[') + fieldText(chosen, QStringLiteral("code")) + QLatin1Char(']') +
               fieldText(chosen, QStringLiteral("descript"));
        if (!custom.isEmpty())
            info += QLatin1Char(',') + custom;
    } else {
        info = custom;
    }
    raise(answer(info, number));
}

} // namespace views
