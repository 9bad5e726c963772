/*
 * Builds a page with two read-only inputs and two buttons, and switches it between viewing and
 * editing. The edit button unlocks the inputs through setEditing; the save button locks them again
 * and hands both texts, with StaticVar::serverCode, to PosSystemFacade. The call is given no
 * result handler, so the page returns to viewing without waiting for an answer.
 */
#include "view/settingview/SettingViewWechatManage.h"

#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "runtime/events/MouseEvent.h"
#include "service/PosSystemFacade.h"
#include "util/config/StaticVar.h"
#include "view/settingview/SettingPageParts.h"

namespace views {

using namespace settingparts;

void SettingViewWechatManage::createChildren()
{
    ruvo::UIComponent::createChildren();
    caption(*this, QStringLiteral("设置餐饮服务器映射到公网上的ip地址和端口号..."), 40, 40, 600, 30,
            QStringLiteral("left"));
    const auto row = [this](const QString& label, double y) {
        auto r = rt::make<widgets::TitleTextInput>();
        r->setLabel(label);
        r->setEditable(false);
        place(*r, 40, y, 420, 40);
        addChild(r);
        return r;
    };
    m_address = row(QStringLiteral("餐饮公网地址:"), 90);
    m_port = row(QStringLiteral("端口:"), 145);
    m_edit = button(*this, QStringLiteral("修改"), 140, 210, 120, 38);
    // Takes the same rectangle as the edit button, so just one of the two may show at a time. It
    // starts hidden, matching inputs that start read-only, and setEditing swaps the pair from then
    // on.
    m_save = button(*this, QStringLiteral("保存"), 140, 210, 120, 38);
    m_save->setVisible(false);
    m_edit->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { setEditing(true); });
    m_save->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        setEditing(false);
        // empty fields travel as empty texts
        const auto typed = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
        PosSystemFacade::updatePosWecheatUrl(StaticVar::serverCode, typed(m_address->text()), typed(m_port->text()));
    });
}

void SettingViewWechatManage::setEditing(bool on)
{
    m_address->setEditable(on);
    m_port->setEditable(on);
    m_save->setVisible(on);
    m_edit->setVisible(!on);
}

} // namespace views
