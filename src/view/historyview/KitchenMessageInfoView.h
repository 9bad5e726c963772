#pragma once
// "厨房消息查看": the kitchen tickets of one bill's dishes with their print
// state and times; dishes chosen by hand or by category get "起菜" or "催菜",
// and tickets are printed again by type ("补打"). Opened by the menu
// browser's 厨打信息 with `accnt` set, then `initPage`.

#include "component/CusPanel.h"
#include "shell/IPopUpPage.h"

#include <QString>
#include <memory>

namespace ruvo { class Button; class PageList; }
namespace widgets { class PageBar; class TextColumnsHeader; }

namespace views {

class KitchenMessageInfoView : public widgets::CusPanel, public IPopUpPage {
public:
    KitchenMessageInfoView();
    ~KitchenMessageInfoView() override;

    QString accnt;

    void initPage() override;

    // The category statement for the bill; throws std::invalid_argument when
    // an id is not a number or the bill number cannot be a literal.
    static QString categorySql(const QString& hotelGroupId, const QString& hotelId, const QString& accnt);

    ruvo::PageList* ticketList() const { return m_tickets.get(); }
    ruvo::PageList* categoryList() const { return m_categories.get(); }
    ruvo::PageList* typeList() const { return m_types.get(); }
    ruvo::Button* button(const QString& label) const;

protected:
    void createChildren() override;

private:
    void categoriesChanged();
    void selectAll();
    void invert();
    void sendMessage(const QString& text);
    void reprint();
    void close();

    std::shared_ptr<widgets::TextColumnsHeader> m_ticketHead, m_categoryHead;
    std::shared_ptr<ruvo::PageList> m_tickets, m_categories, m_types;
    std::shared_ptr<widgets::PageBar> m_ticketPager, m_categoryPager;
    std::shared_ptr<ruvo::Button> m_all, m_invert, m_start, m_hurry, m_reprint, m_back;
    int m_loadSeq = 0;
    // a reprint request is out: a second press would print the tickets twice
    bool m_reprinting = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
