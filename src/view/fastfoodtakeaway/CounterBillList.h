#pragma once
// What the counter bill lists (the mall's and the quick cashier's) share:
// the open bills of the business date and shift as tiles, status tabs with
// their counts, the outlet filter, a pager and a button bar. A list decides
// its buttons, what they do and when it loads.
//
// The selection follows the bill: after a load or a search the tile of the
// same account number stays selected, and none is when that bill is gone.

#include "runtime/value/Value.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

namespace rt {
class Array;
}
namespace ruvo {
class ButtonGroup;
class Group;
class PageList;
}
namespace widgets {
class PageBar;
class YesButton;
}

namespace views {

class TableSelectViewFilterViewTakeAway;

namespace counterlist {
// The text at position i of a bill row ("" past its end or for null).
QString cell(const rt::Value& row, std::size_t i);
// Whether the text at position i of a bill row is `text`: a string is
// compared where it lies, any other value as the text cell() gives.
bool cellIs(const rt::Array& row, std::size_t i, QStringView text);
// A state whose bill can be settled: ordered ("2") or revoked and open ("3").
bool listedState(const QString& s);
} // namespace counterlist

class CounterBillList : public ruvo::UIComponent, public ISearchView {
public:
    ~CounterBillList() override;

    // The rows whose bill number (position 6) or table (7) holds the key,
    // in any case; "" shows every row again.
    void doSearch(const QString& key) override;

    // The tile grid; the home screen reads its selected row.
    std::shared_ptr<ruvo::PageList> tableList;

    // What the list holds and shows.
    QString currentStatus() const { return m_status; }
    QString currentOutlet() const { return m_outlet; }
    std::vector<int> counts() const { return m_counts; }
    QStringList buttonLabels() const { return m_buttonLabels; }
    widgets::YesButton* button(const QString& label) const;
    ruvo::ButtonGroup* tabs() const { return m_tabs.get(); }
    TableSelectViewFilterViewTakeAway* filter() const { return m_filter.get(); }
    // The selected row (null without one).
    std::shared_ptr<rt::Array> selectedRow() const;

protected:
    CounterBillList();
    void createChildren() override;
    void updateDisplayList() override;

    // Loads with the current status and outlet (a tab pressed, the filter
    // answered).
    virtual void loadList() = 0;
    // The bar's buttons for the selection now.
    virtual void setButtons() = 0;
    virtual void runAction(const QString& label) = 0;
    // After rows were shown; `selection` tells whether a tile was selected
    // before or is now.
    virtual void rowsShown(bool selection) = 0;
    // After an answer of query() was taken (not after one a later query overtook).
    virtual void answered() {}
    // After the latest query() faulted: the rows shown stay.
    virtual void failed() {}

    // The bills of that status and outlet asked for; only the answer of the
    // latest query is taken.
    void query(const QString& status, const QString& outlet);
    // Counts and tab tips from every row, the rows of the current tab shown.
    void loaded(const rt::Value& answer);
    // The bar holds a button a label, each running runAction().
    void makeButtons(const QStringList& labels);

    std::shared_ptr<ruvo::ButtonGroup> m_tabs;
    std::shared_ptr<rt::Array> m_tabData;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Group> m_bar;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    QStringList m_buttonLabels;
    std::shared_ptr<TableSelectViewFilterViewTakeAway> m_filter;

    QString m_status = QStringLiteral("");
    QString m_outlet = QStringLiteral("all");
    QString m_type = QStringLiteral("all");
    std::vector<int> m_counts{0, 0, 0};
    std::shared_ptr<rt::Array> m_base;
    QString m_selectedAccnt;
    int m_loadSeq = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

private:
    void showRows(const std::shared_ptr<rt::Array>& rows);
    void tabChanged();
    void selectionChanged();
};

} // namespace views
