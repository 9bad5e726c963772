#pragma once
// The menu browser of staged ordering: every active category of the local
// menu cache ("所有" first) in a paged column, the chosen category's dishes
// in a grid of 4 × 10, loaded 300 ms after the browser is made. A tap on a
// dish (also on the dish already chosen) raises "foodChanged"; the host
// reads foodList's selected item. No quantity panel, no dish forms.

#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "view/tableselectview/ColumnAndGrid.h"

#include <memory>

namespace rt { class Array; }
namespace widgets { class AppPageList; class PageBar; }

namespace views {

class OrderViewSelectViewOfflineView : public ruvo::UIComponent, public ISearchView {
public:
    static inline const QString FOOD_CHANGED = QStringLiteral("foodChanged");
    static constexpr double kLoadDelayMs = 300;

    OrderViewSelectViewOfflineView();

    std::shared_ptr<widgets::AppPageList> foodList;
    std::shared_ptr<widgets::AppPageList> categoryList;

    void getSortAll();
    // The dishes of category `sort` ("" all); they become the search base.
    void getPluAll(const QString& sort);
    // Keeps the dishes of the search base whose help code, code or name
    // holds the key, in lower case; an empty key shows the base again.
    void doSearch(const QString& key) override;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void show(const std::shared_ptr<rt::Array>& dishes);
    std::shared_ptr<rt::Array> m_base;
    ColumnAndGrid m_lists;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
