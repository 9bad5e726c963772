#pragma once
// The mall bill list: the mall bills the server answers for the business
// date, the shift, the chosen outlet and the chosen state, as tiles; status
// tabs with their counts, the outlet filter, a pager and the button bar
// (开新单, 点菜, 结账, 消单 for a selected bill, 刷新). 点菜 raises
// "takeAwayEvent" for the home screen, which opens the mall counter on the
// selected row.
//
// The selection follows the bill: after a load or a search the tile of the
// same account number stays selected, and none is when that bill is gone.

#include "runtime/value/Value.h"
#include "ruvo/core/UIComponent.h"
#include "shell/IReloadView.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace rt {
class Array;
class Timer;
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

class TableSelectViewTakeAwayView : public ruvo::UIComponent, public ITitleView, public IReloadView, public ISearchView {
public:
    static inline const QString TAKE_AWAY_EVENT = QStringLiteral("takeAwayEvent");
    static inline const QString OPEN_SUCCESS = QStringLiteral("opensucess");

    TableSelectViewTakeAwayView();
    ~TableSelectViewTakeAwayView() override;
    QString title() const override { return QStringLiteral("商场"); }

    // Reloads with the current status and outlet.
    void initData();
    void reload() override { initData(); }
    void doSearch(const QString& key) override;
    // The answer of a load, as it arrives.
    void loadResult(const rt::Value& answer) { loaded(answer); }

    // The tile grid; the home screen reads its selected row.
    std::shared_ptr<ruvo::PageList> tableList;
    // How many loads were asked for.
    int reloads = 0;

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
    void createChildren() override;
    void updateDisplayList() override;

private:
    void load();
    void loaded(const rt::Value& answer);
    void showRows(const std::shared_ptr<rt::Array>& rows);
    void tabChanged();
    void selectionChanged();
    void setButtons();
    void runAction(const QString& label);
    void newBill();
    void order();
    void checkOut();
    void revoke();
    void revokeConfirmed(const QString& accnt);
    void revokeSure(const QString& accnt, const QString& reason);
    void openTakeAway(const QString& accnt, const QString& tableNo, const QString& pcCode, bool forCheckout);

    std::shared_ptr<ruvo::ButtonGroup> m_tabs;
    std::shared_ptr<rt::Array> m_tabData;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Group> m_bar;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    QStringList m_buttonLabels;
    std::shared_ptr<TableSelectViewFilterViewTakeAway> m_filter;
    std::shared_ptr<rt::Timer> m_firstLoad;

    QString m_status = QStringLiteral("");
    QString m_outlet = QStringLiteral("all");
    QString m_type = QStringLiteral("all");
    std::vector<int> m_counts{0, 0, 0};
    std::shared_ptr<rt::Array> m_base;
    QString m_selectedAccnt;
    int m_loadSeq = 0;
    bool m_opening = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
