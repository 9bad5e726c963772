#pragma once
// The mall order screen: a mall bill's lines on the left (header strip, the
// lines ten to a page, the totals, "开新单" and a bar of two buttons), the
// menu browser on the right while ordering and the checkout page while
// settling. The mall list opens it for a bill it has just created (initPage)
// or for a listed bill to settle (initPageForCo).
//
// A void in checkout mode reloads the checkout page as well, so the page
// never offers payments on a bill that is gone; the page's reload then
// reloads the lines on the left, as after any load of the page.

#include "dto/PosMasterDto.h"
#include "ruvo/core/UIComponent.h"
#include "shell/IOpenerFields.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace rt {
class Array;
class Object;
}
namespace model {
class PosMaster;
}
namespace ruvo {
class Group;
class Label;
class PageList;
}
namespace widgets {
class AppViewNavigator;
class PageBar;
class YesButton;
}

namespace views {

class IOrderMenu;
class OrderViewCheckOutView;
class OrderViewTableHeader;

class TakeAwayView : public ruvo::UIComponent, public ISearchView, public ITitleView, public IOpenerFields {
public:
    static constexpr double LEFT_WIDTH = 300;
    static constexpr int ROWS = 10;

    enum class Bar { First, Order, CheckOut, BackToOrder };

    TakeAwayView();
    ~TakeAwayView() override;
    QString title() const override { return QStringLiteral("商场"); }

    QString accnt;
    QString tableNo;
    QString pcCode;
    bool isAddPosMaster = false;

    void setPcCode(const QString& v);
    // Order mode; the bill is loaded on the next frame.
    void initPage();
    // Checkout mode: the checkout page on the right; the bill is loaded on
    // the next frame.
    void initPageForCo();
    void getMaster();
    void doSearch(const QString& key) override;
    void setVisible(bool visible) override;

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    // What the screen shows.
    bool checkOutMode() const { return m_checkOut; }
    Bar bar() const { return m_bar; }
    QStringList barLabels() const;
    widgets::YesButton* barButton(int i) const;
    widgets::YesButton* newBillButton() const { return m_newBill.get(); }
    QString totalQuantityText() const;
    QString totalAmountText() const;
    const std::shared_ptr<model::PosMaster>& posMaster() const { return m_posMaster; }
    const std::shared_ptr<rt::Array>& lines() const { return m_lines; }
    ruvo::PageList* lineList() const { return m_list.get(); }
    OrderViewTableHeader* header() const { return m_header.get(); }
    widgets::AppViewNavigator* rightNavigator() const { return m_nav.get(); }
    OrderViewCheckOutView* checkOutPage() const;
    ruvo::UIComponent* operationPanel() const { return m_panel.get(); }

    // Totals written as plain numbers ("12.5", "3"; "0" without lines).
    static QString plainNumber(const rt::Decimal& d);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void loadLater();
    void loadAnswer(const rt::Value& answer);
    void setLines(const std::shared_ptr<rt::Array>& lines);
    void showTotals();
    void setBar(Bar bar);
    void barClick(int i);
    void showMenu();
    IOrderMenu* menu() const;
    void foodChanged();
    void lineChanged();
    void closePanel();
    void dealBack();
    void sendAndCheckOut();
    void checkOutWithoutSending();
    void handOver();
    void backToOrder();
    void revoke();
    void revoked(const rt::Value& answer);
    void newBill();
    void clearOrder();
    bool busy(bool pending) const;

    std::shared_ptr<OrderViewTableHeader> m_header;
    std::shared_ptr<ruvo::UIComponent> m_listHeader;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Label> m_sumLabel, m_sumQuantity, m_sumAmount;
    std::shared_ptr<widgets::YesButton> m_newBill;
    std::shared_ptr<widgets::YesButton> m_buttons[2];
    std::shared_ptr<widgets::AppViewNavigator> m_nav;
    std::shared_ptr<ruvo::UIComponent> m_panel;

    std::shared_ptr<model::PosMasterDto> m_dto;
    std::shared_ptr<model::PosMaster> m_posMaster;
    std::shared_ptr<model::PosMaster> m_newHeader;
    std::shared_ptr<rt::Array> m_lines;
    bool m_checkOut = false;
    Bar m_bar = Bar::First;
    int m_loadSeq = 0;
    int m_openSeq = 0;
    // calls under way: a second press sends nothing
    bool m_ordering = false;
    bool m_sending = false;
    bool m_opening = false;
    bool m_revoking = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
