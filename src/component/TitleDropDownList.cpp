#include "component/TitleDropDownList.h"

#include "renderer/HandListRenderer.h"
#include "ruvo/component/ItemRenderer.h"
#include "runtime/value/Object.h"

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
    dropDownList->setWidth(width() - m_labelWidth);
    dropDownList->setHeight(height());
}

namespace {
template <class Field>
void handRest(Field& f, const ruvo::IndexVector& idx, int sel, bool multi, const QString& sql,
              const std::shared_ptr<rt::Array>& data, unsigned color, const QString& align, bool editable,
              double radius)
{
    f.setSelectedIndices(idx);
    f.setSelectedIndex(sel);
    f.setAllowMultipleSelection(multi);
    f.setSql(sql);
    f.setDataProvider(data);
    f.setColor(color);
    f.setTextAlign(align);
    f.setEditable(editable);
    f.setBorderRadius(radius);
}
} // namespace

// ---------------------------------------------------------------- TitleDropDownList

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

// ---------------------------------------------------------------- TitleDropDownList2

TitleDropDownList2::TitleDropDownList2()
{
    m_cls = ruvo::ComponentClass::of<HandListRenderer>();
}

void TitleDropDownList2::commitProperties()
{
    TitleDropDownRow::commitProperties();
    handRest(*dropDownList, m_selectedIndices, m_selectedIndex, m_multi, m_sql, m_data, m_color, m_textAlign,
             m_editable, m_borderRadius);
    dropDownList->setGrid(m_columns, m_pl, m_pt, m_pr, m_pb, m_gap);
    dropDownList->setHeaderHeight(m_headerHeight);
    dropDownList->setTitle(m_title);
    dropDownList->setUseSoftKeyBoard(m_useSoftKeyBoard);
    dropDownList->isOpen = isOpen;
    QString t;
    if (ownText(t))
        dropDownList->setText(t);
}

bool TitleDropDownList2::ownText(QString& out) const
{
    auto o = entryAt(m_data, m_selectedIndex).asObject();
    if (!o || !o->has(m_labelField))
        return false;
    out = o->get(m_labelField).toString();
    return true;
}

int TitleDropDownList2::initialValue(const QString& code)
{
    dropDownList->setInitialValue(code);
    const auto& r = dropDownList->initSelectItem;
    const int index = r.index.toInt();
    if (index < 0) {
        dropDownList->setSelectedIndices(std::make_shared<std::vector<int>>());
        dropDownList->setText(QStringLiteral(""));
        return -1;
    }
    dropDownList->setText(m_labelField == QLatin1String("code")       ? r.code
                          : m_labelField == QLatin1String("descript") ? r.descript
                                                                      : QStringLiteral(""));
    return index;
}

template class TitleDropDownRow<CusDropDownList>;
template class TitleDropDownRow<CusDropDownList2>;

} // namespace widgets
