#pragma once
// The search of the room-account transfer (TF, TOF): a key row with a find
// icon (and, for a folio of this hotel, a "读卡" button that reads the guest's
// room key card), the folio list (5 rows a page) with its pager, and "确定".
//
// - Enter or the find icon searches this hotel's in-house folios
//   (getFoFkList), or under "TOF" the target hotel's
//   (getFoListHotelTransferFk); an empty key is refused.
// - Tapping a row writes the folio into the checkout's info panel and shows
//   it; "确定" hands the folio on to ModeFoViewTwo.
// - Under "TOF" the key-card read is not offered: a card of this hotel would
//   charge this hotel's folio for another hotel's transfer.
// - The choice is the record tapped; every answer clears it.
// - A key card outside its stay, one the writer cannot match and a read that
//   got no reply are told; a valid card lists the folios of its room.

#include "runtime/value/Value.h"
#include "view/checkoutview/member/ModeStepBase.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <memory>
#include <optional>

class DoorCardFPorject;

namespace ruvo {
class PageList;
}
namespace widgets {
class ModeSearchTextInput;
class ModeSearchTextInputReadCard;
class PageBar;
class YesButton;
}

namespace views {

class FoListHeaderRenderer;

class ModeFoViewOne : public ModeStepBase {
public:
    static inline const QString kRsvClasses = QStringLiteral("('F','G','H','D')");
    static inline const QString kNoReply = QStringLiteral("读卡器无响应，未能读取房卡");
    static constexpr int kRows = 5;

    ModeFoViewOne();
    ~ModeFoViewOne() override;

    void setHotelTransferData(const std::shared_ptr<model::PosHotelTransfer>& data) override;
    std::shared_ptr<model::PosHotelTransfer> hotelTransferData() const { return m_hotelTransferData; }
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override;
    void initPage() override;
    void doOk() override {}

    void search();
    void readCard();
    void confirm();
    // The result list of a key-card read, as DoorCardFPorject hands it on.
    void cardRead(const QStringList& result);

    // The key row shown: with "读卡" for a folio of this hotel, without it under "TOF".
    widgets::ModeSearchTextInput* keyRow() const;
    widgets::ModeSearchTextInputReadCard* readCardRow() const { return m_readRow.get(); }
    ruvo::PageList* list() const { return m_list.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }
    rt::Value chosen() const { return m_chosen; }
    bool otherHotel() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void searchKey(const QString& key);
    void rows(const rt::Value& answer);
    void choose();
    bool validStay() const;
    void byLock(const QString& lock);
    void bySerial(const QString& serial);
    void searchRoom(const QString& room);
    void showKeyRow();

    std::shared_ptr<model::PosHotelTransfer> m_hotelTransferData;
    std::shared_ptr<widgets::ModeSearchTextInputReadCard> m_readRow;
    std::shared_ptr<widgets::ModeSearchTextInput> m_plainRow;
    std::shared_ptr<FoListHeaderRenderer> m_header;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::YesButton> m_ok;
    std::shared_ptr<DoorCardFPorject> m_card;
    rt::Value m_chosen;
    unsigned m_answerNo = 0;
    // The stay of the last key-card read (a read without one keeps it).
    std::optional<QDateTime> m_arrival, m_departure;
};

} // namespace views
