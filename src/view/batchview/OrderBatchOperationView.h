#pragma once
// The right-hand part of the batch screen: a column of operation buttons for
// the lines of the screen's current tab ("未下单": unplaced, "已下单": placed)
// and beside it a form area showing one batch form at a time. A button acts
// on the rows selected in that tab's list, at once or through its form, with
// one call for all of them; after a successful answer the panel raises
// "dealBackBatch" and stays. "不出单" and "恢复出单" only raise "noPosDish"
// and "recoverPosDish" for the screen. A tap on the highlighted button only
// removes the highlight.
//
// The rows a form acts on, and their quantities, are those chosen when the
// form opened: later changes of the lists do not reach its answer. A choice
// without a line behind it sends nothing.

#include "runtime/value/Decimal.h"
#include "ruvo/core/UIComponent.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace rt {
class Array;
class Object;
class ResultEvent;
}
namespace ruvo {
class ButtonGroup;
class List;
}
namespace widgets {
class AppViewNavigator;
}
namespace model {
class PosMaster;
}

namespace views {

class OrderBatchOperationView : public ruvo::UIComponent {
public:
    static inline const QString DEAL_BACK_BATCH = QStringLiteral("dealBackBatch");
    static inline const QString NO_POS_DISH = QStringLiteral("noPosDish");
    static inline const QString RECOVER_POS_DISH = QStringLiteral("recoverPosDish");
    static inline const QString CLOSE_POP_MSG = QStringLiteral("closePopMsg");
    static constexpr double kWidth = 724, kHeight = 729, kButtonWidth = 120, kFormWidth = 440;

    OrderBatchOperationView();
    ~OrderBatchOperationView() override;

    // Set once by the batch screen, before the first initPage.
    std::shared_ptr<ruvo::List> orderList;          // placed lines
    std::shared_ptr<ruvo::List> orderList2;         // unplaced lines
    std::shared_ptr<ruvo::ButtonGroup> orderListbuttonBar; // entries with status 0 or -1
    // Set after every load of the bill.
    std::shared_ptr<model::PosMaster> pm;
    QString accnt;
    QString tableNo;
    bool isFastFood = false;

    // The lines a row of the lists stands for: set by the screen, which
    // answers a summary row with the lines it sums, or with none when the
    // loaded lines do not make up the row; unset, a row is its line.
    std::function<std::vector<std::shared_ptr<rt::Object>>(const std::shared_ptr<rt::Object>&)> linesOf;

    // The buttons of the tab bar's selected entry.
    void initPage();
    // Closes every form without sending anything and forgets the rows they
    // were opened on; an answer still on its way opens no form. For a screen
    // that is hidden or shows another bill.
    void closeForms();

    QStringList buttonLabels() const { return m_labels; }
    ruvo::ButtonGroup* buttonList() const { return m_buttons.get(); }
    widgets::AppViewNavigator* formArea() const { return m_forms.get(); }
    // The form shown, or nullptr while none is.
    ruvo::UIComponent* currentForm() const;
    // The label of the highlighted button ("" when none is).
    QString highlighted() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    using Rows = std::vector<std::shared_ptr<rt::Object>>;
    using Op = void (OrderBatchOperationView::*)();

    bool unplacedTab() const;
    ruvo::List* tabList() const;
    Rows selectedRows() const;
    // The lines behind the selected rows, each once, in selection order.
    // A row with no lines behind it refuses the operation: false, after
    // "请在明细中选择菜品".
    bool takeLines(Rows& out);
    // A form's answer counts only while that form is shown.
    bool shownForm(const rt::Event& e) const;

    bool hasRight(const QString& code) const;
    bool mayChangeDiscounts() const;
    void clearHighlight();
    void clearPlacedSelection();

    template <class F> F* showForm();
    void wire(ruvo::UIComponent* form);
    static void hide(ruvo::UIComponent* form);

    void onButton(int newIndex);
    void step(bool add);
    void cooking();
    void remove();
    void addAgain();
    void transfer();
    void discount();
    void serviceCharge();
    void waiveServiceCharge();
    void kitchenMessage();
    void writeOff();

    void onCooking(rt::Event& e);
    void onTransfer(rt::Event& e);
    void onDiscount(rt::Event& e);
    void onServiceCharge(rt::Event& e);
    void onWriteOff(rt::Event& e);

    std::function<void(rt::ResultEvent&)> success();
    void finish();
    void cancel(ruvo::UIComponent* form);
    void closePopMsg();
    void raise(const QString& type) { dispatchEvent(std::make_shared<rt::Event>(type)); }

    QStringList m_labels;
    std::shared_ptr<ruvo::ButtonGroup> m_buttons;
    std::shared_ptr<widgets::AppViewNavigator> m_forms;
    ruvo::UIComponent* m_cooking = nullptr;
    ruvo::UIComponent* m_transfer = nullptr;
    ruvo::UIComponent* m_discount = nullptr;
    ruvo::UIComponent* m_service = nullptr;
    ruvo::UIComponent* m_kitchen = nullptr;
    ruvo::UIComponent* m_writeOff = nullptr;
    std::set<const void*> m_wired;
    // the rows of the open form and their quantities, as chosen when it opened
    Rows m_rows;
    QStringList m_numbers;
    // the selected quantity per dish code of the write-off check
    QStringList m_codes;
    std::vector<rt::Decimal> m_chosenByCode;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    // renewed by closeForms: answers asked for before it are dropped
    std::shared_ptr<int> m_opening = std::make_shared<int>(0);
};

} // namespace views
