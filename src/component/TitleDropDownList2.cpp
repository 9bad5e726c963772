/*
 * Commits a drop-down row with a grid layout and keeps the row's selection in step with its field.
 * The field can change its selection by itself when a waiting code is found, so it calls back and
 * the row copies the result. The same copying follows a failed lookup in initialValue.
 */
#include "component/TitleDropDownList2.h"

#include "component/DropDownData.h"
#include "renderer/HandListRenderer.h"
#include "runtime/value/Object.h"

namespace widgets {

TitleDropDownList2::TitleDropDownList2()
{
    m_cls = ruvo::ComponentClass::of<HandListRenderer>();
}

void TitleDropDownList2::createChildren()
{
    TitleDropDownRow::createChildren();
    // With the row still at -1 and the field now at 4, the next commit would otherwise send -1
    // back.
    dropDownList->onPendingCodeChosen = [this] { adoptFieldSelection(); };
}

void TitleDropDownList2::adoptFieldSelection()
{
    m_selectedIndex = dropDownList->selectedIndex();
    m_selectedIndices = dropDownList->selectedIndices();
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
    // isOpen is a plain member without a setter, so a change to it waits for the next commit.
    dropDownList->isOpen = isOpen;
    QString t;
    if (ownText(t))
        dropDownList->setText(t);
}

bool TitleDropDownList2::ownText(QString& out) const
{
    auto o = entryAt(m_data, m_selectedIndex).asObject();
    // A plain string entry or no entry leaves the field's text as it is.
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
        // Asked before the selection is cleared, so that it tells the state the lookup itself
        // left.
        const bool waits = dropDownList->waitsForEntries();
        dropDownList->setSelectedIndices(std::make_shared<std::vector<int>>());
        dropDownList->setSelectedIndex(-1);
        dropDownList->setText(QStringLiteral(""));
        // Handed over again after the clearing, so that the code is still waiting when the entries
        // arrive.
        if (waits)
            dropDownList->setInitialValue(code);
        // a selection given to the row before this lookup must not undo it at the commit
        adoptFieldSelection();
        return -1;
    }
    dropDownList->setText(m_labelField == QLatin1String("code")       ? r.code
                          : m_labelField == QLatin1String("descript") ? r.descript
                                                                      : QStringLiteral(""));
    return index;
}

} // namespace widgets
