#pragma once
// The staged-ordering module of the home screen ("离线点菜"): dishes taken
// before a table is chosen. At the left the staged list (LocalPlu::list)
// with its totals and the mode buttons ("清空" with "下单" in menu mode,
// with "点菜" in hand-over mode); at the right a navigator showing the menu
// browser, the hand-over view or the staged line panel. Nothing here talks
// to the server; the hand-over view does.

#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include <memory>

namespace ruvo { class Button; class Label; class PageList; }
namespace widgets { class AppViewNavigator; class HaveOrderListHeaderRenderer; class PageBar; }

namespace views {

class OrderViewSelectViewOfflineView;

class TableSelectViewOfflineView : public ruvo::UIComponent, public ISearchView, public ITitleView {
public:
    static inline const QString kRight = QStringLiteral("pos!posOrder!orderOffline");
    static constexpr int kRows = 11;

    TableSelectViewOfflineView();
    ~TableSelectViewOfflineView() override;

    QString title() const override { return QStringLiteral("离线点菜"); }
    // Menu mode with the menu browser at the right; the list stays as drawn.
    void initPage();
    void doSearch(const QString& key) override;

    bool handOverMode() const { return m_handOver; }
    ruvo::PageList* stagedList() const { return m_list.get(); }
    OrderViewSelectViewOfflineView* browser() const;
    ruvo::UIComponent* rightView() const;
    QString totalNumber() const;
    QString totalAmount() const;
    // Draws the staged list again and recomputes the totals.
    void refresh();

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    bool mayStage();
    void showBrowser();
    void dishTapped();
    void clear();
    void order();
    void backToMenu();
    void lineTapped();
    void handedOver(rt::Event& e);
    void setMode(bool handOver);

    bool m_handOver = false;
    std::shared_ptr<widgets::HaveOrderListHeaderRenderer> m_header;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Label> m_sumLabel, m_sumNumber, m_sumAmount;
    std::shared_ptr<ruvo::Button> m_clear, m_order, m_menu;
    std::shared_ptr<widgets::AppViewNavigator> m_nav;
    OrderViewSelectViewOfflineView* m_browser = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
