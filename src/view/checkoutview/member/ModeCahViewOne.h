#pragma once
// The member-coupon search: "关键字:" (a member card number, typed or read
// at the card reader), the card's coupons (券名, 券号, 状态, 抵用金额; five a
// page) and "确定", which goes on to the posting page ModeCahViewTwo with
// the chosen coupon. The checkout's info panel (coupon layout) shows the
// tapped coupon's holder and dates. doOk does nothing here.

#include "ruvo/core/UIComponent.h"
#include "shell/IOpenerFields.h"
#include "view/checkoutview/CheckOutFormValues.h"
#include "view/checkoutview/member/IModeStep.h"
#include "view/operationview/OpenerFieldTable.h"

#include "runtime/value/Value.h"

namespace ruvo {
class PageList;
}
namespace widgets {
class ModeSearchTextInputForRead;
class PageBar;
class YesButton;
}

namespace views {

class CahListHeaderRenderer;

class ModeCahViewOne : public ruvo::UIComponent, public CheckOutFormValues<IModeStep>, public IOpenerFields {
public:
    static inline const QString NO_KEY = QStringLiteral("请输入要查询的关键字！");
    static inline const QString NO_CARD = QStringLiteral("请输入会员卡号查询");

    ModeCahViewOne();
    ~ModeCahViewOne() override;

    bool setOpenerField(const QString& name, const rt::Value& value) override { return m_opener.set(name, value); }
    bool runOpenerOperation(const QString& name) override;

    // Focuses and empties the key field and empties the list.
    void initPage() override;
    void doOk() override {}

    // Searches the coupons of the card number in the key field.
    void search();
    // Goes on with the selected coupon.
    void confirm();

    widgets::ModeSearchTextInputForRead* keyRow() const { return m_key.get(); }
    ruvo::PageList* list() const { return m_list.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void readCard();
    void showRows(const rt::Value& answer);
    void selectionChange();
    void showInfo(bool shown);

    std::shared_ptr<widgets::ModeSearchTextInputForRead> m_key;
    std::shared_ptr<CahListHeaderRenderer> m_header;
    std::shared_ptr<ruvo::PageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<widgets::YesButton> m_ok;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    OpenerFieldTable m_opener;   // the bill's fields by name
};

} // namespace views
