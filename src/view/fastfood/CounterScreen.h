#pragma once
// What the counter screens share: one counter bill at a time, its lines down
// the left side (header strip, the lines, the totals, the payment types and
// 收款 / 找零, "确定" and "消单 or 退出"), the menu browser on the right, the
// line-operation pop-up, the posting with its re-read of a bill the server
// may have settled without answering, the receipt "805", the revoke and the
// next bill. The fast-food counter (and the mall counter built on it) and
// the quick cashier's screens are faces of it: each builds its own strip and
// takes the payment its own way.
//
// A dish, the sending of the order, a posting and a revoke are each sent
// once however often the operator presses: a second press while the first
// is under way sends nothing. Each bill opened counts, and so does each load
// and each amount-due computation: an answer meant for an earlier one is
// dropped.

#include "dto/PosMasterDto.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Value.h"
#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace rt {
class Array;
class FaultEvent;
class Object;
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

class IOrderMenu;
class OrderViewTableHeader;

class CounterScreen : public ruvo::UIComponent, public ISearchView, public ITitleView {
public:
    ~CounterScreen() override;

    QString accnt;
    QString tableNo;

    // Starts a new bill.
    virtual void initPage() = 0;
    void doSearch(const QString& key) override;
    void setVisible(bool visible) override;

    // What the screen shows (tests read them).
    const std::shared_ptr<model::PosMaster>& posMaster() const { return m_posMaster; }
    QString accountText() const;
    QString pagerNumber() const;
    void setPagerNumber(const QString& v);
    QString totalQuantityText() const;
    QString totalAmountText() const;
    QString checkOutAmount() const { return m_checkOutAmount; }
    ruvo::PageList* lineList() const;
    widgets::AppPageList* payTypeList() const { return m_payList.get(); }
    widgets::ModeTitleTextInput* shoukuanInput() const { return m_shoukuan.get(); }
    widgets::ModeTitleTextInput* zhaolingInput() const { return m_zhaoling.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }
    widgets::YesButton* revokeButton() const { return m_revoke.get(); }
    OrderViewTableHeader* header() const { return m_header.get(); }
    widgets::AppViewNavigator* rightNavigator() const { return m_nav.get(); }
    ruvo::UIComponent* operationPanel() const { return m_panel.get(); }

    // The answer of an added dish, as it arrives.
    void savePosOrderResult(const rt::Value& answer) { appendLines(answer); }

    // The quantity "快餐退单" sends for a line of that quantity: the exact
    // negation ("1.5" gives "-1.5"); "" for a quantity that is no number.
    static QString negatedQuantity(const QString& number);
    // The cash route's change: tendered − amount due, two decimals.
    static QString changeText(const QString& tendered, const QString& amountDue);

protected:
    // How the totals row counts: each line's values rounded to two decimals
    // or as they are, and whether the sums after an added dish are written
    // as plain numbers (after a load they always have two decimals).
    struct Sums {
        bool roundEachLine;
        bool plainAfterDish;
    };
    // What the face builds around the shared parts.
    struct Shape {
        double leftWidth;
        double headerH;
        double rowH;
        int rows;
        double sumX[3], sumW[3];
        double payListW;
        double fieldX, fieldW, fieldH, shoukuanY, zhaolingY;
        QString fieldRestrict;
        bool zeroText;
    };
    CounterScreen(const Shape& shape, const Sums& sums);

    // The header strip; a tap on it runs `headerClick`.
    void addStrip();
    // Under the strip and its rows: the lines, the totals, the payment types,
    // 收款 / 找零, "确定" and "消单 or 退出" (placed by the face) and the
    // navigator on the right. Returns the top of the payment area.
    double addCounterParts();
    void updateDisplayList() override;
    // Whether an opening of a bill is registered with a server (else the
    // cashier is told).
    static bool serverRegistered();
    static std::shared_ptr<ruvo::Alert> question(const QString& text, const QString& ok, const QString& cancel,
                                                 std::function<void(bool)> answer);
    // A question about the bill shown: its answer counts only while the
    // screen lives and still shows that bill.
    void askOnBill(const QString& text, const QString& ok, const QString& cancel, std::function<void(bool)> answer);

