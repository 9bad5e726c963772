#pragma once
// The quick cashier's bill list "快捷收银台": the open counter bills of one
// outlet as tiles, status tabs with their counts, the outlet filter, a pager
// and the button bar (开新单, 结账 for a selected bill, 刷新). It opens the
// quick-cashier screen on a new bill or on the selected one.
//
// The two lists differ in the screen they open, how they start its card
// reading, and the batch void that only the pushed list offers.
//
// The selection follows the bill: after a load or a search the tile of the
// same account number stays selected, and none is when that bill is gone.

#include "runtime/value/Value.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include <QString>
#include <QStringList>

#include <functional>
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

class FastFoodViewAutoBase;
class TableSelectViewFilterViewTakeAway;

class TableSelectViewFastFoodBase : public ruvo::UIComponent, public ITitleView, public ISearchView {
public:
    ~TableSelectViewFastFoodBase() override;
    QString title() const override { return QStringLiteral("快捷收银台"); }

    // Reloads once an outlet has been chosen.
    void initData();
    // The query with that status and outlet; the type sent is the page's.
    void getTheData(const QString& sta, const QString& type, const QString& pcocde);
    // The rows of arr whose status (position 8) is str; "" gives arr itself.
    static std::shared_ptr<rt::Array> filterArr(const std::shared_ptr<rt::Array>& arr, const QString& str);
    void doSearch(const QString& key) override;

    std::shared_ptr<ruvo::PageList> tableList;

    // What the list holds and shows (tests read them).
    QString currentStatus() const { return m_status; }
    QString currentOutlet() const { return m_outlet; }
    std::vector<int> counts() const { return m_counts; }
    QStringList buttonLabels() const { return m_buttonLabels; }
    widgets::YesButton* button(const QString& label) const;
    ruvo::ButtonGroup* tabs() const { return m_tabs.get(); }
    TableSelectViewFilterViewTakeAway* filter() const { return m_filter.get(); }
    std::shared_ptr<rt::Array> selectedRow() const;
    // The screen this list opened last (null before).
    virtual FastFoodViewAutoBase* screen() const = 0;
    // Stops the card reading of the screens the lists have opened (the home
    // screen's module change).
    static void stopScreens();

protected:
    explicit TableSelectViewFastFoodBase(bool batchVoid);
    void createChildren() override;
    void updateDisplayList() override;
    // Shows the screen, starts its reading and hands it the bill: a new one
    // on the outlet, or the listed one.
    virtual void openNew(const QString& outlet) = 0;
    virtual void openListed(const QString& accnt, const QString& tableNo, const QString& outlet) = 0;

    // Keeps the opened screen's life in view: a screen of a home frame that
    // has gone is no longer this list's.
    void opened(ruvo::UIComponent* screen);
    bool screenAlive() const { return !m_screenRef.expired(); }

    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

private:
    std::weak_ptr<rt::EventDispatcher> m_screenRef;
    void load(std::function<void()> then = {});
    void loaded(const rt::Value& answer);
    void showRows(const std::shared_ptr<rt::Array>& rows);
    void tabChanged();
    void selectionChanged();
    void setButtons();
    void runAction(const QString& label);
    void newBill();
    void checkOut();
    void batchVoid();
    void askBatchVoid();
    void voidRows();

    const bool m_batchVoid;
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
    std::function<void()> m_afterLoad;
    // the batch void: 0 idle, 1 from its press to the answer of its
    // question, 2 its calls sent
    int m_voiding = 0;
};

} // namespace views
