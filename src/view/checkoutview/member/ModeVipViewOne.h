#pragma once
// The member-card search, first step of ModeVipView. The operator finds the
// card by a typed key (Enter, or the find icon), by "读卡", or by the
// automatic read on the step's timer; the matches are listed five a page,
// a chosen row fills the checkout's info panel, and "确定" takes the card:
// it may first give the bill the card's discount mode, asks for the card's
// password when the card needs one, and opens the step of the payment
// code's category and the card's type (stored value, QC card, points or
// two accounts).
//
// The next step is looked up by class name and given its fields in order:
// the six bill fields through ICheckOutForm, every other one by name through
// IOpenerFields (reason, reasonCode, balance, pointBalance, temporaryCard,
// saleamount, cardInfo, chargeProportion, treatCardInfo, baseCardInfo), and
// the two-account step's "init" after them.
//
// A discount mode the server does not take is taken off the bill header
// again, so the header keeps what the server holds. Card numbers and
// passwords never reach the trace.

#include "view/checkoutview/member/ModeStepBase.h"

#include "runtime/events/EventDispatcher.h"
#include "runtime/value/Value.h"

#include <QString>

#include <memory>

namespace rt {
class Array;
class Timer;
}
namespace ruvo {
class PageList;
}
namespace widgets {
class ModeSearchTextInputForRead;
class PageBar;
class VipListHeaderRenderer;
class YesButton;
}

namespace views {

class ModeVipViewOne : public ModeStepBase {
public:
    static inline const QString NO_CARD =
        QStringLiteral("卡信息有误,请检查：输入卡号是否正确、该卡是否可在本营业点使用、该卡是否为有效卡!");

    ModeVipViewOne();
    ~ModeVipViewOne() override;

    void setSaleAmount(const QString& saleAmount) override { m_saleAmount = saleAmount; }
    QString saleAmount() const { return m_saleAmount; }
    // Starts the timer on an open bill, empties the key, the list and
    // cardNoNow; option pos/cardno_input_arrow "F" makes the key read-only.
    void initPage() override;
    // The checkout's post command does nothing here.
    void doOk() override {}

    // A search with the key (the controls, the reads and the timer call it).
    void search(const QString& key);
    // "读卡".
    void readCard();
    // A tick of the automatic reading.
    void tick();
    // "确定": takes the selected card.
    void confirm();

    QString passWord() const { return m_passWord; }
    QString cardInfo() const { return m_cardInfo; }
    QString cardNoNow() const { return m_cardNoNow; }
    std::shared_ptr<rt::Array> dataProvider() const { return m_rows; }
    rt::Timer* timer() const { return m_timer.get(); }

    widgets::ModeSearchTextInputForRead* keyRow() const { return m_key.get(); }
    widgets::VipListHeaderRenderer* header() const { return m_header.get(); }
    ruvo::PageList* list() const { return m_list.get(); }
    widgets::PageBar* pager() const { return m_pager.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    // The key field's text ("" when empty).
    QString keyText() const;
    void enter();
    void rows(const rt::Value& answer);
    void selectionChanged();
    void showPanel(const rt::Value& card);
    void hidePanel();
    void startTimer();
    void stopTimer();
    bool serving() const;
    void pyrnSearch();
    // After the card is known (and the bill's mode is settled).
    void route(const rt::Value& card);
    void routeAfterPassword(const rt::Value& card);
    void accountCheck(const rt::Value& card, bool afterPassword);
    enum class Step { StoredValue, QcCard, Points, TwoAccounts };
    void open(Step step, const rt::Value& card, bool afterPassword, const rt::Value& treat = {},
              const rt::Value& base = {});

    QString m_saleAmount;
    QString m_passWord;
    QString m_cardInfo;
    QString m_cardNoNow;
    std::shared_ptr<rt::Array> m_rows;
    std::shared_ptr<rt::Timer> m_timer;
    unsigned m_answerNo = 0;
    rt::ListenerId m_passCheckListener = 0;
    std::shared_ptr<widgets::ModeSearchTextInputForRead> m_key;
    std::shared_ptr<widgets::VipListHeaderRenderer> m_header;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::YesButton> m_ok;
};

} // namespace views
