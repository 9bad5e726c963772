#pragma once
// The table map: the tables of the hotel's outlets as a paged grid of tiles
// coloured by state, status tabs with the count of each kind, the outlet and
// table-type filter, a footer of actions for the selected table, an optional
// refresh timer and the search of the home frame's search box.
//
// The rows are the full rows of getTableMap. The selection follows its
// table across reloads: after a load or a search the selected row is the
// row with the same table code and bill (or reservation) number, wherever it
// now stands; when no row has both, nothing is selected. So a timer refresh
// never moves the selection onto another table's bill.
//
// Four actions are handed to the home screen by plain events that it
// answers by reading the selected row from `tableList`: "openTable",
// "orderEvent", "coEvent" and "splitOrderEvent". The other actions run here
// (TableSelectViewTableViewActions.cpp).

#include "entity/TableMapRow.h"
#include "service/TableMapQuery.h"
#include "ruvo/component/PageList.h"
#include "ruvo/core/UIComponent.h"
#include "runtime/core/Make.h"
#include "shell/IReloadView.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include "runtime/value/Value.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace rt {
class Array;
class Event;
class Object;
class Timer;
}
namespace ruvo {
class ButtonGroup;
class Group;
class PageList;
}
namespace widgets {
class MoreLayout2;
class PageBar;
class YesButton;
}

namespace views {

class TableSelectViewFilterView;
class TableSelectViewButtonBarButton;

class TableSelectViewTableView : public ruvo::UIComponent,
                                 public ITitleView,
                                 public IReloadView,
                                 public ISearchView {
public:
    // The events the home screen answers.
    static inline const QString OPEN_TABLE = QStringLiteral("openTable");
    static inline const QString ORDER_EVENT = QStringLiteral("orderEvent");
    static inline const QString CO_EVENT = QStringLiteral("coEvent");
    static inline const QString SPLIT_ORDER_EVENT = QStringLiteral("splitOrderEvent");

    // The tab values, left to right.
    enum Tab { AllTab = -1, FreeTab = 0, InUseTab = 2, ReservedTab = 1, WarningTab = 3, WeChatTab = 4 };
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 6;

    TableSelectViewTableView();
    ~TableSelectViewTableView() override;

    QString title() const override { return QStringLiteral("餐位图"); }
    // Reloads the map with the current filters.
    void rf();
    void reload() override { rf(); }
    // How many times rf ran (the frame's ways back to the map call it).
    int reloads = 0;
    // A table's state changed off the map (a reservation registered in the
    // reservation list): the map reloads when it is shown again, and any
    // load of the map takes the change in.
    static void tablesChanged() { s_tablesChanged = true; }
    // Shown again from the home rail: reloads when tables changed off the
    // map since its last load, else shows what it showed.
    void shownAgain();
    void doSearch(const QString& key) override;

    // The grid; its selectedItem is the selected full row (an array), or undefined.
    std::shared_ptr<ruvo::PageList> tableList = rt::make<ruvo::PageList>();
    std::optional<model::TableMapRow> selectedRow() const;

    // ---- what the map shows (read by tests and the home screen)
    ruvo::ButtonGroup* tabBar() const { return m_tabs.get(); }
    TableSelectViewFilterView* filterView() const { return m_filter.get(); }
    widgets::PageBar* pageBar() const { return m_pager.get(); }
    // The footer's buttons, left to right (those behind "更多..." included).
    QStringList footerLabels() const;
    widgets::YesButton* footerButton(const QString& label) const;
    // The six counts, in tab order.
    std::vector<int> counts() const { return m_counts; }
    QString statusFilter() const { return m_status; }
    QString outletFilter() const { return m_pccode; }
    QString typeFilter() const { return m_typecode; }
    int chosenTab() const { return m_tab; }
    // The rows of the chosen tab after the last load.
    const std::vector<model::TableMapRow>& currentRows() const { return m_current; }
    // The refresh timer's interval in ms; 0 without a timer.
    double refreshInterval() const;

    // An answer of getTableMap as it arrived (the load's callback).
    void rowsLoaded(std::vector<model::TableMapRow> rows);
    // Sends one table-map request; the callback gets the rows of a list
    // answer. TableMapQuery::load unless replaced (benchmarks feed answers).
    using LoadRows = std::function<void(const TableMapQuery&, std::function<void(std::vector<model::TableMapRow>)>)>;
    LoadRows loadRows;

    // Chooses the tab with this value, as a tap on it does.
    void chooseTab(Tab tab);

    // The print of a bill: copies, bill data id, bill code, print data,
    // language; `BillUtil::print` unless a test puts its own in.
    using PrintBill = std::function<void(int copies, const QString& billDataId, const QString& billCode,
                                         const std::shared_ptr<rt::Object>& params, const QString& language)>;
    static PrintBill printBill;
    // Fetches the bill and prints it as bill "801" (the step after the
    // zero-line question of 打印, shared with the bill list).
    static void printBillOf(const QString& accnt, const QString& tableNo);
    static void reset();

    // ---- the footer actions, as their buttons run them
    void openTableAction();
    void orderAction();
    void checkOutAction();
    void splitAction();
    void printAction();
    void linkAction();
    void changeTableAction();
    void revokeAction();
    void kitchenMessageAction();
    void copyTableAction();
    void cancelWarningAction();
    void detailAction();

    // The statement of 打印 that counts the bill's lines of price or
    // quantity 0 (of the whole link group when the row has one); "" when the
    // session's ids are no plain numbers or a key cannot be written as a literal.
    static QString zeroLinesSql(const model::TableMapRow& row);

    // Public fields of a pop-up reached by name, as its opener sets them.
    using OpenerFields = std::vector<std::pair<QString, rt::Value>>;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    static bool s_tablesChanged;
    struct Key {
        QString table, accnt;
        bool operator==(const Key&) const = default;
    };
    void load();
    void tabChanged();
    void showRows(const std::vector<model::TableMapRow>& rows);
    void selectionChanged();
    void selectRow(int index);
    void followSelection();
    void rebuildFooter(const model::TableMapRow& row);
    void setFooter(const QStringList& labels);
    void runAction(const QString& label);
    void redrawLinkGroupLater();
    void tileDoubleClicked(rt::Event& e);
    void refreshTick();
    bool shownOnStage() const;
    bool allowed(const QString& right) const;
    void hand(const QString& event);
    void printFetched(const model::TableMapRow& row);
    std::optional<model::TableMapRow> selectedOpenRow(const QString& notOpenText);
    std::optional<model::TableMapRow> openBillRow(const QString& right, const QString& notOpenText);
    void openForBill(const QString& name, const OpenerFields& fields, const QString& resultEvent);
    void copyOpened(rt::Event& e);

    QString m_status;
    QString m_pccode = QStringLiteral("all");
    QString m_typecode = QStringLiteral("all");
    int m_tab = AllTab;
    std::vector<int> m_counts = std::vector<int>(6, 0);
    std::vector<model::TableMapRow> m_current;
    std::optional<Key> m_selected;
    QString m_search;

    std::shared_ptr<rt::Array> m_tabData;
    std::shared_ptr<ruvo::ButtonGroup> m_tabs;
    std::shared_ptr<TableSelectViewFilterView> m_filter;
    std::shared_ptr<ruvo::Group> m_footer;
    std::shared_ptr<widgets::MoreLayout2> m_footerLayout;
    std::shared_ptr<widgets::PageBar> m_pager;
    QStringList m_footerLabels;
    std::shared_ptr<rt::Timer> m_timer;
    std::shared_ptr<ruvo::UIComponent> m_reserveInfo;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
