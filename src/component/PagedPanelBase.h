#pragma once
// Paged selection panels: a titled panel over a paged list with a pager band.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "component/CusPanel.h"
#include "component/FillGroup.h"
#include "component/PageBar.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/IItemRenderer.h"
#include "ruvo/component/PageList.h"
#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

namespace widgets {

class ThemeButton;

// Settings shared by the two paged panels; all handed to the inner list at each commit.
class PagedPanelBase : public CusPanel {
public:
    PagedPanelBase();
    std::shared_ptr<rt::Array> dataProvider() const { return m_data; }
    void setDataProvider(const std::shared_ptr<rt::Array>& v) { set(m_data, v); }
    void setSelectedIndex(int v) { set(m_selectedIndex, v); }
    void setSelectedIndices(const ruvo::IndexVector& v) { set(m_selectedIndices, v); }
    bool allowMultipleSelection() const { return m_multi; }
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
    template <class T> void set(T& f, const T& v) { if (f == v) return; f = v; invalidateProperties(); }
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    virtual int listRows() const { return 3; }
    // The list over the full content width, `listHeight` high, and the bottom
    // band of `bandHeight` at the foot of the content with the pager at its left.
    void placeListAndBand(double listHeight, double bandHeight);
    // Puts a button into the bottom band: its label, `width` by 35, and what
    // a click on it does.
    void addBandButton(const std::shared_ptr<ThemeButton>& button, const QString& label, double width,
                       std::function<void()> onClick);

    std::shared_ptr<rt::Array> m_data;
    int m_selectedIndex = -1;
    ruvo::IndexVector m_selectedIndices = std::make_shared<std::vector<int>>();
    bool m_multi = false;
    QString m_labelField = QStringLiteral("label");
    int m_columns = 3;
    double m_pl = 10, m_pt = 10, m_pr = 10, m_pb = 10, m_gap = 5;
    const ruvo::ComponentClass* m_cls;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<FillGroup> m_bottom;
    std::shared_ptr<PageBar> m_bar;
};

} // namespace widgets
