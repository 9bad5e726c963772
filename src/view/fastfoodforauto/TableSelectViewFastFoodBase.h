#pragma once
// The quick cashier's bill list "快捷收银台": the open counter bills of one
// outlet as tiles, status tabs with their counts, the outlet filter, a pager
// and the button bar (开新单, 结账 for a selected bill, 刷新). It opens the
// quick-cashier screen on a new bill or on the selected one.
//
// The two lists differ in the screen they open, how they start its card
// reading, and the batch void that only the pushed list offers.

#include "shell/ITitleView.h"
#include "view/fastfoodtakeaway/CounterBillList.h"

#include <QString>

#include <functional>
#include <memory>

namespace rt {
class Array;
class EventDispatcher;
}

namespace views {

class FastFoodViewAutoBase;

class TableSelectViewFastFoodBase : public CounterBillList, public ITitleView {
public:
    ~TableSelectViewFastFoodBase() override;
    QString title() const override { return QStringLiteral("快捷收银台"); }

    // Reloads once an outlet has been chosen.
    void initData();
    // The query with that status and outlet; the type sent is the page's.
    void getTheData(const QString& sta, const QString& type, const QString& pcocde);
    // The rows of arr whose status (position 8) is str; "" gives arr itself.
    static std::shared_ptr<rt::Array> filterArr(const std::shared_ptr<rt::Array>& arr, const QString& str);

    // The screen this list opened last (null before).
    virtual FastFoodViewAutoBase* screen() const = 0;
    // Stops the card reading of the screens the lists have opened (the home
    // screen's module change).
    static void stopScreens();

protected:
    explicit TableSelectViewFastFoodBase(bool batchVoid);
    void loadList() override { load(); }
    void setButtons() override;
    void runAction(const QString& label) override;
    // The bar is made anew only when a selection was there or is now.
    void rowsShown(bool selection) override
    {
        if (selection)
            setButtons();
    }
    void answered() override;
    void failed() override;
    // Shows the screen, starts its reading and hands it the bill: a new one
    // on the outlet, or the listed one.
    virtual void openNew(const QString& outlet) = 0;
    virtual void openListed(const QString& accnt, const QString& tableNo, const QString& outlet) = 0;

    // Keeps the opened screen's life in view: a screen of a home frame that
    // has gone is no longer this list's.
    void opened(ruvo::UIComponent* screen);
    bool screenAlive() const { return !m_screenRef.expired(); }

private:
    std::weak_ptr<rt::EventDispatcher> m_screenRef;
    void load(std::function<void()> then = {});
    void newBill();
    void checkOut();
    void batchVoid();
    void askBatchVoid();
    void voidRows();

    const bool m_batchVoid;
    std::function<void()> m_afterLoad;
    // the batch void: 0 idle, 1 from its press to the answer of its
    // question, 2 its calls sent
    int m_voiding = 0;
};

} // namespace views
