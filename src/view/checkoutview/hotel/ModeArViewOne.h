#pragma once
// The search of the city-ledger (AR) transfer (TA, TOA): a key row with a
// find icon, the account list (5 rows a page) with its pager, and "确定".
//
// - Enter or the find icon searches this hotel's AR accounts (getArFkList),
//   or under "TOA" the target hotel's (getArListHotelTransferFk); an empty
//   key is refused.
// - Tapping a row writes the account into the checkout's info panel and
//   shows it; every answer hides it and clears the choice, which is the
//   record tapped.
// - "确定" checks the account's validity window (not for a permanent
//   account), then, for an account of this hotel, shows its signers
//   (SignBillListView) when it has any, and goes on to ModeArViewTwo.

#include "runtime/value/Value.h"
#include "view/checkoutview/member/ModeStepBase.h"

#include <QDateTime>

#include <memory>

namespace ruvo {
class PageList;
}
namespace widgets {
class ModeSearchTextInput;
class PageBar;
class YesButton;
}

namespace views {

class ArListHeaderRenderer;
class SignBillListView;

class ModeArViewOne : public ModeStepBase {
public:
    static constexpr int kRows = 5;

    ModeArViewOne();
    ~ModeArViewOne() override;

    void setHotelTransferData(const std::shared_ptr<model::PosHotelTransfer>& data) override;
    std::shared_ptr<model::PosHotelTransfer> hotelTransferData() const { return m_hotelTransferData; }
    void initPage() override;
    void doOk() override {}

    void search();
    void confirm();

    // Whether the account may take a transfer at that moment: a permanent
    // account always; otherwise now within [arr 00:00:00, dep 23:59:59]
    // (local time) as far as the dates are given. A date that is not a plain
    // "YYYY-MM-DD" makes the account invalid.
    static bool withinValidity(const rt::Value& row, const QDateTime& now);

    widgets::ModeSearchTextInput* keyRow() const { return m_key.get(); }
    ruvo::PageList* list() const { return m_list.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }
    rt::Value chosen() const { return m_chosen; }
    bool otherHotel() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void rows(const rt::Value& answer);
    void choose();
    void signers(const rt::Value& row, const rt::Value& answer);
    void stopListening();
    void showPosting(const rt::Value& row);

    std::shared_ptr<model::PosHotelTransfer> m_hotelTransferData;
    std::shared_ptr<widgets::ModeSearchTextInput> m_key;
    std::shared_ptr<ArListHeaderRenderer> m_header;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::YesButton> m_ok;
    rt::Value m_chosen;
    unsigned m_answerNo = 0;
    // The signer pop-up while this page listens to it.
    std::shared_ptr<SignBillListView> m_signers;
    rt::ListenerId m_selectedListener = 0, m_canceledListener = 0;
};

} // namespace views
