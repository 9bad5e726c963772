#pragma once
// The auxiliary-table picker of the open-table form: the free tables of the
// outlet (but the one being opened) as tiles, several choices, a search by
// table code or description, and the chosen tables' codes answered as one
// comma-separated text ("extTableEvent", a ChangeTableEvent whose tableNo
// holds them in the order chosen). The choice is kept as table codes, so a
// search does not move it to other tables.

#include "component/CusPanel.h"

#include "entity/TableMapRow.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ruvo { class Button; class PageList; }
namespace widgets { class PageBar; class SearchTextInput; }

namespace views {

class TableOpenExtTableView : public widgets::CusPanel {
public:
    static inline const QString EXT_TABLE_EVENT = QStringLiteral("extTableEvent");

    TableOpenExtTableView();
    ~TableOpenExtTableView() override;

    QString currentPccode = QStringLiteral("all");
    QString tableno;

    ruvo::PageList* tableList() const { return m_list.get(); }
    widgets::SearchTextInput* searchInput() const { return m_search.get(); }
    ruvo::Button* okButton() const { return m_ok.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }
    // The chosen table codes, in the order chosen.
    const QStringList& chosen() const { return m_chosen; }

    void search(const QString& key);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void load();
    void show(const std::vector<model::TableMapRow>& rows);
    void listChanged();
    void markChosen();
    void confirm();

    std::vector<model::TableMapRow> m_all, m_shown;
    QStringList m_chosen;
    bool m_marking = false;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::SearchTextInput> m_search;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
