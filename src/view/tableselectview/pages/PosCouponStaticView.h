#pragma once
// The day's coupon write-offs summed by outlet, shift, state and coupon kind,
// 10 rows a page, with "返回" closing the pop-up.

#include "component/CusPanel.h"
#include "runtime/value/Value.h"

#include <memory>
#include <vector>

namespace widgets {
class AppPageList;
class PageBar;
class YesButton;
}

namespace views {

class PosCouponStaticHeaderRenderer;

class PosCouponStaticView : public widgets::CusPanel {
public:
    PosCouponStaticView();

    void initPage();
    void back();
    const std::vector<rt::Value>& rows() const { return m_rows; }
    widgets::AppPageList* list() const { return m_list.get(); }
    widgets::YesButton* backButton() const { return m_back.get(); }
    // The statistics query of the session's hotel and business date ("" when
    // the session's values cannot be written into it).
    static QString statisticsSql();

    static constexpr int kRows = 10;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<PosCouponStaticHeaderRenderer> m_header;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::YesButton> m_back;
    std::vector<rt::Value> m_rows;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
