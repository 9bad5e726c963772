#pragma once
// Drop-down form rows: a title at the left and a drop-down field at the right.
#include <QString>
#include <memory>

#include "component/CusDropDownList.h"
#include "component/CusDropDownList2.h"
#include "component/CusLabel.h"

namespace widgets {

// The settings both rows keep and hand to their field at each commit.
template <class Field>
class TitleDropDownRow : public ruvo::UIComponent {
public:
    TitleDropDownRow();
    std::shared_ptr<CusLabel> labelDisplay;
    std::shared_ptr<Field> dropDownList;

    void setLabel(const QString& v) { m_label = v; }
    void setLabelWidth(double v) { m_labelWidth = v; invalidateDisplayList(); }
    void setDataProvider(const std::shared_ptr<rt::Array>& v) { m_data = v; invalidateProperties(); }
    std::shared_ptr<rt::Array> dataProvider() const { return m_data; }
    void setSql(const QString& v) { m_sql = v; invalidateProperties(); }
    void setLabelField(const QString& v) { m_labelField = v; invalidateProperties(); }
    void setTextAlign(const QString& v) { m_textAlign = v; invalidateProperties(); }
    void setColor(unsigned v) { m_color = v; invalidateProperties(); }
    void setEditable(bool v) { m_editable = v; invalidateProperties(); }
    void setBorderRadius(double v) { m_borderRadius = v; invalidateProperties(); }
    void setUseSoftKeyBoard(bool v) { m_useSoftKeyBoard = v; }
    void setSelectedIndex(int v) { if (v == m_selectedIndex) return; m_selectedIndex = v; invalidateProperties(); }
    void setSelectedIndices(const ruvo::IndexVector& v) { if (v == m_selectedIndices) return; m_selectedIndices = v; invalidateProperties(); }
    void setAllowMultipleSelection(bool v) { if (v == m_multi) return; m_multi = v; invalidateProperties(); }
    void setItemRendererClass(const ruvo::ComponentClass* v) { if (v == m_cls) return; m_cls = v; invalidateProperties(); }

    int selectedIndex() const { return dropDownList ? dropDownList->selectedIndex() : m_selectedIndex; }
    ruvo::IndexVector selectedIndices() const { return dropDownList ? dropDownList->selectedIndices() : m_selectedIndices; }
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
    int m_selectedIndex = -1;
    ruvo::IndexVector m_selectedIndices = std::make_shared<std::vector<int>>();
    const ruvo::ComponentClass* m_cls = nullptr;
};

class TitleDropDownList : public TitleDropDownRow<CusDropDownList> {
public:
    TitleDropDownList();
    void setItemRendererHeaderClass(const ruvo::ComponentClass* v) { m_headerClass = v; invalidateProperties(); }
    int initialValue(const QString& code);
protected:
    void commitProperties() override;
    bool ownText(QString& out) const override;
private:
    const ruvo::ComponentClass* m_headerClass = nullptr;
};

class TitleDropDownList2 : public TitleDropDownRow<CusDropDownList2> {
public:
    TitleDropDownList2();
    void setTitle(const QString& v) { if (v == m_title) return; m_title = v; invalidateProperties(); }
    void setColumns(int v) { if (v == m_columns) return; m_columns = v; invalidateProperties(); }
    void setPaddingLeft(double v) { if (v == m_pl) return; m_pl = v; invalidateProperties(); }
    void setPaddingTop(double v) { if (v == m_pt) return; m_pt = v; invalidateProperties(); }
    void setPaddingRight(double v) { if (v == m_pr) return; m_pr = v; invalidateProperties(); }
    void setPaddingBottom(double v) { if (v == m_pb) return; m_pb = v; invalidateProperties(); }
    void setGap(double v) { if (v == m_gap) return; m_gap = v; invalidateProperties(); }
    void setHeaderHeight(double v) { if (v == m_headerHeight) return; m_headerHeight = v; invalidateProperties(); }
    bool isOpen = true;
    int initialValue(const QString& code);
protected:
    void commitProperties() override;
    bool ownText(QString& out) const override;
private:
    QString m_title;
    int m_columns = 3;
    double m_pl = 20, m_pt = 20, m_pr = 20, m_pb = 20, m_gap = 5, m_headerHeight = 40;
};

} // namespace widgets
