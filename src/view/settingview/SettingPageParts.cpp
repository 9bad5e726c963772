/*
 * Builds captions, inputs and buttons for the settings pages in one fixed way: create, set up,
 * place, add to the parent. The new control is returned so that the page can read it or attach
 * handlers.
 */
#include "view/settingview/SettingPageParts.h"

#include "component/CusLabel.h"
#include "component/CusTextInput.h"
#include "component/YesButton.h"

namespace views::settingparts {

// Takes the numbers as they come, in the coordinates of the parent, with no check against its
// size.
void place(rt::DisplayObject& d, double x, double y, double w, double h)
{
    d.setX(x);
    d.setY(y);
    d.setWidth(w);
    d.setHeight(h);
}

std::shared_ptr<widgets::CusLabel> caption(rt::DisplayObjectContainer& parent, const QString& text, double x,
                                           double y, double w, double h, const QString& align)
{
    auto l = rt::make<widgets::CusLabel>();
    l->setText(text);
    l->setTextAlign(align);
    place(*l, x, y, w, h);
    // Added last, when text and rectangle are already set, so the parent never holds a half-built
    // caption.
    parent.addChild(l);
    return l;
}

std::shared_ptr<widgets::CusTextInput> input(rt::DisplayObjectContainer& parent, double x, double y, double w,
                                             double h)
{
    auto i = rt::make<widgets::CusTextInput>();
    place(*i, x, y, w, h);
    parent.addChild(i);
    return i;
}

std::shared_ptr<widgets::YesButton> button(rt::DisplayObjectContainer& parent, const QString& label, double x,
                                           double y, double w, double h)
{
    auto b = rt::make<widgets::YesButton>();
    b->setLabel(label);
    place(*b, x, y, w, h);
    // No press handler is attached; the calling page has to do that on the returned button.
    parent.addChild(b);
    return b;
}

} // namespace views::settingparts
