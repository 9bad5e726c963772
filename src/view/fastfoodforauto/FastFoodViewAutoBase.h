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
// else lives here, on the counter screen the fast-food counter shares: what
// is the quick cashier's own is the strip with its card rows, the card, the
// balance guard, the automatic type leading the payment types and the
// settlement on the card.
//
// A dish, the sending of the order, a posting and a revoke are each sent
// once however often the operator presses: a second press while the first
// is under way sends nothing.

#include "view/fastfood/CounterScreen.h"

#include <memory>
#include <vector>

namespace rt {
class Timer;
}
namespace ruvo {
class Tween;
}

namespace views {

class FastFoodVipAutoQueryBase;

class FastFoodViewAutoBase : public CounterScreen {
public:
    static constexpr double LEFT_WIDTH = 372;
    static constexpr int ROWS = 7;
    static constexpr double SLIDE_MS = 500;

    ~FastFoodViewAutoBase() override;
    QString title() const override { return QStringLiteral("快捷"); }

    QString pcCode() const { return m_pcCode; }
    // Also the menu browser's outlet and the card panel's.
    void setPcCode(const QString& v);

    QString cardNoNow;
    QString cardNoOld;
    // The bound card's lookup row (empty without one).
    std::shared_ptr<rt::Object> cardInfoObject;

    // Starts a new bill.
    void initPage() override;
    // Shows the bill whose accnt, tableNo and pcCode the caller has set.
    void showOldPosMasterInit();

    // Card reading: the pushed screen takes and gives back the reader, the
    // polled one starts and stops its timer.
    virtual void startReading() = 0;
    virtual void stopReading() = 0;

    // The read interval of the polled screen: the setting's whole seconds,
    // 2000 ms for 0 or anything but a digit.
    static double readInterval(const QString& seconds);

    // What the screen shows (tests read them).
    const std::shared_ptr<rt::Array>& lineData() const { return m_lines; }
    QString cardText() const;
    QString tempCardText() const;
    bool isSaveMasterMode() const { return m_isSaveMasterMode; }
    const std::vector<std::shared_ptr<model::CodeTransaction>>& payTypes() const { return m_types; }
    std::shared_ptr<model::CodeTransaction> autoCodeTransaction() const { return m_autoType; }
    FastFoodVipAutoQueryBase* cardPanel() const { return m_cardPanel.get(); }
    bool cardPanelOpen() const { return m_panelOpen; }

    // Whether the bound card's balance covers a dish of that price and
    // quantity on top of what the bill shows (always without a card or a
    // balance).
    bool balanceCovers(const QString& price, const QString& quantity) const;
    // The answer of a load, as it arrives.
    void loadResult(const rt::Value& answer) { loadAnswer(answer); }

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

private:
    // the bill
    void resetPage();
    void createNewPosMaster();
    void getMaster() override;
    void loadAnswer(const rt::Value& answer);
    QString menuOutlet() const override { return m_pcCode; }
    // A dish tapped in the menu must be covered by the bound card's balance.
    bool dishAllowed(const model::PosPluAll& item, const QString& quantity, bool one) override;

    // the card
    void cardAnswer(const rt::Value& answer);
    void bindRow(const std::shared_ptr<rt::Object>& row);
    void cardChosen(rt::Event& e);
    void dueStale();
    void saveHeader();
    void headerClick() override;
    void slide(bool open);

    // the payment
    void loadTypes();
    void payTypeChanged() override;
    void sendAndPrice();
    void orderSent() override;
    void amountDueAnswer(const rt::Value& answer) override;
    void okClick() override;
    void settle();
    void postPlain() override { post(false); }
    void post(bool member);
    bool mayRevoke() const override { return billLoaded(); }
    void endCounterWork() override;
    void showHomeAsItWas();

    std::shared_ptr<widgets::TitleTextInput> m_cardRow, m_tempRow;
    std::shared_ptr<FastFoodVipAutoQueryBase> m_cardPanel;
    std::shared_ptr<ruvo::Tween> m_tween;

    QString m_pcCode;
    std::vector<std::shared_ptr<model::CodeTransaction>> m_types;
    std::shared_ptr<model::CodeTransaction> m_autoType;
    bool m_isSaveMasterMode = true;
    bool m_panelOpen = false;
    bool m_panelMoving = false;
    int m_cardSeq = 0;
};

} // namespace views
