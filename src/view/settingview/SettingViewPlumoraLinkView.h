#pragma once
// The page "粉丝平台": binds the logged-in user to the fan service. A click
// asks for a binding QR code (or shows again the cached one while it is
// valid and was asked for this hotel and user), shows it, and asks the fan
// service for the binding's state, one query a second (on the runtime's
// clock), until a final state or a fault; leaving the page ends the queries. The button's label is the status line. The cached
// code lives in `StaticVar::curLinkQRDto`; who it was asked for is kept here.

#include "ruvo/core/UIComponent.h"
#include "view/settingview/ISettingPage.h"

#include <QString>
#include <memory>

namespace ruvo { class Image; }
namespace widgets { class YesButton; }
namespace model { class QRCodeRSDto; }

namespace views {

class SettingViewPlumoraLinkView : public ruvo::UIComponent, public ISettingPage {
public:
    // Nothing is asked when the page is shown.
    void initPage() override {}

    widgets::YesButton* linkButton() const { return m_button.get(); }
    ruvo::Image* qrImage() const { return m_qr.get(); }
    QString sceneId() const { return m_sceneId; }
    QString status() const;

    void linkButton_clickHandler(rt::Event& e);

protected:
    void createChildren() override;

private:
    struct Requester {
        QString group, hotel, user;
        bool operator==(const Requester&) const = default;
    };
    static Requester& cachedFor();
    static Requester now();

    void setStatus(const QString& text);
    void show(const std::shared_ptr<model::QRCodeRSDto>& code, const Requester& who);
    void query(const Requester& who, int round);
    void failed();

    std::shared_ptr<ruvo::Image> m_divider, m_qr;
    std::shared_ptr<widgets::YesButton> m_button;
    QString m_sceneId;
    // the status queries of one code shown; a new code or leaving the page
    // starts another round, and the round before asks no more
    int m_round = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
