/*
 * Commits a drop-down row in a fixed order: the base hands over label field and renderer, handRest
 * the selection, data and look, and the row's own text comes last. The lookup by code in
 * initialValue goes straight to the field instead of waiting for a commit.
 */
#include "component/TitleDropDownList.h"

#include "component/DropDownData.h"
#include "ruvo/component/ItemRenderer.h"
#include "runtime/value/Object.h"

namespace widgets {

TitleDropDownList::TitleDropDownList()
{
    m_cls = ruvo::ComponentClass::of<ruvo::DefaultItemRenderer>();
}

void TitleDropDownList::commitProperties()
{
    TitleDropDownRow::commitProperties();
    dropDownList->setItemRendererHeaderClass(m_headerClass);
    handRest(*dropDownList, m_selectedIndices, m_selectedIndex, m_multi, m_sql, m_data, m_color, m_textAlign,
             m_editable, m_borderRadius);
    dropDownList->setUseSoftKeyBoard(m_useSoftKeyBoard);
    QString t;
    if (ownText(t))
        dropDownList->setText(t);
}

bool TitleDropDownList::ownText(QString& out) const
{
    // Without entries the field keeps its text; with entries, a selection that is neither a string
    // nor an object holding the label field empties it.
    if (!m_data)
        return false;
    const rt::Value e = entryAt(m_data, m_selectedIndex);
    if (auto o = e.asObject(); o && o->has(m_labelField))
        out = o->get(m_labelField).toString();
    else if (e.isString())
        out = e.asString();
    else
        out = QStringLiteral("");
    return true;
}

// Needs the field, so createChildren must have run. A found code shows text only when the label
// field is "code" or "descript"; with the default "label" the index is returned and the text
// emptied.
int TitleDropDownList::initialValue(const QString& code)
{
    dropDownList->setInitialValue(code);
    const auto& r = dropDownList->initSelectItem;
    const int index = r.index.toInt();
    dropDownList->setText(index < 0                                   ? QStringLiteral("")
                          : m_labelField == QLatin1String("code")     ? r.code
                          : m_labelField == QLatin1String("descript") ? r.descript
                                                                      : QStringLiteral(""));
    return index;
}

} // namespace widgets
