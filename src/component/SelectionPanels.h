/*
 * Declares panels that wrap an inner list and keep its settings in fields of their own. Setters
 * write the fields and ask for a commit, while the selection getters read the inner list once it
 * exists, so a newly set selection shows up there after the commit. The paged panels share one
 * base and differ in their buttons, row count and layout; the code list stands apart with its own
 * header and list. Panels that load by SQL pair a query counter with a life flag, which keep late
 * answers out.
 */
#pragma once
// Paged selection panels, the remark picker and the SQL code list.
#include <QString>
#include <memory>

#include "component/CusPanel.h"
#include "component/FillGroup.h"
#include "component/NoButton.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/List.h"
#include "ruvo/component/PageList.h"
#include "ruvo/component/TextInput.h"

namespace widgets {

// Settings shared by the two paged panels; all handed to the inner list at each commit.
class PagedPanelBase : public CusPanel {
public:
    PagedPanelBase();
    std::shared_ptr<rt::Array> dataProvider() const { return m_data; }
    // Compared by pointer: handing in the same array after changing its rows brings on no commit,
    // a new array does.
    void setDataProvider(const std::shared_ptr<rt::Array>& v) { set(m_data, v); }
    void setSelectedIndex(int v) { set(m_selectedIndex, v); }
    // Must not be null, because the commit dereferences it to make a copy.
    void setSelectedIndices(const ruvo::IndexVector& v) { set(m_selectedIndices, v); }
    bool allowMultipleSelection() const { return m_multi; }
    // Also asks for a new layout, since DropDownListPanel3 shows its two extra buttons in multiple
    // selection only.
    void setAllowMultipleSelection(bool v) { set(m_multi, v); invalidateDisplayList(); }
    void setLabelField(const QString& v) { set(m_labelField, v); }
    void setColumns(int v) { set(m_columns, v); }
    void setGap(double v) { set(m_gap, v); }
    void setPaddings(double v) { set(m_pl, v); set(m_pt, v); set(m_pr, v); set(m_pb, v); }
    void setItemRendererClass(const ruvo::ComponentClass* v) { set(m_cls, v); }

    int selectedIndex() const { return m_list ? m_list->selectedIndex() : m_selectedIndex; }
    ruvo::IndexVector selectedIndices() const { return m_list ? m_list->selectedIndices() : m_selectedIndices; }
    rt::Value selectedItem() const { return m_list ? m_list->selectedItem() : rt::Value(); }
    std::vector<rt::Value> selectedItems() const { return m_list ? m_list->selectedItems() : std::vector<rt::Value>{}; }
    ruvo::PageList* list() const { return m_list.get(); }
    PageBar* pageBar() const { return m_bar.get(); }

protected:
    // Equal values are dropped, which spares needless commits. For shared pointers equality means
    // the same object, not the same content.
    template <class T> void set(T& f, const T& v) { if (f == v) return; f = v; invalidateProperties(); }
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    // Read at each commit; a subclass overrides it to give the list another number of rows.
    virtual int listRows() const { return 3; }
    // The list over the full content width, `listHeight` high, and the bottom
    // band of `bandHeight` at the foot of the content with the pager at its left.
    void placeListAndBand(double listHeight, double bandHeight);

    std::shared_ptr<rt::Array> m_data;
    int m_selectedIndex = -1;
    // Starts as an empty vector rather than null, so the first commit can copy it.
    ruvo::IndexVector m_selectedIndices = std::make_shared<std::vector<int>>();
    bool m_multi = false;
    QString m_labelField = QStringLiteral("label");
    int m_columns = 3;
    double m_pl = 10, m_pt = 10, m_pr = 10, m_pb = 10, m_gap = 5;
    // Not owned, so the class object must outlive the panel. Null makes the commit fall back to
    // the plain ItemRenderer.
    const ruvo::ComponentClass* m_cls;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<FillGroup> m_bottom;
    std::shared_ptr<PageBar> m_bar;
};

// Paged panel with buttons to select all rows or invert the selection, and with a row count that
// can be set.
class DropDownListPanel3 : public PagedPanelBase {
public:
    DropDownListPanel3();
    void setRows(int v) { set(m_rows, v); }
    YesButton* selectAllButton() const { return m_all.get(); }
    YesButton* invertButton() const { return m_invert.get(); }
protected:
    void createChildren() override;
    void updateDisplayList() override;
    int listRows() const override { return m_rows; }
private:
    int m_rows = 3;
    std::shared_ptr<YesButton> m_all, m_invert;
};

// The whole-bill remark picker.
class DropDownListPanel4 : public PagedPanelBase {
public:
    DropDownListPanel4();
    ~DropDownListPanel4() override;
    void setSql(const QString& v);
    // Public because the query helper calls it from outside the class. An answer whose number is
    // not the latest is ignored.
    void getResult(const rt::Value& rows, unsigned queryNo);
    ruvo::TextInput* input() const { return m_input.get(); }
    YesButton* okButton() const { return m_ok.get(); }
    NoButton* cancelButton() const { return m_cancel.get(); }
    // The remark from the typed text and the chosen descriptions.
    static QString remarkText(const QString& typed, const QStringList& chosen);
protected:
    void createChildren() override;
    void updateDisplayList() override;
    int listRows() const override { return 4; }
private:
    void confirm();
    std::shared_ptr<ruvo::TextInput> m_input;
    std::shared_ptr<YesButton> m_ok;
    std::shared_ptr<NoButton> m_cancel;
    // Number of the latest query sent; 0 means none so far.
    unsigned m_queryNo = 0;
    // Shared with pending callbacks through weak pointers; the destructor sets it to false.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Single-selection list under a header, filled by SQL; it sends its own CHANGE event when the list
// reports one.
class SQLListPanel : public ruvo::UIComponent {
public:
    SQLListPanel();
    ~SQLListPanel() override;
    // Code to preselect when the rows arrive; set it before then. Empty means no row is selected.
    QString selCode;
    void setSql(const QString& v);
    void getResult(const rt::Value& rows, unsigned queryNo);
    std::shared_ptr<rt::Array> dataProvider() const { return m_data; }
    // Unlike the paged panels, this asks for a commit even when the same array is handed in again.
    void setDataProvider(const std::shared_ptr<rt::Array>& v) { m_data = v; invalidateProperties(); }
    int selectedIndex() const { return m_list ? m_list->selectedIndex() : m_selectedIndex; }
    void setSelectedIndex(int v) { m_selectedIndex = v; invalidateProperties(); }
    rt::Value selectedItem() const { return m_list ? m_list->selectedItem() : rt::Value(); }
    ruvo::List* list() const { return m_list.get(); }
    // Takes effect only while no header has been made; null up to then means no header.
    void setItemRendererHeaderClass(const ruvo::ComponentClass* v) { m_headerClass = v; invalidateProperties(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
private:
    std::shared_ptr<rt::Array> m_data;
    int m_selectedIndex = -1;
    const ruvo::ComponentClass* m_headerClass;
    std::shared_ptr<ruvo::UIComponent> m_header;
    std::shared_ptr<ruvo::List> m_list;
    unsigned m_queryNo = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace widgets
