/*
 * Gives pop-ups a wired pair of buttons and reads record fields as text.
 */
#include "view/PopUpParts.h"

#include "component/NoButton.h"
#include "component/YesButton.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Object.h"

namespace views {

OkCancel addOkCancel(ruvo::UIComponent& owner, std::function<void()> ok, std::function<void()> cancel)
{
    OkCancel b;
    b.ok = rt::make<widgets::YesButton>();
    b.ok->setLabel(QStringLiteral("确定"));
    // The callback lives as long as the button's listener, so whatever it captures by pointer must
    // live as long too.
    b.ok->addEventListener(rt::MouseEvent::CLICK, [ok = std::move(ok)](rt::Event&) { ok(); });
    owner.addChild(b.ok);
    b.cancel = rt::make<widgets::NoButton>();
    b.cancel->setLabel(QStringLiteral("取消"));
    b.cancel->addEventListener(rt::MouseEvent::CLICK, [cancel = std::move(cancel)](rt::Event&) { cancel(); });
    owner.addChild(b.cancel);
    return b;
}

QString fieldText(const rt::Value& item, const QString& name)
{
    const auto o = item.asObject();
    if (!o)
        return QString();
    const rt::Value v = o->get(name);
    // Null and undefined are caught before toString(), so both read as empty text.
    return v.isNullOrUndefined() ? QString() : v.toString();
}

} // namespace views
