#pragma once
// The read-only list of a reservation's deposits ("预付金列表"): asked by
// the filter's reservation number, hotel group and hotel, of the cloud's or
// the hotel server's deposit operation; "返回" closes it.

#include "component/CusPanel.h"
#include "renderer/TextColumns.h"

#include <memory>

namespace model {
class PosPay;
}
namespace widgets {
class AppPageList;
class NoButton;
class PageBar;
class PosPayHeaderRenderer;
}

namespace views {

// A deposit row: the deposit columns in 15-point text, each cell framed.
class PosPayGetListRenderer : public widgets::TextColumnsRenderer {
public:
    PosPayGetListRenderer();

protected:
    void drawMarks() override;
};

class PosPayGetListView : public widgets::CusPanel {
public:
    PosPayGetListView();
    ~PosPayGetListView() override;

    // The filter: reservation number, hotel group and hotel.
    std::shared_ptr<model::PosPay> posPay;

    // Loads the deposits when the filter names a reservation; else the list stays empty.
    void initPage();

    widgets::AppPageList* list() const { return m_list.get(); }
    widgets::NoButton* backButton() const { return m_back.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<widgets::PosPayHeaderRenderer> m_header;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::NoButton> m_back;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
