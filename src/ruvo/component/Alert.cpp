/*
 * Shows a message box with an optional title and up to two buttons in a pop-up, and reports which
 * button closed it. show fills in the flags and texts before handing the alert to PopUpManager,
 * because createChildren decides from them which parts exist. Setters store values and invalidate;
 * commitProperties copies them to the children, measure sizes the box around the text, and
 * updateDisplayList draws and places everything. Both buttons end in close, which notifies
 * listeners and then removes the pop-up.
 */
#include "ruvo/component/Alert.h"

#include <algorithm>
#include <cmath>

#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/core/Internal.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"

namespace ruvo {

// The alignment is taken at construction; changing RuvoUI::fontAlign later does not reach an
// existing alert.
Alert::Alert()
    : m_textAlign(RuvoUI::fontAlign)
{
}

void Alert::setTitle(const QString& v)
{
    // Qt compares a null string equal to an empty one, so isNull is checked too and a change
    // between the two still counts.
    if (v == m_title && v.isNull() == m_title.isNull())
        return;
    m_title = v;
    invalidateProperties();
}

void Alert::setText(const QString& v)
{
    if (v == m_text && v.isNull() == m_text.isNull())
        return;
    m_text = v;
    // The text affects the label's size, and through it the box and the layout, so all three
    // passes are requested; a title only needs copying to its label.
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void Alert::setCancelLabel(const QString& v)
{
    if (v == m_cancelLabel)
        return;
    m_cancelLabel = v;
    invalidateProperties();
}

void Alert::setOkLabel(const QString& v)
{
    if (v == m_okLabel)
        return;
    m_okLabel = v;
    invalidateProperties();
}

void Alert::setHeaderHeight(double v)
{
    if (v == m_headerHeight)
        return;
    m_headerHeight = v;
    invalidateDisplayList();
}

void Alert::setFootHeight(double v)
{
    if (v == m_footHeight)
        return;
    m_footHeight = v;
    invalidateDisplayList();
}

void Alert::setTextAlign(const QString& v)
{
    if (v == m_textAlign)
        return;
    m_textAlign = v;
    invalidateProperties();
}

std::shared_ptr<Alert> Alert::show(const QString& text, const QString& title, unsigned flags,
                                   rt::DisplayObject* parent, CloseHandler closeHandler,
                                   bool closeWhenMouseClickOutside)
{
    auto alert = rt::make<Alert>();
    // Must be set before createChildren runs, which reads the flags to create the buttons;
    // changing them afterwards adds or removes none.
    alert->buttonFlags = flags;
    alert->setText(text);
    alert->setTitle(title);
    // The handler is copied into the listener, so it lives as long as the subscription. The cast
    // relies on CLOSE being dispatched with a UIEvent, as close does.
    if (closeHandler)
        alert->addEventListener(UIEvent::CLOSE, [closeHandler](rt::Event& e) {
            closeHandler(static_cast<UIEvent&>(e));
        });
    PopUpManager::addPopUp(alert, parent, true, closeWhenMouseClickOutside);
    PopUpManager::centerPopUp(alert);
    return alert;
}

void Alert::createChildren()
{
    UIComponent::createChildren();
    if (buttonFlags & OK) {
        okButton = rt::make<Button>();
        okButton->addEventListener(rt::MouseEvent::CLICK, this, &Alert::okButton_clickHandler);
        addChild(okButton);
        hasFoot = true;
    }
    if (buttonFlags & CANCEL) {
        cancelButton = rt::make<Button>();
        cancelButton->addEventListener(rt::MouseEvent::CLICK, this, &Alert::cancelButton_clickHandler);
        addChild(cancelButton);
        hasFoot = true;
    }
    // A title of spaces only counts as none. The header is decided here, so a title set later on
    // an alert without titleLabel stays invisible.
    if (!m_title.trimmed().isEmpty()) {
        titleLabel = rt::make<Label>();
        addChild(titleLabel);
        hasHeader = true;
    }
    textLabel = rt::make<Label>();
    textLabel->setX(10);
    // The message label's size feeds measure, so its resizes have to be followed.
    textLabel->addEventListener(UIEvent::RESIZE, this, &Alert::textLabel_resizeHandler);
    addChild(textLabel);
}

void Alert::commitProperties()
{
    UIComponent::commitProperties();
    // Buttons and title are optional, so each is checked before it is updated.
    if (cancelButton)
        cancelButton->setLabel(m_cancelLabel);
    if (okButton)
        okButton->setLabel(m_okLabel);
    if (titleLabel)
        titleLabel->setText(m_title);
    if (textLabel) {
        textLabel->setText(m_text);
        textLabel->setTextAlign(m_textAlign);
    }
}

void Alert::measure()
{
    const double header = hasHeader ? m_headerHeight : 0;
    const double foot = hasFoot ? m_footHeight : 0;
    const double lw = textLabel ? textLabel->width() : 0;
    const double lh = textLabel ? textLabel->height() : 0;
    // The extra 20 is a margin of 10 on each side. A label of 300 by 80 with header and foot of 40
    // each gives 320 by 180; a label of 100 by 30 with neither falls back to the minimum of 240 by
    // 150.
    setMeasuredWidth(std::max(lw + 20, 240.0));
    setMeasuredHeight(std::max(lh + header + foot + 20, 150.0));
}

void Alert::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const double w = width(), h = height();
    const double header = hasHeader ? m_headerHeight : 0;
    const double foot = hasFoot ? m_footHeight : 0;
    auto& g = graphics();
    // This method can run again for the same alert; without clearing, each pass would draw over
    // the last one.
    g.clear();
    g.beginFill(RuvoUI::themeBackgroundColor, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
    if (hasHeader) {
        g.lineStyle(1, RuvoUI::themeBorderColor, 1);
        g.moveTo(5, m_headerHeight);
        g.lineTo(w - 10, m_headerHeight);
        g.lineStyle();
    }
    if (titleLabel) {
        titleLabel->setHeight(m_headerHeight);
        titleLabel->setWidth(w);
        titleLabel->setX(0);
        titleLabel->setY(0);
    }
    if (textLabel) {
        const double self_w = internal::_width(*this);
        const double self_h = internal::_height(*this);
        // NaN is treated as the alert having no fixed width. The label's measured width is then
        // written directly instead of through setWidth, and since no setter runs, its redraw is
        // requested by hand. Height follows the same rule.
        if (!std::isnan(self_w)) {
            textLabel->setWidth(w - 20);
        } else {
            internal::_measuredWidth(*textLabel) = w - 20;
            textLabel->invalidateDisplayList();
        }
        if (!std::isnan(self_h)) {
            textLabel->setHeight(h - foot - header - 20);
        } else {
            // This reverses the sum in measure: a box 180 high with header and foot of 40 leaves
            // 80 for the text.
            internal::_measuredHeight(*textLabel) = h - foot - header - 20;
            textLabel->invalidateDisplayList();
        }
        textLabel->setY(header + 10);
    }
    // At a width of 240, OK spans 0 to 120 and Cancel 119 to 238, so the two share a one-pixel
    // strip in the middle.
    if (okButton && cancelButton) {
        okButton->setX(0);
        okButton->setY(h - m_footHeight);
        okButton->setWidth(w / 2);
        okButton->setHeight(m_footHeight);
        cancelButton->setX(w / 2 - 1);
        cancelButton->setY(h - m_footHeight);
        cancelButton->setWidth(w / 2 - 1);
        cancelButton->setHeight(m_footHeight);
    } else if (auto* b = okButton ? okButton.get() : cancelButton.get()) {
        b->setX(0);
        b->setY(h - m_footHeight);
        b->setWidth(w - 1);
        b->setHeight(m_footHeight);
    }
}

void Alert::textLabel_resizeHandler(rt::Event&)
{
    // measure reads the label's width and height, so the box must be measured again and its parts
    // placed again.
    invalidateSize();
    invalidateDisplayList();
}

void Alert::close(int detail)
{
    // sharedFromThis needs the alert to be owned by a shared_ptr, as one made by show is.
    auto self = sharedFromThis(); // stays alive through the handlers and the removal
    auto e = std::make_shared<UIEvent>(UIEvent::CLOSE);
    e->detail = detail;
    // Listeners run first, while the alert has not yet been removed by this call; removal follows
    // whatever they do. They read detail to tell OK from CANCEL.
    dispatchEvent(e);
    PopUpManager::removePopUp(this);
}

void Alert::okButton_clickHandler(rt::Event&)
{
    close(int(OK));
}

void Alert::cancelButton_clickHandler(rt::Event&)
{
    close(int(CANCEL));
}

} // namespace ruvo
