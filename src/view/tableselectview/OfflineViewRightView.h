#pragma once
// The hand-over view of staged ordering: the outlets ("所有" first) in a
// paged column and the tables in use of the chosen outlet in a grid of
// 4 × 6 table tiles. A tap on a table asks "确定要将暂存单下到…桌？"; OK
// sends the whole staged list to that table's bill with saveCachePosOrder
// and, once the server has taken it, raises "cacheOrderEvent" with the
// bill, table and outlet. The view never opens a table.

#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "view/tableselectview/ColumnAndGrid.h"

#include <memory>

namespace rt { class Array; }
namespace widgets { class AppPageList; class PageBar; }

namespace views {

class OfflineViewRightView : public ruvo::UIComponent, public ISearchView {
public:
    static inline const QString CACHE_ORDER = QStringLiteral("cacheOrderEvent");
    static inline const QString kAll = QStringLiteral("all");

    OfflineViewRightView();

    void getTheData(const QString& sta, const QString& type, const QString& pcocde);
    void doSearch(const QString& key) override;

    widgets::AppPageList* outletList() const { return m_lists.column.get(); }
    widgets::AppPageList* tableList() const { return m_lists.grid.get(); }
    QString currentPccode() const { return m_pccode; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void outletChosen();
    void tableTapped();
    void handOver(const QString& accnt, const QString& tableNo, const QString& pcCode);

    QString m_pccode = kAll;
    std::shared_ptr<rt::Array> m_base;
    ColumnAndGrid m_lists;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
