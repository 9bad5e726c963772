#pragma once
// The pop-up of a guest history profile's special requests and preferences,
// titled with the guest's name: the requests as the server keeps them for
// the POS, "打印" prints them with the profile's personal data (bill code
// 850), "返回" closes it. The opener sets `guestId`, `guestName` and
// `gustInfo`, calls `initPage`, then adds it as a modal, centred pop-up.

#include "component/CusPanel.h"
#include "runtime/value/Value.h"
#include "shell/IOpenerFields.h"
#include "shell/IPopUpPage.h"

#include <QString>
#include <memory>

namespace rt { class Array; class Object; }
namespace widgets { class ListWithMouseWheel; class NoButton; class YesButton; }

namespace views {

class SettingViewPmsGuestSpecial : public widgets::CusPanel, public IPopUpPage, public IOpenerFields {
public:
    static inline const QString PRINT_CODE = QStringLiteral("850");

    SettingViewPmsGuestSpecial();
    ~SettingViewPmsGuestSpecial() override;

    QString guestId;
    QString guestName;
    std::shared_ptr<rt::Object> gustInfo;

    void initPage() override;

    // The opener's fields `guestId`, `guestName`, `gustInfo` and its `initPage`.
    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    // The print parameters: the profile's personal data, then each request's
    // remark under its code, later requests over earlier ones.
    std::shared_ptr<rt::Object> printParams() const;

    widgets::ListWithMouseWheel* specialList() const { return m_list.get(); }
    const std::shared_ptr<rt::Array>& specials() const { return m_specials; }
    widgets::YesButton* printButton() const { return m_print.get(); }
    widgets::NoButton* backButton() const { return m_back.get(); }

protected:
    void createChildren() override;

private:
    void loaded(const rt::Value& answer);
    void print();
    void close();

    std::shared_ptr<widgets::ListWithMouseWheel> m_list;
    std::shared_ptr<widgets::YesButton> m_print;
    std::shared_ptr<widgets::NoButton> m_back;
    std::shared_ptr<rt::Array> m_specials;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
