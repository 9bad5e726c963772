/*
 * Declares a panel that keeps the rows and the selected index itself and passes them to its inner
 * list at commit.
 */
#pragma once
// The SQL code list: a header over a list of the rows a query gives.

#include <QString>
#include <memory>

#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/List.h"
#include "ruvo/core/UIComponent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

namespace widgets {

class SQLListPanel : public ruvo::UIComponent {
public:
    SQLListPanel();
    ~SQLListPanel() override;
    // Code of the row to select; it is read when a result arrives, so set it before then.
    QString selCode;
    void setSql(const QString& v);
    void getResult(const rt::Value& rows, unsigned queryNo);
    std::shared_ptr<rt::Array> dataProvider() const { return m_data; }
    void setDataProvider(const std::shared_ptr<rt::Array>& v) { m_data = v; invalidateProperties(); }
    // Answers from the list once that exists, so an index just set shows up here only after the
    // next commit.
    int selectedIndex() const { return m_list ? m_list->selectedIndex() : m_selectedIndex; }
    void setSelectedIndex(int v) { m_selectedIndex = v; invalidateProperties(); }
    rt::Value selectedItem() const { return m_list ? m_list->selectedItem() : rt::Value(); }
    ruvo::List* list() const { return m_list.get(); }
    void setItemRendererHeaderClass(const ruvo::ComponentClass* v) { m_headerClass = v; invalidateProperties(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
private:
    std::shared_ptr<rt::Array> m_data;
    int m_selectedIndex = -1;
    // Null means that no header is created.
    const ruvo::ComponentClass* m_headerClass;
    std::shared_ptr<ruvo::UIComponent> m_header;
    std::shared_ptr<ruvo::List> m_list;
    // Number that a result must carry to be accepted by getResult.
    unsigned m_queryNo = 0;
    // Shared with the query, so the flag can still be read after the panel is gone; the destructor
    // sets it to false.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace widgets
