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

#include "view/checkoutview/member/MemberSearchStep.h"

#include "runtime/value/Value.h"

#include <QString>

#include <memory>

namespace rt {
class Timer;
}

namespace views {

class ModeVipViewOne : public MemberSearchStep {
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
    void search(const QString& key) override;
    // "读卡".
    void readCard() override;
    // A tick of the automatic reading.
    void tick();
    // "确定": takes the selected card.
    void confirm() override;

    QString passWord() const { return m_passWord; }
    QString cardInfo() const { return m_cardInfo; }
    QString cardNoNow() const { return m_cardNoNow; }
    rt::Timer* timer() const { return m_timer.get(); }

protected:
    void rows(const rt::Value& answer) override;
    void selectionChanged() override;

private:
    void showPanel(const rt::Value& card);
    void hidePanel();
    void startTimer();
    void stopTimer();
    bool serving() const;
    // After the card is known (and the bill's mode is settled).
    void route(const rt::Value& card);
    void routeAfterPassword(const rt::Value& card);
    void accountCheck(const rt::Value& card, bool afterPassword);
    enum class Step { StoredValue, QcCard, Points, TwoAccounts };
    void open(Step step, const rt::Value& card, bool afterPassword, const rt::Value& treat = {},
              const rt::Value& base = {});

    QString m_saleAmount;
    QString m_cardInfo;
    QString m_cardNoNow;
    std::shared_ptr<rt::Timer> m_timer;
};

} // namespace views
