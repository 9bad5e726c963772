#pragma once
// A text field that opens a paged, searchable picker.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "component/CusTextInput.h"
#include "component/DropDownListPanel2.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/IItemRenderer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

namespace widgets {

class CusDropDownList2 : public CusTextInput {
public:
    CusDropDownList2();
    ~CusDropDownList2() override;
    std::shared_ptr<rt::Array> dataProvider() const { return m_data; }
    // Entries that arrive while a looked-up code waits for them choose that code.
    void setDataProvider(const std::shared_ptr<rt::Array>& v);
    QString sql() const { return m_sql; }
    virtual void setSql(const QString& v);
    void getResult(const rt::Value& rows, unsigned queryNo);
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& v) { if (v == m_labelField) return; m_labelField = v; invalidateProperties(); }
    bool allowMultipleSelection() const { return m_multi; }
    void setAllowMultipleSelection(bool v) { if (v == m_multi) return; m_multi = v; invalidateProperties(); }
    int selectedIndex() const { return m_selectedIndex; }
    // A choice by code (a different position or list) drops a code still waiting for the entries.
    void setSelectedIndex(int v);
    // Appends selectedIndex to the stored list when it lacks it.
    ruvo::IndexVector selectedIndices() const;
    void setSelectedIndices(const ruvo::IndexVector& v);
    void setTitle(const QString& v) { m_title = v; invalidateProperties(); }
    const ruvo::ComponentClass* itemRendererClass() const { return m_cls; }
    void setItemRendererClass(const ruvo::ComponentClass* v) { if (v == m_cls) return; m_cls = v; invalidateProperties(); }
    // Size given to the picker at the next commit.
    double listWidth() const { return m_listWidth; }
    void setListWidth(double v) { m_listWidth = v; invalidateProperties(); }
    double listHeight() const { return m_listHeight; }
    void setListHeight(double v) { m_listHeight = v; invalidateProperties(); }
    bool isOpen = true;
    // Grid of the picker: columns, inner margins, gap; height of its title band.
    void setGrid(int columns, double pl, double pt, double pr, double pb, double gap)
    {
        m_columns = columns; m_pl = pl; m_pt = pt; m_pr = pr; m_pb = pb; m_gap = gap;
        invalidateProperties();
    }
    void setHeaderHeight(double v) { if (v == m_headerHeight) return; m_headerHeight = v; invalidateProperties(); }
    // Looks the code up among the entries (initSelectItem); selects nothing.
    // Before any entries have arrived the code waits: the entries that
    // arrive choose it (selection and text), unless a choice by code or by
    // the operator, or another lookup, comes first.
    void setInitialValue(const QString& code);
    bool waitsForEntries() const { return m_pendingCode.has_value(); }
    // Called after the arriving entries chose the waiting code (found or not).
    std::function<void()> onPendingCodeChosen;
    struct InitSelectItem { QString index = QStringLiteral("-1"); QString code; QString descript; };
    InitSelectItem initSelectItem;
    rt::Value selectedItem() const;
    std::vector<rt::Value> selectedItems() const;
    void open();
    void close();
    DropDownListPanel2* panel() const { return m_panel.get(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    std::shared_ptr<rt::Array> m_data;
private:
    void updateText();
    void lookUp(const QString& code);
    void choosePendingCode();
    void onPanelChange(rt::Event&);
    QString m_sql, m_labelField = QStringLiteral("label"), m_title;
    bool m_multi = false;
    const ruvo::ComponentClass* m_cls = nullptr;
    int m_columns = 3;
    double m_pl = 20, m_pt = 20, m_pr = 20, m_pb = 20, m_gap = 5, m_headerHeight = 40;
    double m_listWidth = 450, m_listHeight = 400;
    int m_selectedIndex = -1;
    mutable ruvo::IndexVector m_selectedIndices = std::make_shared<std::vector<int>>();
    std::shared_ptr<DropDownListPanel2> m_panel;
    unsigned m_queryNo = 0;
    std::optional<QString> m_pendingCode;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace widgets
