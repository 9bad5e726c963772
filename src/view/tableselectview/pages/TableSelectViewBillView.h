#pragma once
// The bill list: the station's bill headers by state with a totals row,
// searched and sorted on the client, and the actions on the chosen bill
// (details, checkout, revoke, hang, re-register, bring back, print). Its tab
// "历史" lists one business date of the history tables; "组合查询" narrows
// the current tab once.

#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"
#include "view/tableselectview/pages/BillListData.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace ruvo {
class ButtonGroup;
class Group;
}
namespace rt {
class Array;
class Event;
class ResultEvent;
}
namespace widgets {
class AppPageList;
class PageBar;
class TitleDateInput;
class YesButton;
}

namespace model {
class PosMasterBase;
}

namespace views {

class BillListHeaderRenderer;
class GroupQueryBillView;

class TableSelectViewBillView : public ruvo::UIComponent, public ISearchView, public ITitleView {
public:
    TableSelectViewBillView();
    ~TableSelectViewBillView() override;
    QString title() const override { return QStringLiteral("账单"); }

    void initPage();
    void doSearch(const QString& key) override;

    // Loads the list of a tab code; the combined query of the current tab.
    void getTheData(const QString& code);
    void getTheData2(const billlist::Conditions& conditions);
    // Every list answer (dropped when a later load was sent meanwhile).
    void getBillListResult(const std::vector<rt::Value>& rows, int load);
    // The number of the latest list load sent (0 before the first); its
    // answer is the one getBillListResult takes.
    int latestLoad() const { return m_loads; }

    QString currentCode() const { return m_code; }
    QStringList buttonLabels() const { return m_buttonLabels; }
    widgets::YesButton* button(const QString& label) const;
    // The rows shown now (loaded list, search result or sorted list).
    const std::vector<rt::Value>& shownRows() const { return m_shown; }
    const std::vector<rt::Value>& loadedRows() const { return m_loaded; }
    widgets::AppPageList* list() const { return m_list.get(); }
    BillListHeaderRenderer* header() const { return m_header.get(); }
    widgets::TitleDateInput* dateField() const { return m_date.get(); }
    ruvo::ButtonGroup* tabs() const { return m_tabs.get(); }
    bool descending() const { return m_descending; }
    // The combined-query pop-up (nullptr before the first "组合查询").
    GroupQueryBillView* groupQuery() const { return m_group.get(); }

    // Presses a tab by its code, as a tap on it does.
    void chooseTab(const QString& code);
    // Runs an action button by its label, as a press on it does.
    void runAction(const QString& label);

    // The self-load after building, in ms.
    static constexpr int kSelfLoadMs = 300;
    static constexpr int kRows = 12;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    struct Pending {
        QString accnt, tableno, pccode;
    };
    void tabPressed();
    void showCode(const QString& code);
    void setButtons(const QStringList& labels);
    void show(std::vector<rt::Value> rows);
    void listTapped();
    void sortBy(const QString& field);
    void send(const QString& sql);
    // The chosen bill (nullptr for none or the totals row).
    std::shared_ptr<rt::Object> chosen() const;
    bool allowed(const QString& right) const;
    static Pending pendingOf(const std::shared_ptr<rt::Object>& bill);
    void openOrder(const Pending& bill);
    void statusChange(int change, const std::shared_ptr<model::PosMasterBase>& bill);

    void detailAction();
    void checkOutAction();
    void revokeAction();
    void hangAction();
    void reRegisterAction();
    void recoverAction();
    void printAction();
    void invoiceAction();
    void queryAction();
    void groupQueryAction();

    std::shared_ptr<ruvo::ButtonGroup> m_tabs;
    std::shared_ptr<rt::Array> m_tabData;
    std::shared_ptr<BillListHeaderRenderer> m_header;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::YesButton> m_groupButton;
    std::shared_ptr<widgets::TitleDateInput> m_date;
    std::shared_ptr<ruvo::Group> m_bar;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    QStringList m_buttonLabels;
    std::shared_ptr<GroupQueryBillView> m_group;

    QString m_code;
    std::vector<rt::Value> m_loaded;    // the answer's rows, in the server's order
    std::vector<rt::Value> m_loadedList; // loaded rows plus totals row
    std::vector<rt::Value> m_shown;
    bool m_descending = true;
    QString m_chosenAccnt;               // the selection follows this bill
    Pending m_pending;
    int m_loads = 0;                     // list loads sent
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
