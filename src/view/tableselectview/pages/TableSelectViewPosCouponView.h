#pragma once
// The coupon write-off page of the home rail: a coupon number typed or
// scanned is written off on the server, the write-offs of the business date
// are listed (searched by number from the home frame's search box), a
// chosen write-off is cancelled with a reason, the day's statistics shown
// and the night audit's preparation asked for.

#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include "runtime/value/Value.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace ruvo {
class ButtonGroup;
class Label;
}
namespace rt {
class Array;
}
namespace widgets {
class AppPageList;
class PageBar;
class TitleTextInput;
class YesButton;
}

namespace views {

class PosCouponHeaderRenderer;
class PosCouponStaticView;
class ReasonInfoView;

class TableSelectViewPosCouponView : public ruvo::UIComponent, public ISearchView, public ITitleView {
public:
    TableSelectViewPosCouponView();
    ~TableSelectViewPosCouponView() override;
    QString title() const override { return QStringLiteral("票券核销"); }

    void initPage();
    void doSearch(const QString& key) override;

    void writeOff();
    void cancelWriteOff();
    void openStatistics();
    void prepareAudit();

    ruvo::ButtonGroup* tabs() const { return m_tabs.get(); }
    widgets::TitleTextInput* numberField() const { return m_number.get(); }
    widgets::YesButton* writeOffButton() const { return m_writeOff.get(); }
    widgets::YesButton* button(const QString& label) const;
    widgets::AppPageList* list() const { return m_list.get(); }
    const std::vector<rt::Value>& loadedRows() const { return m_loaded; }
    const std::vector<rt::Value>& shownRows() const { return m_shown; }
    // The open pop-ups (nullptr when closed).
    ReasonInfoView* reasonDialog() const { return m_reason.get(); }
    PosCouponStaticView* statistics() const { return m_statistics.get(); }

    static constexpr int kRows = 12;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void load();
    void writeOffOver();
    void show(std::vector<rt::Value> rows);
    void listTapped();
    rt::Value chosen() const;

    std::shared_ptr<ruvo::ButtonGroup> m_tabs;
    std::shared_ptr<widgets::TitleTextInput> m_number;
    std::shared_ptr<widgets::YesButton> m_writeOff;
    std::shared_ptr<PosCouponHeaderRenderer> m_header;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Label> m_note;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    std::shared_ptr<ReasonInfoView> m_reason;
    std::shared_ptr<PosCouponStaticView> m_statistics;

    std::vector<rt::Value> m_loaded, m_shown;
    QString m_chosenId; // the selection follows this record
    int m_loads = 0;
    bool m_writingOff = false; // a write-off awaits its answer
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
