#pragma once
// The invoice-title search over the invoice pop-up: a search box
// ("公司名称/税号:  ", "查      询") and the titles found, six a page. A tap
// on a title chooses it: the pop-up empties, hands the row to
// `callBackFunction` once and closes. A tap outside closes it without a choice.

#include "component/CusPanel.h"
#include "runtime/value/Array.h"

#include <functional>
#include <memory>

namespace ruvo { class Button; class PageList; }
namespace widgets { class PageBar; class TitleTextInput; class ferrowInvoiceCompanyMessageRenderer; }

namespace views {

class ferrowCompanyMessageView : public widgets::CusPanel {
public:
    ferrowCompanyMessageView();
    ~ferrowCompanyMessageView() override;

    std::function<void(const rt::Value&)> callBackFunction;
    std::shared_ptr<rt::Array> invoiceInfoList;

    // Shows the rows of invoiceInfoList.
    void init();
    // Ends with the chosen row.
    void close();

    widgets::TitleTextInput* searchInput() const { return m_input.get(); }
    ruvo::Button* searchButton() const { return m_search.get(); }
    ruvo::PageList* titleList() const { return m_list.get(); }

protected:
    void createChildren() override;

private:
    void search();
    void chosen();

    std::shared_ptr<widgets::TitleTextInput> m_input;
    std::shared_ptr<ruvo::Button> m_search;
    std::shared_ptr<widgets::ferrowInvoiceCompanyMessageRenderer> m_head;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    rt::Value m_chosen;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
