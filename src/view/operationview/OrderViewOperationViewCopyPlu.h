#pragma once
// The copy form: a search field "输入桌号搜索" and a paged grid (3 x 6) of
// the other tables in use. The opener sets `tableno`, `data` (the bill
// header) and `type` ("1" unsent, "2" placed lines) and calls initPage.
// Every click in the grid is taken after the choice changed: with a table
// chosen the number-of-copies dialog opens for it, with none
// "请选择复制菜品的目标桌号" is shown. The form answers nothing.

#include "view/operationview/OpenerForm.h"

#include "runtime/value/Value.h"

namespace widgets {
class SearchTextInput;
}

namespace views {

class TableTileGrid;

class OrderViewOperationViewCopyPlu : public OpenerForm {
public:
    // The dialog the form opens, by its registered name.
    static inline const QString kCopiesDialog = QStringLiteral("NumberOfCompyFoodView");

    OrderViewOperationViewCopyPlu();
    ~OrderViewOperationViewCopyPlu() override;

    QString tableno;
    rt::Value data; // the current bill header (PosMaster)
    QString type;

    void initPage();
    // The search as Enter runs it: "" shows every kept table.
    void search(const QString& key);

    widgets::SearchTextInput* searchInput() const { return m_search.get(); }
    TableTileGrid* grid() const { return m_grid.get(); }
    // The dialog open now, if any.
    std::shared_ptr<ruvo::UIComponent> dialog() const { return m_dialog.lock(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void gridClicked();

    std::shared_ptr<widgets::SearchTextInput> m_search;
    std::shared_ptr<TableTileGrid> m_grid;
    std::weak_ptr<ruvo::UIComponent> m_dialog;
};

} // namespace views
