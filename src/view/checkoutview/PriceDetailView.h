#pragma once
// The price and payment detail pop-up under the checkout screen's "查看明细":
// the price breakdown of the bill and its linked bills in four groupings,
// and their payment lines, each with a cancel icon. It shows rows as the
// server answers them; a payment line cancelled here shows "X" at once and
// sets `payCancel` of StaticVar, and the opener reloads once it is closed.

#include "ruvo/core/UIComponent.h"
#include "shell/IOpenerFields.h"
#include "shell/IPopUpPage.h"

#include <QString>
#include <memory>

namespace ruvo { class ButtonGroup; }
namespace rt { class Array; }
namespace widgets {
class AppPageList;
class PageBar;
class PriceDetailListHeaderRenderer;
class PayDetailInfoHeaderRenderer;
}

namespace views {

class PriceDetailView : public ruvo::UIComponent, public IPopUpPage, public IOpenerFields {
public:
    enum Tab { Detail = 0, BySort = 1, ByTable = 2, ByClass = 3, Payments = 4 };
    static constexpr int ROWS = 10;

    PriceDetailView();
    ~PriceDetailView() override;

    QString accnts;

    // Back to "明细" and its rows asked again.
    void initPage() override;
    // Asks for the 明细 rows of these accounts.
    void getTheData(const QString& accnts);

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    // The tab chosen (-1 when the choice was cleared).
    int tab() const;
    ruvo::ButtonGroup* tabBar() const { return m_tabs.get(); }
    widgets::AppPageList* priceList() const { return m_priceList.get(); }
    widgets::AppPageList* payList() const { return m_payList.get(); }
    widgets::PageBar* pageBar() const { return m_pager.get(); }

    // A price answer's rows as list records; position 8 is read for 明细 only.
    static std::shared_ptr<rt::Array> priceRows(const rt::Value& answer, bool withQuantity);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void tabChanged();
    void showLists(bool payments);
    void ask(int tab);
    void cancelLine(const rt::Value& line);

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::shared_ptr<ruvo::ButtonGroup> m_tabs;
    std::shared_ptr<widgets::PriceDetailListHeaderRenderer> m_priceHeader;
    std::shared_ptr<widgets::PayDetailInfoHeaderRenderer> m_payHeader;
    std::shared_ptr<widgets::AppPageList> m_priceList, m_payList;
    std::shared_ptr<widgets::PageBar> m_pager;
};

} // namespace views
