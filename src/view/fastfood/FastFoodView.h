#pragma once
// The fast-food counter: one bill after the other on one screen. The screen
// opens a bill of menu type "KC" by itself, takes the dishes from the menu
// browser on its right, changes single lines through the line-operation
// panel, takes the payment under the lines (a payment type, the tendered
// amount and the change, "确定"), prints the receipt "805" and opens the next
// bill at once.
//
// Every bill is opened from a header made afresh, so nothing of the bill
// before travels with the next one. A dish, a payment and a next bill are
// each sent once however often the operator presses: a second press while
// the first is under way sends nothing.

#include "dto/PosMasterDto.h"
#include "runtime/value/Decimal.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace rt {
class Array;
class Object;
}
namespace model {
class CodeTransaction;
class PosMaster;
class PosPluAll;
}
namespace ruvo {
class Label;
class Tween;
class PageList;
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

class FastFoodCheckOutViewModeView;
class FastFoodTableInfoView;
class IOrderMenu;
class OrderViewTableHeader;
class TerminalPayment;

class FastFoodView : public ruvo::UIComponent, public ISearchView, public ITitleView {
public:
    static constexpr double LEFT_WIDTH = 330;
    static constexpr int ROWS = 7;

    FastFoodView();
    ~FastFoodView() override;
    QString title() const override { return QStringLiteral("快餐"); }

    QString accnt;
    QString tableNo;
    QString pcCode;

    // Resets the screen and opens a new bill.
    virtual void initPage();
    // Loads the current bill.
    void getMaster();
    void doSearch(const QString& key) override;
    void setVisible(bool visible) override;

    // What the screen shows (tests and the mall counter read them).
    const std::shared_ptr<model::PosMaster>& posMaster() const { return m_posMaster; }
    const std::shared_ptr<rt::Array>& haveOrderData() const { return m_lines; }
    QString accountText() const;
    QString pagerNumber() const;
    void setPagerNumber(const QString& v);
    QString totalQuantityText() const;
    QString totalAmountText() const;
    QString checkOutAmount() const { return m_checkOutAmount; }
    bool isNowOrder() const { return m_isNowOrder; }
    bool isRpcCheckOut() const { return m_isRpcCheckOut; }
    const std::vector<std::shared_ptr<model::CodeTransaction>>& taCodeArr() const { return m_taCodes; }
    ruvo::PageList* lineList() const;
    widgets::AppPageList* payTypeList() const { return m_payList.get(); }
    widgets::ModeTitleTextInput* shoukuanInput() const { return m_shoukuan.get(); }
    widgets::ModeTitleTextInput* zhaolingInput() const { return m_zhaoling.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }
    widgets::YesButton* revokeButton() const { return m_revoke.get(); }
    OrderViewTableHeader* header() const { return m_header.get(); }
    widgets::AppViewNavigator* rightNavigator() const { return m_nav.get(); }
    FastFoodCheckOutViewModeView* formNavigator() const { return m_formNav; }
    ruvo::UIComponent* operationPanel() const { return m_panel.get(); }
    FastFoodTableInfoView* infoPanel() const { return m_info.get(); }
    bool infoOpen() const { return m_isOpen; }

    // The answers of a load and of an added dish, as they arrive.
    void loadResult(const rt::Value& answer) { loadAnswer(answer, false); }
    void savePosOrderResult(const rt::Value& answer) { appendLines(answer); }

    // The quantity "快餐退单" sends for a line of that quantity: the exact
    // negation ("1.5" gives "-1.5"); "" for a quantity that is no number.
    static QString negatedQuantity(const QString& number);
    // The cash route's change: tendered − amount due, two decimals.
    static QString changeText(const QString& tendered, const QString& amountDue);

protected:
    void createChildren() override;
    void updateDisplayList() override;

protected:
    // ordering (FastFoodView.cpp)
    void createNewPosMaster();
    void loadAnswer(const rt::Value& answer, bool settlingSteps);
    void setLines(const std::shared_ptr<rt::Array>& lines);
    void appendLines(const rt::Value& answer);
    void refreshTotals();
    void addToTotals(const rt::Value& line);
    void showTotals();
    void showMenu();
    IOrderMenu* menu() const;
    void keyboardSwitch();
    virtual void foodChanged();
    void addDish(const std::shared_ptr<model::PosPluAll>& item, const QString& quantity, bool one);
    bool mayAddDish();
    void lineChanged();
    void closePanel();
    void dealBack();
    virtual void kcDescBack();
    void addRePosOrder();
    void negativePosOrder();
    std::shared_ptr<rt::Object> selectedLine() const;
    bool busy(bool pending) const;

