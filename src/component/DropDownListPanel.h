#pragma once
// The list picker of a drop-down field, with "确定" and "取消".

#include <QString>
#include <memory>
#include <vector>

#include "component/NoButton.h"
#include "component/YesButton.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/IItemRenderer.h"
#include "ruvo/component/List.h"
#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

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

} // namespace widgets
