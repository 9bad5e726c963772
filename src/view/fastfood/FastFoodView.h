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
//
// What the counters share is the counter screen's; what is this counter's own
// is the strip with its two rows, the bill information panel, the payment
// forms on the right (scan pay, member pages, the card terminal) and the
// settling steps of a bill with a line of no amount.

#include "view/fastfood/CounterScreen.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace ruvo {
class Tween;
}

namespace views {

class FastFoodCheckOutViewModeView;
class FastFoodTableInfoView;
class ModeScanView;
class TerminalPayment;

class FastFoodView : public CounterScreen {
public:
    static constexpr double LEFT_WIDTH = 330;
    static constexpr int ROWS = 7;

    FastFoodView();
    ~FastFoodView() override;
    QString title() const override { return QStringLiteral("快餐"); }

    QString pcCode;

    // Resets the screen and opens a new bill.
    void initPage() override;
    // Loads the current bill.
    void getMaster() override;
    void setVisible(bool visible) override;

    // What the screen shows (tests and the mall counter read them).
    const std::shared_ptr<rt::Array>& haveOrderData() const { return m_lines; }
    bool isNowOrder() const { return m_isNowOrder; }
    bool isRpcCheckOut() const { return m_isRpcCheckOut; }
    const std::vector<std::shared_ptr<model::CodeTransaction>>& taCodeArr() const { return m_taCodes; }
    FastFoodCheckOutViewModeView* formNavigator() const { return m_formNav; }
    FastFoodTableInfoView* infoPanel() const { return m_info.get(); }
    bool infoOpen() const { return m_isOpen; }

    // The answer of a load, as it arrives.
    void loadResult(const rt::Value& answer) { loadAnswer(answer, false); }

protected:
    void createChildren() override;

protected:
    // ordering (FastFoodView.cpp)
    QString menuOutlet() const override { return pcCode; }
    void createNewPosMaster();
    void loadAnswer(const rt::Value& answer, bool settlingSteps);
    bool linesOpen() const override;
    bool unsentForRedo(const rt::Value& line) const override;
    void kcDescBack() override;

    // payment (FastFoodViewPayment.cpp)
    virtual void initTacode();
    void payTypeChanged() override;
    void updateOrderToCheckOut();
    void doCheck();
    void amountDueAnswer(const rt::Value& answer) override;
    // A load of the bill when the amount due is nothing (the lines may have
    // been settled by a coupon or a gift).
    void reloadWhenNothingDue();
    // After the order went to the kitchen at a payment choice: the amount due
    // and a load of the bill.
    void orderSent() override;
    // A new bill's number arrived.
    virtual void billOpened() {}
    void endCounterWork() override;
    // A tap on the header strip.
    void headerClick() override;
    // Whether the screen has the bill panel (the mall counter has a card
    // panel in its place).
    virtual bool hasInfoPanel() const { return true; }
    void slideInfo(bool open);
    void masterChanged();
    void settlingLoad();
    void openScanForm();
    // The scan form takes the bill and its amount due; its settlement
    // number goes on as a form's answer.
    void startScanForm(ModeScanView& form);
    void openMemberForm();
    // paidInFull: the form paid the whole amount due (the receipt tells so).
    void formAnswer(const QString& billNo, bool paidInFull = false);
    // The member search computed the bill again for a card's discount mode.
    void memberRecomputed(const rt::Value& answer);
    // A member page's posting answered.
    void memberPosted(const QString& billNo);
    virtual void shoukuanFocusIn();
    virtual void shoukuanFocusOut();
    void okClick() override;
    void postPlain() override { post(QString("")); }
    void post(const QString& voucherNo);
    static bool isWalletCode(const model::CodeTransaction& ta);
    static bool isMemberCategory(const QString& cat);
    static bool isTerminalCode(const model::CodeTransaction& ta);

    FastFoodCheckOutViewModeView* m_formNav = nullptr;  // a view of m_nav
    std::unique_ptr<TerminalPayment> m_terminal;
    std::shared_ptr<FastFoodTableInfoView> m_info;
    std::shared_ptr<ruvo::Tween> m_infoTween;
    bool m_isOpen = false;
    bool m_isOpening = false;

    std::vector<std::shared_ptr<model::CodeTransaction>> m_taCodes;
    bool m_isNowOrder = true;
    // the scan form posts without telling the screen of a fault: the faults
    // the server announces are watched while it is shown
    std::uint64_t m_scanFaultListener = 0;
};

} // namespace views
