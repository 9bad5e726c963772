#pragma once
// A text field that opens a list picker when pressed.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "component/CusTextInput.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/IItemRenderer.h"
#include "ruvo/component/List.h"
#include "runtime/value/Array.h"

namespace widgets {

class DropDownListPanel : public ruvo::UIComponent {
public:
    DropDownListPanel();
    std::shared_ptr<rt::Array> dataProvider() const { return m_dataProvider; }
    void setDataProvider(const std::shared_ptr<rt::Array>& v) { if (v == m_dataProvider) return; m_dataProvider = v; invalidateProperties(); }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int v) { if (v == m_selectedIndex) return; m_selectedIndex = v; invalidateProperties(); }
    ruvo::IndexVector selectedIndices() const { return m_selectedIndices; }
    void setSelectedIndices(const ruvo::IndexVector& v) { if (v == m_selectedIndices) return; m_selectedIndices = v; invalidateProperties(); }
    bool allowMultipleSelection() const { return m_allowMultipleSelection; }
    void setAllowMultipleSelection(bool v) { if (v == m_allowMultipleSelection) return; m_allowMultipleSelection = v; invalidateProperties(); }
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& v) { if (v == m_labelField) return; m_labelField = v; invalidateProperties(); }
    const ruvo::ComponentClass* itemRendererClass() const;
    void setItemRendererClass(const ruvo::ComponentClass* v) { if (v == m_itemRendererClass) return; m_itemRendererClass = v; invalidateProperties(); }
    const ruvo::ComponentClass* itemRendererHeaderClass() const { return m_headerClass; }
    void setItemRendererHeaderClass(const ruvo::ComponentClass* v) { m_headerClass = v; invalidateProperties(); }
    rt::Value selectedItem() const;
    std::vector<rt::Value> selectedItems() const;

    ruvo::List* list() const { return m_list.get(); }
    YesButton* okButton() const { return m_ok.get(); }
    NoButton* cancelButton() const { return m_cancel.get(); }
    ruvo::UIComponent* header() const { return m_header.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<rt::Array> m_dataProvider;
    int m_selectedIndex = -1;
    ruvo::IndexVector m_selectedIndices = std::make_shared<std::vector<int>>();
    bool m_allowMultipleSelection = false;
    QString m_labelField = QStringLiteral("label");
    const ruvo::ComponentClass* m_itemRendererClass;
    const ruvo::ComponentClass* m_headerClass = nullptr;
    std::shared_ptr<ruvo::List> m_list;
    std::shared_ptr<ruvo::HGroup> m_buttons;
    std::shared_ptr<YesButton> m_ok;
    std::shared_ptr<NoButton> m_cancel;
    std::shared_ptr<ruvo::UIComponent> m_header;
};

class CusDropDownList : public CusTextInput {
public:
    CusDropDownList();
    ~CusDropDownList() override;

    std::shared_ptr<rt::Array> dataProvider() const { return m_dataProvider; }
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
    void setSelectedIndices(const ruvo::IndexVector& v) { if (v == m_selectedIndices) return; m_selectedIndices = v; invalidateProperties(); }
    const ruvo::ComponentClass* itemRendererClass() const { return m_itemRendererClass; }
    void setItemRendererClass(const ruvo::ComponentClass* v) { if (v == m_itemRendererClass) return; m_itemRendererClass = v; invalidateProperties(); }
    const ruvo::ComponentClass* itemRendererHeaderClass() const { return m_headerClass; }
    void setItemRendererHeaderClass(const ruvo::ComponentClass* v) { m_headerClass = v; invalidateProperties(); }
    double listWidth = 450;
    double listHeight = 400;
    QString initialValue() const { return m_initialValue; }
    void setInitialValue(const QString& code);
    struct InitSelectItem { QString index = QStringLiteral("-1"); QString code; QString descript; };
    InitSelectItem initSelectItem;

    rt::Value selectedItem() const;
    std::vector<rt::Value> selectedItems() const;

    void open();
    void close();
    void getResult(const rt::Value& rows, unsigned queryNo);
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
    int m_selectedIndex = -1;
    ruvo::IndexVector m_selectedIndices = std::make_shared<std::vector<int>>();
    const ruvo::ComponentClass* m_itemRendererClass;
    const ruvo::ComponentClass* m_headerClass = nullptr;
    QString m_initialValue;
    std::shared_ptr<DropDownListPanel> m_panel;
    unsigned m_queryNo = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Entries {code, descript} from result rows (arrays of cells).
std::shared_ptr<rt::Array> codeRowsFromResult(const rt::Value& rows);
// Runs `sql` through WidgetServices and hands the rows to `onRows`, unless the
// widget owning `alive` has gone (or flagged itself dead) by the time they come.
void fetchRows(const QString& sql, const std::shared_ptr<bool>& alive,
               std::function<void(const rt::Value&)> onRows);
// The entry at `i` / the entries at `indices` (out-of-range ones skipped); empty without data.
rt::Value entryAt(const std::shared_ptr<rt::Array>& data, int i);
std::vector<rt::Value> entriesAt(const std::shared_ptr<rt::Array>& data, const ruvo::IndexVector& indices);
// The label of an entry: its labelField, the decimal text of a number, or the entry as text.
QString entryLabel(const rt::Value& entry, const QString& labelField);

} // namespace widgets
