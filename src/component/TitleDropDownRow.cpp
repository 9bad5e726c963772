/*
 * Builds and lays out the title and the field for both kinds of drop-down row. The base commit
 * sets the title, the label field and the renderer; the derived rows add the rest in their own
 * commits.
 */
#include "component/TitleDropDownRow.h"

#include "component/CusDropDownList.h"
#include "component/CusDropDownList2.h"

namespace widgets {

template <class Field>
TitleDropDownRow<Field>::TitleDropDownRow()
{
    setWidth(300);
    setHeight(40);
}

template <class Field>
void TitleDropDownRow<Field>::createChildren()
{
    ruvo::UIComponent::createChildren();
    labelDisplay = rt::make<CusLabel>();
    labelDisplay->setFontSize(14);
    addChild(labelDisplay);
    dropDownList = rt::make<Field>();
    dropDownList->setFontSize(14);
    addChild(dropDownList);
}

template <class Field>
void TitleDropDownRow<Field>::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    // A null label is shown as empty text.
    labelDisplay->setText(m_label.isNull() ? QStringLiteral("") : m_label);
    auto& f = *dropDownList;
    f.setLabelField(m_labelField);
    f.setItemRendererClass(m_cls);
}

template <class Field>
void TitleDropDownRow<Field>::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    labelDisplay->setWidth(m_labelWidth);
    labelDisplay->setHeight(height());
    dropDownList->setX(m_labelWidth);
    // A row 300 wide with a title of 100 leaves the field 200.
    dropDownList->setWidth(width() - m_labelWidth);
    dropDownList->setHeight(height());
}

// The member bodies are in this source file, so a row with another field type needs its own line
// here to link.
template class TitleDropDownRow<CusDropDownList>;
template class TitleDropDownRow<CusDropDownList2>;

} // namespace widgets
