#pragma once
// The reservations of the day at the station's outlets: searched on the
// client, narrowed by outlet and shift, a free table given to a reservation
// without one, its detail shown, and registered as an open bill. The chosen
// reservation is followed by its id across reloads.

#include "runtime/value/Value.h"
#include "ruvo/core/UIComponent.h"
#include "shell/IPopUpPage.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace rt {
class Object;
}
namespace ruvo {
class Group;
}
namespace widgets {
class AppPageList;
class PageBar;
class YesButton;
}
namespace model {
class PosRes;
}

namespace views {

class GroupQueryView;
class ReserveListHeaderRenderer;
class TableSelectViewReserveInfoView;
class TableSelectViewResTableView;

class TableSelectViewReserveView : public ruvo::UIComponent, public IPopUpPage, public ISearchView, public ITitleView {
public:
    static inline const QString RES_TABLE_EVENT = QStringLiteral("resTableEvent");
    static constexpr int kSelfLoadMs = 300;
    static constexpr int kReloadAfterNoMs = 1000;
    static constexpr int kRows = 13;

    TableSelectViewReserveView();
    ~TableSelectViewReserveView() override;
    QString title() const override { return QStringLiteral("订单"); }

    void initPage() override;
    void doSearch(const QString& key) override;
    // The default query of the current business date, loaded.
    void refresh();
    // An answer of the list query shown as a load shows it (the selection
    // follows the chosen reservation).
    void loadResult(const rt::Value& answer);

    QString filterSql;

    widgets::AppPageList* list() const { return m_list.get(); }
    ReserveListHeaderRenderer* header() const { return m_header.get(); }
    widgets::YesButton* button(const QString& label) const;
    ruvo::Group* buttonBar() const { return m_bar.get(); }
    const std::vector<rt::Value>& loadedRows() const { return m_loaded; }
    const std::vector<rt::Value>& shownRows() const { return m_shown; }
    TableSelectViewReserveInfoView* infoPanel() const { return m_info.get(); }
    GroupQueryView* groupQuery() const { return m_group.get(); }
    // The chosen reservation's id ("" for none).
    QString chosenId() const { return m_chosenId; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void load(const QString& sql);
    void show(std::vector<rt::Value> rows);
    void listTapped();
    std::shared_ptr<rt::Object> chosen() const;
    bool allowed(const QString& right) const;
    void askForTable(const std::shared_ptr<rt::Object>& row);
    void groupQueryAction();
    void detailAction();
    void registerAction();
    void infoClosed();

    std::shared_ptr<ReserveListHeaderRenderer> m_header;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Group> m_bar;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    std::shared_ptr<GroupQueryView> m_group;
    std::shared_ptr<TableSelectViewReserveInfoView> m_info;

    std::vector<rt::Value> m_loaded; // the answer's rows, in the server's order
    std::vector<rt::Value> m_shown;
    QString m_chosenId;              // the selection follows this reservation
    int m_loads = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
