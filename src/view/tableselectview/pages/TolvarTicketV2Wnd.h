#pragma once
// The ticket query window the checkout opens for ticket payment codes: the
// cashier searches a member's card at one of the ticket services, sees the
// member's product tickets by scheme, points accounts and deduction coupons
// on three tabs, chooses one row and confirms; the window hands back the
// ticket text (nine fields, each followed by ",") and the ticket record
// (`cardNo`, `ticketSn`) and closes.
//
// Each list belongs to one query: a row's ticket text names the server type
// and card text that list was queried with, an answer overtaken by a later
// query of its list is dropped, and a list whose rows are replaced loses its
// choice.

#include "component/CusPanel.h"
#include "view/checkoutview/ITicketWindow.h"

#include "runtime/value/Value.h"

#include <QString>

#include <array>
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
class NoButton;
class TextColumnsHeader;
class TitleDropDownList2;
class TitleTextInput;
class YesButton;
}

namespace views {

class TolvarTicketV2Wnd : public widgets::CusPanel, public ITicketWindow {
public:
    enum Tab { Products = 0, Points = 1, Coupons = 2 };

    TolvarTicketV2Wnd();
    ~TolvarTicketV2Wnd() override;

    void setOkFunction(OkFunction f) override { m_ok = std::move(f); }
    void initPage() override;

    void search();
    void confirm();
    void cancel();

    // The built-in ticket services: label(address), joined by ",".
    static QString ticketsAddr();
    // The ticket text of a row of a tab (kind 0, 1 or 2), written as it came.
    static QString ticketText(Tab tab, const rt::Value& row, const QString& productCard, const QString& serverType);

    widgets::TitleDropDownList2* typeField() const { return m_type.get(); }
    widgets::TitleTextInput* cardField() const { return m_card.get(); }
    ruvo::ButtonGroup* tabs() const { return m_tabs.get(); }
    widgets::AppPageList* schemeList() const { return m_lists[0].get(); }
    widgets::AppPageList* productList() const { return m_lists[1].get(); }
    widgets::AppPageList* pointsList() const { return m_lists[2].get(); }
    widgets::AppPageList* couponList() const { return m_lists[3].get(); }
    QString memberName() const;
    QString memberPhone() const;
    widgets::YesButton* searchButton() const { return m_search.get(); }
    widgets::YesButton* okButton() const { return m_okButton.get(); }
    widgets::NoButton* cancelButton() const { return m_cancel.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    QString chosenType() const;
    void query(Tab tab);
    void lookUpMember(const QString& card);
    void cardAnswered(const QString& asked, const QString& cardNo);
    void tabChanged();
    void schemeChosen();
    void showTab(int tab);
    void replaceRows(widgets::AppPageList& list, const std::vector<rt::Value>& rows);
    widgets::AppPageList* listOf(int tab) const;

    std::shared_ptr<widgets::TitleDropDownList2> m_type;
    std::shared_ptr<widgets::TitleTextInput> m_card;
    std::shared_ptr<widgets::YesButton> m_search, m_okButton;
    std::shared_ptr<widgets::NoButton> m_cancel;
    std::shared_ptr<ruvo::Label> m_name, m_phone;
    std::shared_ptr<ruvo::ButtonGroup> m_tabs;
    // schemes, product tickets, points accounts, deduction coupons
    std::array<std::shared_ptr<widgets::TextColumnsHeader>, 4> m_headers;
    std::array<std::shared_ptr<widgets::AppPageList>, 4> m_lists;

    OkFunction m_ok;
    std::vector<rt::Value> m_products; // the last product-ticket answer, whole
    // per tab: the card text (upper case) and the server type it was queried with
    std::array<QString, 3> m_searched, m_queriedType;
    // per tab: the card field's text its rows were listed for; the member
    // lookup of the same text moves it to the card number it writes in
    std::array<QString, 3> m_listedFor;
    // per tab: queries sent; an answer of an older one is dropped
    std::array<int, 3> m_queries{};
    int m_lookups = 0;
    bool m_searchedOnce = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