    // payment (FastFoodViewPayment.cpp)
    virtual void initTacode();
    void payTypeChanged();
    std::shared_ptr<model::CodeTransaction> selectedType() const;
    void leaveSettlingForm();
    void updateOrderToCheckOut();
    void doCheck();
    virtual void amountDueAnswer(const rt::Value& answer);
    // After the order went to the kitchen at a payment choice: the amount due
    // and a load of the bill.
    virtual void orderSent();
    // A new bill's number arrived.
    virtual void billOpened() {}
    // The revoke's "取消": the counter work ends.
    virtual void endCounterWork();
    // A tap on the header strip.
    virtual void headerClick();
    // Whether the screen has the bill panel (the mall counter has a card
    // panel in its place).
    virtual bool hasInfoPanel() const { return true; }
    void slideInfo(bool open);
    void masterChanged();
    void settlingLoad();
    void openScanForm();
    void openMemberForm();
    // paidInFull: the form paid the whole amount due (the receipt tells so).
    void formAnswer(const QString& billNo, bool paidInFull = false);
    // The member search computed the bill again for a card's discount mode.
    void memberRecomputed(const rt::Value& answer);
    // A member page's posting answered.
    void memberPosted(const QString& billNo);
    virtual void shoukuanFocusIn();
    virtual void shoukuanFocusOut();
    virtual void okClick();
    void postCash();
    void post(const QString& voucherNo);
    void posted(const QString& billNo, bool paidInFull = false);
    void postingUnanswered(bool paidInFull = false);
    void printBill(const QString& billAccnt, const QString& billTable, const QString& tendered,
                   const QString& change, const QString& pager);
    void revokeClick();
    void revoked(const rt::Value& answer);
    static bool isWalletCode(const model::CodeTransaction& ta);
    static bool isMemberCategory(const QString& cat);
    static bool isTerminalCode(const model::CodeTransaction& ta);

    std::shared_ptr<OrderViewTableHeader> m_header;
    std::shared_ptr<widgets::TitleTextInput> m_accntRow, m_pagerRow;
    std::shared_ptr<ruvo::UIComponent> m_listHeader;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Label> m_sumLabel, m_sumQuantity, m_sumAmount, m_payCaption;
    std::shared_ptr<widgets::AppPageList> m_payList;
    std::shared_ptr<widgets::ModeTitleTextInput> m_shoukuan, m_zhaoling;
    std::shared_ptr<widgets::YesButton> m_ok, m_revoke;
    std::shared_ptr<widgets::AppViewNavigator> m_nav;
    FastFoodCheckOutViewModeView* m_formNav = nullptr;  // a view of m_nav
    std::shared_ptr<ruvo::UIComponent> m_panel;
    std::unique_ptr<TerminalPayment> m_terminal;
    std::shared_ptr<FastFoodTableInfoView> m_info;
    std::shared_ptr<ruvo::Tween> m_infoTween;
    bool m_isOpen = false;
    bool m_isOpening = false;

    std::shared_ptr<model::PosMasterDto> m_dto;
    std::shared_ptr<model::PosMaster> m_posMaster;
    std::shared_ptr<rt::Array> m_lines;
    // running sums of the shown lines, each line's values rounded to two
    // decimals: a dish added to a long bill costs what it costs on a short one
    rt::Decimal m_sumQty, m_sumAmt;
    std::vector<std::shared_ptr<model::CodeTransaction>> m_taCodes;
    QString m_checkOutAmount = QStringLiteral("0");
    bool m_isNowOrder = true;
    bool m_isRpcCheckOut = false;
    // Each bill opened counts, and so does each load and each amount-due
    // computation: an answer meant for an earlier one is dropped.
    int m_billSeq = 0;
    int m_loadSeq = 0;
    int m_dueSeq = 0;
    // The amount due is known for the bill as it stands (a change of its
    // lines since makes it stale).
    bool m_dueFresh = false;
    // calls under way: a second press sends nothing
    bool m_opening = false;
    bool m_adding = false;
    bool m_sending = false;
    bool m_posting = false;
    bool m_revoking = false;
    // the scan form posts without telling the screen of a fault: the faults
    // the server announces are watched while it is shown
    std::uint64_t m_scanFaultListener = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
