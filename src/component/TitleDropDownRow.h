/*
 * Keeps a row's settings until a commit hands them to its drop-down field, so callers can set them
 * before the field exists. Setters store a value and mostly ask for a commit; the getters for
 * selection and text read the field once it is there, because the user's choice is made in it. A
 * derived row supplies its renderer class and ownText, and calls handRest from its commit after
 * the base commit.
 */
#pragma once
// Drop-down form rows: a title at the left and a drop-down field at the right.

#include <QString>
#include <memory>
#include <vector>

#include "component/CusLabel.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/IItemRenderer.h"
#include "ruvo/core/UIComponent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

namespace widgets {

// The settings both rows keep and hand to their field at each commit.
template <class Field>
class TitleDropDownRow : public ruvo::UIComponent {
public:
    TitleDropDownRow();
    // Both children are null until createChildren has run.
    std::shared_ptr<CusLabel> labelDisplay;
    std::shared_ptr<Field> dropDownList;

    // Asks for no commit itself; the title shows with the next one.
    void setLabel(const QString& v) { m_label = v; }
    void setLabelWidth(double v) { m_labelWidth = v; invalidateDisplayList(); }
    // Has no check for an equal value, so handing in the same array after changing its entries
    // still asks for a commit.
    void setDataProvider(const std::shared_ptr<rt::Array>& v) { m_data = v; invalidateProperties(); }
    std::shared_ptr<rt::Array> dataProvider() const { return m_data; }
    void setSql(const QString& v) { m_sql = v; invalidateProperties(); }
    void setLabelField(const QString& v) { m_labelField = v; invalidateProperties(); }
    void setTextAlign(const QString& v) { m_textAlign = v; invalidateProperties(); }
    void setColor(unsigned v) { m_color = v; invalidateProperties(); }
    void setEditable(bool v) { m_editable = v; invalidateProperties(); }
    void setBorderRadius(double v) { m_borderRadius = v; invalidateProperties(); }
    // Stored without asking for a commit, like the label.
    void setUseSoftKeyBoard(bool v) { m_useSoftKeyBoard = v; }
    void setSelectedIndex(int v) { if (v == m_selectedIndex) return; m_selectedIndex = v; invalidateProperties(); }
    // Compares the shared pointers, not the numbers: another vector with the same indices counts
    // as new, and the same vector edited in place as unchanged.
    void setSelectedIndices(const ruvo::IndexVector& v) { if (v == m_selectedIndices) return; m_selectedIndices = v; invalidateProperties(); }
    void setAllowMultipleSelection(bool v) { if (v == m_multi) return; m_multi = v; invalidateProperties(); }
    void setItemRendererClass(const ruvo::ComponentClass* v) { if (v == m_cls) return; m_cls = v; invalidateProperties(); }

    // Once the field exists its own index is returned: with the field at 1, setSelectedIndex(3)
    // still reads back 1 until the commit.
    int selectedIndex() const { return dropDownList ? dropDownList->selectedIndex() : m_selectedIndex; }
    ruvo::IndexVector selectedIndices() const { return dropDownList ? dropDownList->selectedIndices() : m_selectedIndices; }
    // Has no stored copy to fall back on, so it is an empty value before the field exists.
    rt::Value selectedItem() const { return dropDownList ? dropDownList->selectedItem() : rt::Value(); }
    std::vector<rt::Value> selectedItems() const { return dropDownList ? dropDownList->selectedItems() : std::vector<rt::Value>{}; }
    QString text() const { return dropDownList ? dropDownList->text() : QString(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    // The field's text from the row's own entries; false leaves it unchanged.
    virtual bool ownText(QString& out) const = 0;

    QString m_label, m_sql, m_labelField = QStringLiteral("label"), m_textAlign = QStringLiteral("left");
    double m_labelWidth = 100, m_borderRadius = 0;
    std::shared_ptr<rt::Array> m_data;
    unsigned m_color = 0;
    bool m_editable = true, m_useSoftKeyBoard = false, m_multi = false;
    // -1 stands for no selection.
    int m_selectedIndex = -1;
    ruvo::IndexVector m_selectedIndices = std::make_shared<std::vector<int>>();
    // Null here; the derived constructors set it.
    const ruvo::ComponentClass* m_cls = nullptr;
};

// Hands the row's remaining settings to its field.
template <class Field>
void handRest(Field& f, const ruvo::IndexVector& idx, int sel, bool multi, const QString& sql,
              const std::shared_ptr<rt::Array>& data, unsigned color, const QString& align, bool editable,
              double radius)
{
    // The whole selection is handed over at each commit, so the row's copies must be current or
    // they replace what the field holds.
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

} // namespace widgets
