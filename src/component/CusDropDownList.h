/*
 * Declares a text field with a list of entries, a selection and a panel to choose from. The
 * selection is kept twice, as a single index and as a list of positions, and the two are set
 * separately. Most setters store a value and request a commit, which carries the settings to the
 * panel.
 */
#pragma once
// A text field that opens a list picker when pressed.

#include <QString>
#include <memory>
#include <vector>

#include "component/CusTextInput.h"
#include "component/DropDownListPanel.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/IItemRenderer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

namespace widgets {

class CusDropDownList : public CusTextInput {
public:
    CusDropDownList();
    ~CusDropDownList() override;

    std::shared_ptr<rt::Array> dataProvider() const { return m_dataProvider; }
    // Has no check for an equal value, so passing the same array again after changing its contents
    // still refreshes the panel.
    void setDataProvider(const std::shared_ptr<rt::Array>& v) { m_dataProvider = v; invalidateProperties(); }
    QString sql() const { return m_sql; }
    void setSql(const QString& v);
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& v) { if (v == m_labelField) return; m_labelField = v; invalidateProperties(); }
    bool allowMultipleSelection() const { return m_allowMultipleSelection; }
    void setAllowMultipleSelection(bool v) { if (v == m_allowMultipleSelection) return; m_allowMultipleSelection = v; invalidateProperties(); }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int v) { if (v == m_selectedIndex) return; m_selectedIndex = v; invalidateProperties(); }
    ruvo::IndexVector selectedIndices() const { return m_selectedIndices; }
    // Compares pointers, not contents: changing the vector already set and passing it again has no
    // effect, so pass a new vector.
    void setSelectedIndices(const ruvo::IndexVector& v) { if (v == m_selectedIndices) return; m_selectedIndices = v; invalidateProperties(); }
    const ruvo::ComponentClass* itemRendererClass() const { return m_itemRendererClass; }
    void setItemRendererClass(const ruvo::ComponentClass* v) { if (v == m_itemRendererClass) return; m_itemRendererClass = v; invalidateProperties(); }
    const ruvo::ComponentClass* itemRendererHeaderClass() const { return m_headerClass; }
    void setItemRendererHeaderClass(const ruvo::ComponentClass* v) { m_headerClass = v; invalidateProperties(); }
    // Size given to the picker at the next commit.
    double listWidth() const { return m_listWidth; }
    void setListWidth(double v) { m_listWidth = v; invalidateProperties(); }
    double listHeight() const { return m_listHeight; }
    void setListHeight(double v) { m_listHeight = v; invalidateProperties(); }
    QString initialValue() const { return m_initialValue; }
    // Only looks the code up in the entries present now and fills initSelectItem; entries that
    // arrive later do not repeat the lookup.
    void setInitialValue(const QString& code);
    // The index is kept as text, and "-1" means that no entry matched.
    struct InitSelectItem { QString index = QStringLiteral("-1"); QString code; QString descript; };
    InitSelectItem initSelectItem;

    // Reads m_selectedIndex, while selectedItems reads the position list, so the two can differ
    // when only one was set.
    rt::Value selectedItem() const;
    std::vector<rt::Value> selectedItems() const;

    void open();
    void close();
    // Ignores rows whose queryNo is not that of the latest query.
    void getResult(const rt::Value& rows, unsigned queryNo);
    // Null until createChildren has run.
    DropDownListPanel* panel() const { return m_panel.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    void updateText();
    void onPanelChange(rt::Event&);
    std::shared_ptr<rt::Array> m_dataProvider;
    QString m_sql;
    QString m_labelField = QStringLiteral("label");
    bool m_allowMultipleSelection = false;
    // -1 means that no entry is chosen.
    int m_selectedIndex = -1;
    ruvo::IndexVector m_selectedIndices = std::make_shared<std::vector<int>>();
    const ruvo::ComponentClass* m_itemRendererClass;
    const ruvo::ComponentClass* m_headerClass = nullptr;
    QString m_initialValue;
    double m_listWidth = 450, m_listHeight = 400;
    std::shared_ptr<DropDownListPanel> m_panel;
    unsigned m_queryNo = 0;
    // Shared with pending fetches, so the flag outlives the field; the destructor sets it to
    // false.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace widgets
