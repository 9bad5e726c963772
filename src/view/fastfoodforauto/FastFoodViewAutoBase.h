#pragma once
// The quick cashier's order-and-pay screen: one counter bill at a time, the
// dishes from the menu browser on the right, the member card laid on the
// reader looked up for the bill's outlet and bound to the bill header, its
// balance guarding further dishes, and "确定" settling in cash or on the card
// in one posting before the next bill opens.
//
// The two screens of the module differ only in how card reads arrive: the
// local interface service pushes them (FastFoodViewAuto) or the screen asks
// for one on each tick of its timer (FastFoodViewAutoActive). Everything
// else lives here.
//
// A dish, the sending of the order, a posting and a revoke are each sent
// once however often the operator presses: a second press while the first
// is under way sends nothing.

#include "dto/PosMasterDto.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Value.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include <QString>

#include <memory>
#include <vector>

namespace rt {
class Array;
class Object;
class Timer;
}
namespace model {
class CodeTransaction;
class PosMaster;
class PosPluAll;
}
namespace ruvo {
class Alert;
class Label;
class PageList;
class Tween;
}
namespace widgets {
class AppPageList;
class AppViewNavigator;
class ModeTitleTextInput;
class PageBar;
class TitleTextInput;
class YesButton;
}

namespace views {

class FastFoodVipAutoQueryBase;
class IOrderMenu;
class OrderViewTableHeader;

class FastFoodViewAutoBase : public ruvo::UIComponent, public ISearchView, public ITitleView {
public:
    static constexpr double LEFT_WIDTH = 372;
    static constexpr int ROWS = 7;
    static constexpr double SLIDE_MS = 500;

    ~FastFoodViewAutoBase() override;
    QString title() const override { return QStringLiteral("快捷"); }

    QString accnt;
    QString tableNo;
    QString pcCode() const { return m_pcCode; }
    // Also the menu browser's outlet and the card panel's.
    void setPcCode(const QString& v);

    QString cardNoNow;
    QString cardNoOld;
    // The bound card's lookup row (empty without one).
    std::shared_ptr<rt::Object> cardInfoObject;

    // Starts a new bill.
    void initPage();
    // Shows the bill whose accnt, tableNo and pcCode the caller has set.
    void showOldPosMasterInit();
    void doSearch(const QString& key) override;
    void setVisible(bool visible) override;

    // Card reading: the pushed screen takes and gives back the reader, the
    // polled one starts and stops its timer.
    virtual void startReading() = 0;
    virtual void stopReading() = 0;

    // The read interval of the polled screen: the setting's whole seconds,
    // 2000 ms for 0 or anything but a digit.
    static double readInterval(const QString& seconds);

    // What the screen shows (tests read them).
    const std::shared_ptr<model::PosMaster>& posMaster() const { return m_posMaster; }
    const std::shared_ptr<rt::Array>& lineData() const { return m_lines; }
    QString accountText() const;
    QString cardText() const;
    QString tempCardText() const;
    QString pagerNumber() const;
    void setPagerNumber(const QString& v);
    QString totalQuantityText() const;
    QString totalAmountText() const;
    QString checkOutAmount() const { return m_checkOutAmount; }
    bool isSaveMasterMode() const { return m_isSaveMasterMode; }
    const std::vector<std::shared_ptr<model::CodeTransaction>>& payTypes() const { return m_types; }
    std::shared_ptr<model::CodeTransaction> autoCodeTransaction() const { return m_autoType; }
    ruvo::PageList* lineList() const { return m_list.get(); }
    widgets::AppPageList* payTypeList() const { return m_payList.get(); }
    widgets::ModeTitleTextInput* shoukuanInput() const { return m_shoukuan.get(); }
    widgets::ModeTitleTextInput* zhaolingInput() const { return m_zhaoling.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }
    widgets::YesButton* revokeButton() const { return m_revoke.get(); }
    OrderViewTableHeader* header() const { return m_header.get(); }
    widgets::AppViewNavigator* rightNavigator() const { return m_nav.get(); }
    ruvo::UIComponent* operationPanel() const { return m_panel.get(); }
    FastFoodVipAutoQueryBase* cardPanel() const { return m_cardPanel.get(); }
    bool cardPanelOpen() const { return m_panelOpen; }

    // Whether the bound card's balance covers a dish of that price and
    // quantity on top of what the bill shows (always without a card or a
    // balance).
    bool balanceCovers(const QString& price, const QString& quantity) const;
    // The answers of a load and of an added dish, as they arrive.
    void loadResult(const rt::Value& answer) { loadAnswer(answer); }
    void savePosOrderResult(const rt::Value& answer) { appendLines(answer); }

