#pragma once
// The choice of the other hotel of the group that takes a transfer to a room
// folio ("TOF") or a city-ledger account ("TOA"). initPage lists the targets
// the server knows (getPosHotelTransfer); "确定" hands the chosen target on
// in a HotelTransferQueryEvent "hotelTransferQuery" on the pop-up and closes
// it; "取消" closes it without an event. The choice is the record tapped,
// and every answer of the query starts without one.

#include "component/CusPanel.h"
#include "shell/IOpenerFields.h"
#include "runtime/value/Value.h"

#include <memory>

namespace ruvo {
class PageList;
}
namespace widgets {
class PageBar;
class YesButton;
}

namespace views {

class HotelTransferHeaderRenderer;

class HotelTransferView : public widgets::CusPanel, public IOpenerFields {
public:
    static inline const QString TITLE = QStringLiteral("请选择转账的目标酒店");
    static constexpr int kRows = 6;

    HotelTransferView();
    ~HotelTransferView() override;

    void initPage();
    // IOpenerFields: no fields; the operation "initPage".
    bool setOpenerField(const QString&, const rt::Value&) override { return false; }
    bool runOpenerOperation(const QString& name) override;
    void confirm();
    void cancel();

    ruvo::PageList* list() const { return m_list.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }
    widgets::YesButton* cancelButton() const { return m_cancel.get(); }
    rt::Value chosen() const { return m_chosen; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void rows(const rt::Value& answer);

    std::shared_ptr<HotelTransferHeaderRenderer> m_header;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::YesButton> m_ok, m_cancel;
    rt::Value m_chosen;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
