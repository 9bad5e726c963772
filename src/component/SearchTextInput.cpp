/*
 * Adds a clear icon, a rounded frame and the on-screen keyboard to the text input. Focus changes
 * only mark the properties dirty, and the commit then decides whether the icon shows. Losing the
 * focus resets the text and, if a search was made, tells listeners about it; a click on the icon
 * resets the text and tells them every time.
 */
#include "component/SearchTextInput.h"

#include "component/SoftInputSupport.h"
#include "component/SoftKeyBoard.h"
#include "component/WidgetServices.h"
#include "ruvo/component/Image.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/MouseEvent.h"
#include "theme/Theme.h"

namespace widgets {

SearchTextInput::SearchTextInput()
{
    setWidth(250);
    setTextAlign(QStringLiteral("center"));
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SearchTextInput::onMouseDown);
    // The clear icon follows the focus from the next commit.
    addEventListener(rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { invalidateProperties(); });
}

void SearchTextInput::createChildren()
{
    CusTextInput::createChildren();
    // The prompt has an alignment of its own, so it is centred separately from the typed text.
    if (promptDisplay)
        promptDisplay->setTextAlign(QStringLiteral("center"));
    m_clear = rt::make<ruvo::Image>();
    m_clear->setWidth(12);
    m_clear->setHeight(12);
    m_clear->setSource(WidgetServices::get().getFileUrl(QStringLiteral("icon_search_clear.png")));
    // Hidden until a commit finds the input focused and clearEnabled set.
    m_clear->setVisible(false);
    m_clear->addEventListener(rt::MouseEvent::CLICK, this, &SearchTextInput::onClear);
    addChild(m_clear);
}

void SearchTextInput::commitProperties()
{
    CusTextInput::commitProperties();
    if (m_clear)
        m_clear->setVisible(isFocus() && clearEnabled);
}

void SearchTextInput::updateDisplayList()
{
    CusTextInput::updateDisplayList();
    if (m_clear) {
        // At the default width of 250 the icon spans 225 to 237; in a height of 36 its y is 12.
        m_clear->setX(width() - 25);
        m_clear->setY((height() - 12) / 2);
    }
    drawFrame(Theme::DEFAULT_COLOR_GRAY, 1, 1, 30);
}

void SearchTextInput::this_foucsOutHandler(rt::Event& e)
{
    CusTextInput::this_foucsOutHandler(e);
    // Lets the next commit update the clear icon for the lost focus.
    invalidateProperties();
    setText(QStringLiteral(""));
    if (hasSearched) {
        // Lowered before the event goes out, so each search is followed by at most one such event,
        // even if a listener causes another focus change.
        hasSearched = false;
        dispatchTextChangedEvent();
    }
}

void SearchTextInput::onMouseDown(rt::Event&)
{
    // The keyboard opens on a press, not on focus, so focus given from code does not open it here.
    if (keyboardSwitch())
        SoftKeyBoard::open(this);
}

void SearchTextInput::onClear(rt::Event&)
{
    setText(QStringLiteral(""));
    // Sent after the text is set, so listeners that read the input get the new text.
    dispatchTextChangedEvent();
}

} // namespace widgets