    // The quantity "快餐退单" sends: the exact negation ("1.5" gives "-1.5").
    static QString negatedQuantity(const QString& number);

protected:
    explicit FastFoodViewAutoBase(bool pushed);
    void createChildren() override;
    void updateDisplayList() override;

    // A card text read for the current bill: looked up and, on a single
    // hit, bound.
    void lookUpCard(const QString& cardText);
    // Whether a read may be taken now.
    bool readsTaken() const;
    // The box a read's lookup showed is still open (the operator has not
    // answered it yet).
    bool readNoticeOpen() const;
    bool billLoaded() const;
    virtual std::shared_ptr<FastFoodVipAutoQueryBase> makeCardPanel() = 0;
    // The panel has slid in or out: the reader goes to it or comes back.
    virtual void panelSlidIn() {}
    virtual void panelSlidOut() {}
    // A lookup of a pushed read has ended.
    virtual void lookupEnded() {}

    std::weak_ptr<ruvo::Alert> m_readNotice;
    const bool m_pushed;
    // A pushed read is being looked up and bound: further pushed reads wait.
    bool m_isSearch = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

private:
    // the bill
    void resetPage();
    void createNewPosMaster();
    void getMaster();
    void loadAnswer(const rt::Value& answer);
    void setLines(const std::shared_ptr<rt::Array>& lines);
    void refreshTotals();
    void showTotals(bool plain);
    void showMenu();
    IOrderMenu* menu() const;
    void foodChanged();
    bool mayAddDish();
    void addDish(const std::shared_ptr<model::PosPluAll>& item, const QString& quantity, bool guarded, bool one);
    void appendLines(const rt::Value& answer);
    void lineChanged();
    void closePanel();
    void dealBack();
    void addRePosOrder();
    void negativePosOrder();
    std::shared_ptr<rt::Object> selectedLine() const;
    bool busy(bool pending) const;

    // the card
    void cardAnswer(const rt::Value& answer);
    void bindRow(const std::shared_ptr<rt::Object>& row);
    void cardChosen(rt::Event& e);
    void dueStale();
    void saveHeader();
    void stripTap();
    void slide(bool open);

    // the payment
    void loadTypes();
    void payTypeChanged();
    std::shared_ptr<model::CodeTransaction> selectedType() const;
    void sendAndPrice();
    void priceAnswer(const rt::Value& answer);
    void okClick();
    void settle();
    void askChange();
    void post(bool member);
    void postingUnanswered();
    void posted(const QString& billNo);
    void printBill(const QString& billAccnt, const QString& billTable, const QString& tendered, const QString& change,
                   const QString& pager);
    void revokeClick();
    void revoked(const rt::Value& answer);
    void showHomeAsItWas();

    std::shared_ptr<OrderViewTableHeader> m_header;
    std::shared_ptr<widgets::TitleTextInput> m_accntRow, m_cardRow, m_tempRow, m_pagerRow;
    std::shared_ptr<ruvo::UIComponent> m_listHeader;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Label> m_sumLabel, m_sumQuantity, m_sumAmount, m_payCaption;
    std::shared_ptr<widgets::AppPageList> m_payList;
    std::shared_ptr<widgets::ModeTitleTextInput> m_shoukuan, m_zhaoling;
    std::shared_ptr<widgets::YesButton> m_ok, m_revoke;
    std::shared_ptr<widgets::AppViewNavigator> m_nav;
    std::shared_ptr<ruvo::UIComponent> m_panel;
    std::shared_ptr<FastFoodVipAutoQueryBase> m_cardPanel;
    std::shared_ptr<ruvo::Tween> m_tween;

    QString m_pcCode;
    std::shared_ptr<model::PosMasterDto> m_dto;
    std::shared_ptr<model::PosMaster> m_posMaster;
    std::shared_ptr<rt::Array> m_lines;
    // running sums of the shown lines: a dish added to a long bill costs
    // what it costs on a short one
    rt::Decimal m_sumQty, m_sumAmt;
    std::vector<std::shared_ptr<model::CodeTransaction>> m_types;
    std::shared_ptr<model::CodeTransaction> m_autoType;
    QString m_checkOutAmount = QStringLiteral("0");
    bool m_isSaveMasterMode = true;
    bool m_panelOpen = false;
    bool m_panelMoving = false;
    // Each bill, load and pricing counts: an answer meant for an earlier one
    // is dropped.
    int m_billSeq = 0;
    int m_loadSeq = 0;
    int m_dueSeq = 0;
    int m_cardSeq = 0;
    // The amount due was computed for the bill as it stands.
    bool m_dueFresh = false;
    bool m_opening = false;
    bool m_adding = false;
    bool m_sending = false;
    bool m_posting = false;
    bool m_revoking = false;
};

} // namespace views
