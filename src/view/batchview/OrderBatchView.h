#pragma once
// The batch screen: one operation applied to several lines of one open bill.
// The left column holds the bill's header strip, the list header, the placed
// lines (tab "已下单") or the unplaced lines (tab "未下单") in a list of
// multiple selection, the page buttons and totals, the tab bar and the
// buttons "全选", "反选" and "返回"; the batch operation panel fills the
// right side. The home frame keeps one instance: the order screen shows it,
// sets `accnt`, `tableNo` and `pcCode` and calls initBtn(). "返回" leads back
// to the order screen of the same bill.

#include "component/ListWithMouseWheel.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include <QString>

#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace rt {
class Array;
class Object;
}
namespace ruvo {
class ButtonGroup;
class Image;
class Label;
}
namespace widgets {
class AppViewNavigator;
class HaveOrderListHeaderRenderer;
class YesButton;
}
namespace model {
class PosMaster;
class PosMasterDto;
}

namespace views {

class OrderBatchOperationView;
class OrderViewTableHeader;

class OrderBatchView : public ruvo::UIComponent, public ISearchView, public ITitleView {
public:
    static constexpr double LEFT_WIDTH = 300;
    static inline const QString kPlaced = QStringLiteral("已下单");
    static inline const QString kUnplaced = QStringLiteral("未下单");

    OrderBatchView();
    ~OrderBatchView() override;

    QString title() const override { return QStringLiteral("点菜"); }
    QString accnt;
    QString tableNo;
    QString pcCode;

    // Opens the bill `accnt`: the placed lines' tab, the panel's buttons for
    // it, a load of the bill.
    void initBtn();
    // Loads the bill.
    void getMaster();
    // Passes the search text to the right side's view when it takes one.
    void doSearch(const QString& key) override;
    // The answer of the bill's load, as it arrives.
    void loadResult(const rt::Value& answer);

    // What the screen holds and shows.
    const std::shared_ptr<model::PosMasterDto>& posMasterDto() const { return m_dto; }
    const std::shared_ptr<model::PosMaster>& posMaster() const { return m_pm; }
    bool unplacedTab() const;
    bool summaryShown() const { return m_summary; }
    bool summaryRowsShown() const { return m_summaryRows; }
    bool descending() const { return m_descending; }
    ruvo::List* placedList() const { return m_placed.get(); }
    ruvo::List* unplacedList() const { return m_unplaced.get(); }
    // The list of the selected tab.
    ruvo::List* shownList() const;
    ruvo::ButtonGroup* tabBar() const { return m_tabs.get(); }
    widgets::HaveOrderListHeaderRenderer* listHeader() const { return m_listHeader.get(); }
    OrderViewTableHeader* header() const { return m_header.get(); }
    OrderBatchOperationView* panel() const { return m_panel; }
    ruvo::Label* sumLabel() const { return m_sumLabel.get(); }
    ruvo::UIComponent* pageUp() const { return m_up.get(); }
    ruvo::UIComponent* pageDown() const { return m_down.get(); }
    QString totalQuantityText() const;
    QString totalAmountText() const;
    widgets::YesButton* button(const QString& label) const;
    void setVisible(bool visible) override;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    using Rows = std::vector<std::shared_ptr<rt::Object>>;

    void showRows();
    // New rows for the list; the selection follows the lines it held (by
    // line id, a summary row standing for its lines), lines gone leave it.
    void setRows(ruvo::List* list, const Rows& rows);
    // The ids of the lines a row stands for: its own id, or for a row of the
    // summary the ids of the bill's lines it sums.
    QStringList lineIdsOf(const std::shared_ptr<rt::Object>& row) const;
    // The bill's lines a row stands for.
    Rows linesBehind(const std::shared_ptr<rt::Object>& row) const;
    void refreshTotals();
    void tabChanged();
    void sortPlaced(bool byCategory);
    void selectAll(bool invert);
    void page(int direction);
    void summaryClick();
    void setHeld(bool held);
    void dealBackBatch();
    void back();
    static void clearSelection(ruvo::List* list);

    std::shared_ptr<OrderViewTableHeader> m_header;
    std::shared_ptr<widgets::HaveOrderListHeaderRenderer> m_listHeader;
    std::shared_ptr<widgets::ListWithMouseWheel> m_placed, m_unplaced;
    std::shared_ptr<ruvo::UIComponent> m_up, m_down;
    std::shared_ptr<ruvo::Label> m_sumLabel, m_sumQuantity, m_sumAmount;
    std::shared_ptr<ruvo::ButtonGroup> m_tabs;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    std::shared_ptr<widgets::AppViewNavigator> m_nav;
    OrderBatchOperationView* m_panel = nullptr;

    std::shared_ptr<model::PosMasterDto> m_dto;
    std::shared_ptr<model::PosMaster> m_pm;
    bool m_descending = true;
    bool m_summary = false;
    // the placed-lines list holds the rows of the summary
    bool m_summaryRows = false;
    std::map<const rt::Object*, QStringList> m_summaryLines;
    // the bill the screen showed last
    QString m_shownAccnt;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
