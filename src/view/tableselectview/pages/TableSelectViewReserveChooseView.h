#pragma once
// The reservation chooser of the bill header: the day's reservations of the
// station's outlets, narrowed by outlet and shift, a reservation's detail,
// and "确定", which hands the chosen reservation to the opener
// ("resChooseEvent": `accnt` the number, `remark` the id, `prefer` the state)
// and closes. The chosen reservation is followed by its id across reloads.

#include "runtime/value/Value.h"
#include "ruvo/core/UIComponent.h"
#include "shell/IOpenerFields.h"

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

namespace views {

class GroupQueryView;
class ReserveListHeaderRenderer;
class TableSelectViewReserveInfoView;

class TableSelectViewReserveChooseView : public ruvo::UIComponent, public IOpenerFields {
public:
    static inline const QString RES_CHOOSE_EVENT = QStringLiteral("resChooseEvent");
    static constexpr int kSelfLoadMs = 300;
    static constexpr int kRows = 13;

    TableSelectViewReserveChooseView();
    ~TableSelectViewReserveChooseView() override;

    QString filterSql;
    void initPage();

    bool setOpenerField(const QString&, const rt::Value&) override { return false; }
    bool runOpenerOperation(const QString& name) override;

    widgets::AppPageList* list() const { return m_list.get(); }
    widgets::YesButton* button(const QString& label) const;
    ruvo::Group* buttonBar() const { return m_bar.get(); }
    TableSelectViewReserveInfoView* infoPanel() const { return m_info.get(); }
    GroupQueryView* groupQuery() const { return m_group.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void load(const QString& sql);
    void show(std::vector<rt::Value> rows);
    std::shared_ptr<rt::Object> chosen() const;
    bool allowed(const QString& right) const;
    void refreshAction();
    void groupQueryAction();
    void detailAction();
    void confirmAction();
    void backAction();
    void infoClosed();

    std::shared_ptr<ReserveListHeaderRenderer> m_header;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Group> m_bar;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    std::shared_ptr<GroupQueryView> m_group;
    std::shared_ptr<TableSelectViewReserveInfoView> m_info;
    std::vector<rt::Value> m_rows;
    QString m_chosenId;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