    // ---- the bill and its lines (CounterScreen.cpp) ----
    virtual void getMaster() = 0;
    // A new bill on the screen: the answers still on their way for the one
    // before are dropped, none of its calls counts as under way, the payment
    // side starts closed and the line pop-up closes.
    void startOver();
    // The outlet the menu browser shows.
    virtual QString menuOutlet() const = 0;
    virtual void headerClick() {}
    // Slides `panel` over the right side, in from its right edge or out
    // again, in half a second: `ready` runs once it has its size, `moving`
    // holds meanwhile and `isOpen` takes the outcome; a panel slid out hides
    // and the keys go back to the menu browser.
    void slideOver(const std::shared_ptr<ruvo::UIComponent>& panel, std::shared_ptr<ruvo::Tween>& tween, bool open,
                   bool& moving, bool& isOpen, const std::function<void()>& ready = {});
    void setLines(const std::shared_ptr<rt::Array>& lines);
    void refreshTotals();
    void addToTotals(const rt::Value& line);
    void showTotals(bool plain);
    void showMenu();
    IOrderMenu* menu() const;
    void keyboardSwitch();
    virtual void foodChanged();
    bool mayAddDish();
    void addDish(const std::shared_ptr<model::PosPluAll>& item, const QString& quantity, bool one);
    // Whether the dish may go on the bill (it is not sent otherwise).
    virtual bool dishAllowed(const model::PosPluAll& item, const QString& quantity, bool one);
    void appendLines(const rt::Value& answer);
    std::shared_ptr<rt::Object> selectedLine() const;
    void lineChanged();
    // Whether the line-operation pop-up opens for a line of this bill.
    virtual bool linesOpen() const;
    void closePanel();
    void dealBack();
    // The pop-up changed a line's name or quantity.
    virtual void kcDescBack();
    void addRePosOrder();
    // Whether "加菜" of that line takes its dish by the unsent line's code.
    virtual bool unsentForRedo(const rt::Value& line) const;
    void negativePosOrder();
    bool busy(bool pending) const;

    // ---- the payment (CounterScreenPay.cpp) ----
    virtual void payTypeChanged() = 0;
    virtual void okClick() = 0;
    std::shared_ptr<model::CodeTransaction> selectedType() const;
    // The counter's payment types from the cached codes (those whose scope
    // holds "K"), the automatic ones (scope "KK") first; the last automatic
    // one found goes to `autoType`. False, and nothing changed, when the
    // cache holds no code.
    static bool counterTypes(std::vector<std::shared_ptr<model::CodeTransaction>>& types,
                             std::shared_ptr<model::CodeTransaction>& autoType);
    // Shows the payment types, `selected` chosen, and empties 收款 / 找零.
    void offerTypes(const std::vector<std::shared_ptr<model::CodeTransaction>>& types, int selected);
    // A new choice of type: 找零 "0" and the amount due stale; without a type
    // both fields hide (收款 "0") and the search field takes the focus, with
    // one 收款 shows, 找零 for cash ("PO") only. Whether a type is chosen.
    bool typeFieldsShown();
    // A change of the bill after its amount due was computed: the payment
    // choice and a payment form opened on the old amount are dropped, so
    // nothing is settled on an amount that is no longer the bill's.
    void leaveSettlingForm();
    // Sends the bill's unsent lines to the kitchen (`orderSent` follows).
    void sendOrder();
    virtual void orderSent() = 0;
    // Computes the bill's amount due (`amountDueAnswer` follows).
    void computeDue();
    virtual void amountDueAnswer(const rt::Value& answer) = 0;
    // Takes the amount due of the answer; false without a bill in it.
    bool takeAmountDue(const rt::Value& answer);
    // A payment category the bound member card settles under the automatic
    // type.
    static bool isCardPosting(const QString& cat);
    // Whether the bound card may settle the bill: a card is bound, 收款 is
    // the amount due and an automatic type is set (else the cashier is told).
    bool cardPostingAllowed(const QString& cardNo, bool hasAutoType) const;
    // 收款 less 找零 is the amount due and nothing is short: the cash posts
    // at once; else the change is written and asked about.
    void postCash();
    virtual void postPlain() = 0;
    // Posts the payment of the amount due under `taCode`; `pending` is set
    // while it is under way; a fault is shown by `refused`, then the bill is
    // read again.
    struct Posting {
        QString taCode, reasonDesc, cardNo, remark, balance;
    };
    void postBill(const Posting& posting, bool& pending, std::function<void(rt::FaultEvent&)> refused);
    // A posting that got no answer (a fault, a time-out) may have settled
    // the bill all the same: the bill is read again, and a bill the server
    // settled goes on as after its settlement number.
    void postingUnanswered(bool paidInFull = false);
    virtual void posted(const QString& billNo, bool paidInFull = false);
    void printBill(const QString& billAccnt, const QString& billTable, const QString& tendered,
                   const QString& change, const QString& pager);
    void revokeClick();
    virtual bool mayRevoke() const;
    void revoked(const rt::Value& answer);
    // The revoke's "取消": the counter work ends.
    virtual void endCounterWork() = 0;

    const Shape m_shape;
    const Sums m_sumsStyle;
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
    std::shared_ptr<ruvo::UIComponent> m_panel;

    std::shared_ptr<model::PosMasterDto> m_dto;
    std::shared_ptr<model::PosMaster> m_posMaster;
    std::shared_ptr<rt::Array> m_lines;
    // running sums of the shown lines: a dish added to a long bill costs
    // what it costs on a short one
    rt::Decimal m_sumQty, m_sumAmt;
    QString m_checkOutAmount = QStringLiteral("0");
    // a payment form on the right takes "确定"
    bool m_isRpcCheckOut = false;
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
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
